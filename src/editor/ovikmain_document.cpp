// Document commands: New, Open, Save with its checks, Close, Exit, and the
// saved notice.
#include "ovikmain.h"

#include "adventurefile.h"
#include "adventureops.h"
#include "codepage.h"
#include "errorbox.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "savechecks.h"
#include "wholenumber.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {
const QString UnsavedWorkQuestion = QStringLiteral("You have some unsaved work. Save now?");
}

// New, Open and Close begin here. They go on only when the work is saved or
// the user chose to drop it: a save that did not happen stops the command.
bool TOvikMain::askToSaveUnsavedWork()
{
    if (!isModified())
        return true;
    switch (MessageDialog(UnsavedWorkQuestion, QStringLiteral("Question"), QStringLiteral("&Yes"),
                          QStringLiteral("No"), QStringLiteral("Cancel"), 32, 1, this)) {
    case 1:
        return BtnSaveClick();
    case 2:
        return true;
    default:
        return false;
    }
}

void TOvikMain::BtnNewClick()
{
    if (!askToSaveUnsavedWork())
        return;
    // New's values are no edit of the user's: they start a new history.
    const HandlerModeScope direct(this, HandlerMode::Direct);
    TAdventure &record = m_document->unrecordedRecord();
    setModified(true);
    SavedNoticeTicks = -1;
    enterAdventureOpenState();
    EditNoOfLevels->setText(QStringLiteral("1"));
    m_document->setFileName(QString());
    resetHeaderToNew(record);
    EditTimeToFinish->hide();
    CurrentLevel = 0;
    CBLevel->show();
    CBLevel->setItemIndex(0);
    ShowAdventureHeader();
    // Every level gets New's values and is shown once, so that each control's
    // handler has stored the shown values back into it.
    for (int n = 1; n <= LevelCount; ++n) {
        resetLevelToNew(levelAt(record, n));
        ShowLevel(quint8(n));
    }
    ShowLevel(1);
    m_document->clearHistory();
    m_document->recordReplaced();
}

void TOvikMain::BtnOpenClick()
{
    if (!askToSaveUnsavedWork())
        return;
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    openAdventureFile(OpenDialog->selectedFiles().constFirst());
}

bool TOvikMain::openAdventureFile(const QString &path)
{
    SavedNoticeTicks = -1;
    const FileResult loaded = LoadAdventureFile(path, m_document->unrecordedRecord());
    if (!loaded.ok) {
        showErrorBox(this, loaded.error);
        return false;
    }
    const HandlerModeScope direct(this, HandlerMode::Direct);
    m_document->setFileName(path);
    enterAdventureOpenState();
    EditTimeToFinish->hide();
    CurrentLevel = 0;
    CBLevel->show();
    CBLevel->setItemIndex(0);
    ShowAdventureHeader();
    ShowLevel(1);
    m_document->clearHistory();
    m_document->recordReplaced();
    return true;
}

bool TOvikMain::BtnSaveClick()
{
    // A disabled command does nothing, whoever calls it.
    if (!Save1->isEnabled())
        return false;
    const bool titleEmpty = EditAdventureTitle->text().isEmpty();
    const QString countText = EditNoOfLevels->text();
    qint64 count = 0;
    if (!titleEmpty && !countText.isEmpty()) {
        const std::optional<qint32> value = readWholeNumber(EditNoOfLevels);
        if (!value)
            return false;
        count = *value;
    }
    const QString failure = saveCheckFailure(adventure(), titleEmpty, count);
    if (!failure.isEmpty()) {
        MessageDialog(failure, QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
        return false;
    }

    QString path = m_document->fileName();
    if (path.isEmpty()) {
        if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) {
            setModified(true);
            return false;
        }
        path = SaveDialog->selectedFiles().constFirst();
    }
    StoreAdventureHeader();
    const FileResult saved = SaveAdventureFile(path, adventure());
    if (!saved.ok) {
        showErrorBox(this, saved.error);
        return false;
    }
    m_document->setFileName(path);
    LabelSaved->setText(QStringLiteral("File saved to ") + path);
    LabelSaved->adjustSize();
    SavedNoticeTicks = 0;
    setModified(false);
    return true;
}

void TOvikMain::BtnCloseClick()
{
    if (!Close1->isEnabled() || !askToSaveUnsavedWork())
        return;
    setModified(false);
    m_document->clearHistory();
    enterNoAdventureState();
}

void TOvikMain::BtnExitClick()
{
    if (isModified()) {
        switch (MessageDialog(UnsavedWorkQuestion, QStringLiteral("Question"), QStringLiteral("&Yes"),
                              QStringLiteral("&No"), QStringLiteral("Cancel"), 32, 1, this)) {
        case 1:
            BtnSaveClick();
            return;
        case 2:
            endProgram();
            return;
        default:
            return;
        }
    }
    if (MessageDialog(QStringLiteral("Do you want to exit OVIK?"), QStringLiteral("Question"), QStringLiteral("&Yes"),
                      QStringLiteral("&No"), QString(), 32, 1, this)
        == 1)
        endProgram();
}

void TOvikMain::TimerTimer()
{
    if (SavedNoticeTicks >= 0)
        SavedNoticeTicks = SavedNoticeTicks < 50 ? SavedNoticeTicks + 1 : -1;
    LabelSaved->setVisible(SavedNoticeTicks >= 1 && SavedNoticeTicks <= 49);
}

void TOvikMain::ShowAdventureHeader()
{
    const HandlerModeScope storeBack(this, quiet() ? HandlerMode::Quiet : HandlerMode::Direct);
    displayHeader();
    setModified(true);
}

void TOvikMain::StoreAdventureHeader()
{
    // The boxes already hold what the record holds; this is no edit of its own.
    TAdventure &record = m_document->unrecordedRecord();
    setShortStringBytes(record.Title, encodeText(EditAdventureTitle->text()));
    setShortStringBytes(record.Author, encodeText(EditAuthor->text()));
    setShortStringBytes(record.AuthorMail, encodeText(EditAuthorMail->text()));
    if (const std::optional<qint32> count = parseWholeNumber(EditNoOfLevels->text()))
        record.LastLevelIndex = lastLevelIndexFor(*count);
}
