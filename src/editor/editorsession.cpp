// SPDX-License-Identifier: MIT
#include "editorsession.h"

#include "adventuredocument.h"
#include "errorbox.h"
#include "levelshow.h"
#include "messagedialog.h"
#include "wholenumber.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// The questions keep the words, and so the translations, of the parts that
// asked them before the session did: each is translated in that part's context.

TEditorSession::TEditorSession(TAdventureDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    connect(&m_document, &TAdventureDocument::levelOnShowChanged, this, &TEditorSession::levelOnShowChanged);
}

void TEditorSession::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged(open);
    emit availabilityChanged();
}

int TEditorSession::levelOnShow() const { return m_document.levelOnShow(); }

bool TEditorSession::showLevel(int levelNumber)
{
    if (levelNumber < 1 || levelNumber > LevelCount)
        return false;
    const QString typed = m_document.typedLevelCount();
    const std::optional<qint32> count = parseWholeNumber(typed);
    if (!count) {
        showErrorBox(m_dialogParent, conversionErrorText(typed));
        return false;
    }
    if (*count < levelNumber) {
        tellLevelNotCounted(levelNumber);
        goToLevel(1);
        return true;
    }
    goToLevel(levelNumber);
    return true;
}

void TEditorSession::goToLevel(int levelNumber)
{
    // What the controls cannot show is stored back as they show it, one step.
    m_document.showLevel(levelNumber, shownLevelNow());
    emit levelShown(m_document.levelOnShow());
}

TShownLevel TEditorSession::shownLevelNow() const
{
    return shownLevel ? shownLevel() : ::shownLevel(m_document.levelOnShowRecord());
}

TShownHeader TEditorSession::shownHeaderNow() const
{
    return shownHeader ? shownHeader() : ::shownHeader(m_document.record());
}

void TEditorSession::showPart(TEditorPart part)
{
    if (part == m_part)
        return;
    m_part = part;
    emit partOnShowChanged(part);
}

void TEditorSession::showStatusMessage(const QString &text, int timeout) { emit statusMessageChanged(text, timeout); }

TEditorSession::UnsavedWorkAnswer TEditorSession::askToSaveUnsavedWork()
{
    //: The question before New, Open, Close and Exit drop changes not yet saved.
    switch (MessageDialog(QCoreApplication::translate("TFileSession", "You have some unsaved work. Save now?"),
                          QCoreApplication::translate("TFileSession", "Question"),
                          QCoreApplication::translate("TFileSession", "&Yes"),
                          QCoreApplication::translate("TFileSession", "&No"),
                          QCoreApplication::translate("TFileSession", "Cancel"), 32, 1, m_dialogParent, 3)) {
    case 1:
        return UnsavedWorkAnswer::Save;
    case 2:
        return UnsavedWorkAnswer::Drop;
    default:
        return UnsavedWorkAnswer::Cancel;
    }
}

TEditorSession::ExitAnswer TEditorSession::askToExit()
{
    return MessageDialog(QCoreApplication::translate("TFileSession", "Do you want to exit OVIK?"),
                         QCoreApplication::translate("TFileSession", "Question"),
                         QCoreApplication::translate("TFileSession", "&Yes"),
                         QCoreApplication::translate("TFileSession", "&No"), QString(), 32, 1, m_dialogParent, 2)
                   == 1
               ? ExitAnswer::Exit
               : ExitAnswer::Stay;
}

TEditorSession::DeleteAnswer TEditorSession::askToDeleteLevels(const QString &levels, bool several)
{
    QString question;
    if (several)
        //: %1 is a list of level numbers, such as "1, 3 and 5 to 7".
        question = QCoreApplication::translate("TLevelsController", "You are about to delete levels %1. Do you wish to proceed?");
    else
        //: %1 is the number of the level to delete.
        question = QCoreApplication::translate("TLevelsController", "You are about to delete level %1. Do you wish to proceed?");
    return MessageDialog(question.arg(levels), QCoreApplication::translate("TLevelsController", "Question"),
                         QCoreApplication::translate("TLevelsController", "&Yes"),
                         QCoreApplication::translate("TLevelsController", "&No"), QString(), 32, 1, m_dialogParent, 2)
                   == 1
               ? DeleteAnswer::Delete
               : DeleteAnswer::Keep;
}

TEditorSession::CompareAnswer TEditorSession::askWhatToCompareWith(const QString &fileName)
{
    //: %1 is the open adventure's file name
    switch (MessageDialog(QCoreApplication::translate("TOvikMain",
                                                      "The file %1 was changed by another program. Compare the open "
                                                      "adventure with the file on disk, or with another file?")
                              .arg(fileName),
                          //: Caption of a question
                          QCoreApplication::translate("TOvikMain", "Question"),
                          //: Button of the compare question; the &-letters of its three buttons must differ
                          QCoreApplication::translate("TOvikMain", "The &file on disk"),
                          //: Button of the compare question; the &-letters of its three buttons must differ
                          QCoreApplication::translate("TOvikMain", "&Another file..."),
                          //: Button of the compare question
                          QCoreApplication::translate("TOvikMain", "Cancel"), 32, 1, m_dialogParent, 3)) {
    case 1:
        return CompareAnswer::FileOnDisk;
    case 2:
        return CompareAnswer::AnotherFile;
    default:
        return CompareAnswer::Cancel;
    }
}

void TEditorSession::tellLevelNotCounted(int levelNumber)
{
    //: %1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included
    MessageDialog(QCoreApplication::translate("TOvikMain", "You can not edit Level %1!\rFirst increase Advenure number "
                                                           "of levels\rin the Adventure tab.")
                      .arg(levelNumber),
                  //: Caption of an error message
                  QCoreApplication::translate("TOvikMain", "Error"),
                  //: Button of a message; its &-letter must be unique in that message
                  QCoreApplication::translate("TOvikMain", "&OK"), QString(), QString(), 48, 1, m_dialogParent);
}

bool TEditorSession::isAvailable(TEditorCommand command) const
{
    switch (command) {
    case TEditorCommand::Save:
    case TEditorCommand::Close:
    case TEditorCommand::CompareWith:
    case TEditorCommand::LevelCommands:
        return m_open;
    }
    return false;
}

void TEditorSession::bindAvailability(QAction *action, TEditorCommand command)
{
    action->setEnabled(isAvailable(command));
    const QPointer<QAction> bound(action);
    connect(this, &TEditorSession::availabilityChanged, action, [this, bound, command] {
        if (bound)
            bound->setEnabled(isAvailable(command));
    });
}

void TEditorSession::bindAvailability(QWidget *control, TEditorCommand command)
{
    control->setEnabled(isAvailable(command));
    const QPointer<QWidget> bound(control);
    connect(this, &TEditorSession::availabilityChanged, control, [this, bound, command] {
        if (bound)
            bound->setEnabled(isAvailable(command));
    });
}
