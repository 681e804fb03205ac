// SPDX-License-Identifier: MIT
// File > Compare with...: the compare view on the open adventure and another
// one, and the takes from the other side into the open adventure.
#include "ovikmain.h"

#include "compareview.h"
#include "editorsession.h"
#include "filesession.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "recordsize.h"
#include "wholenumber.h"
#include "windowmemory.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <algorithm>
#include <cstring>

void TOvikMain::CompareWith1Click()
{
    if (!m_editorSession->isAvailable(TEditorCommand::CompareWith))
        return;
    QByteArray chosen;
    const QByteArray bound = m_document->nativeFileName();
    // The bound file changed by another program: that is most likely what to compare with.
    if (!bound.isEmpty() && readDiskState(bound, m_document->diskState()) != m_document->diskState()) {
        switch (m_editorSession->askWhatToCompareWith(m_document->fileName())) {
        case TEditorSession::CompareAnswer::FileOnDisk:
            chosen = bound;
            break;
        case TEditorSession::CompareAnswer::AnotherFile:
            break;
        case TEditorSession::CompareAnswer::Cancel:
            return;
        }
    }
    if (chosen.isEmpty()) {
        if (!CompareDialog) {
            //: Title of the file dialog of File > Compare with
            CompareDialog = new QFileDialog(this, tr("Compare with Zindra Adventure"));
            CompareDialog->setObjectName(QStringLiteral("CompareDialog"));
            CompareDialog->setOption(QFileDialog::DontUseNativeDialog);
            CompareDialog->setAcceptMode(QFileDialog::AcceptOpen);
            CompareDialog->setFileMode(QFileDialog::ExistingFile);
            //: File dialog filter; keep "(*.zdv)" as it is
            CompareDialog->setNameFilter(tr("Zindra Adventure Files (*.zdv)"));
            const QString folder = bound.isEmpty() ? AdventuresDir : QFileInfo(m_document->fileName()).absolutePath();
            CompareDialog->setDirectory(folder);
        }
        if (CompareDialog->exec() != QDialog::Accepted || CompareDialog->selectedFiles().isEmpty())
            return;
        chosen = nativeFileName(CompareDialog->selectedFiles().constFirst());
    }
    auto other = std::make_unique<TAdventure>();
    const FileResult read = LoadAdventureFile(chosen, *other);
    if (!read.ok) {
        //: %1 is a file name, %2 why it could not be read
        MessageDialog(tr("Cannot compare with %1: %2.").arg(QFile::decodeName(chosen), read.error),
                      //: Caption of an error message
                      tr("Error"),
                      //: Button of a message; its &-letter must be unique in that message
                      tr("&OK"), QString(), QString(), 48, 1, this);
        return;
    }
    //: Names the other side of a comparison: %1 is the open adventure's own file, as it is on disk now
    compareWith(*other, chosen == bound ? tr("%1 (on disk)").arg(QFile::decodeName(chosen)) : QFile::decodeName(chosen));
    // Only the other file's record is compared: what follows it is told.
    const QString longer = recordSizeText(QFile::decodeName(chosen), read.fileSize);
    if (!longer.isEmpty())
        statusBar()->showMessage(longer + QLatin1Char('.'), 30000);
}

TCompareView *TOvikMain::compareView() const { return m_compare; }

TCompareView *TOvikMain::compareWith(const TAdventure &other, const QString &otherName)
{
    if (!m_compare)
        m_compare = new TCompareView(
            m_document, *m_session,
            [this](const TAdventure &from, const QVector<ByteRange> &ranges, const TStep &step) {
                return takeFromOther(from, ranges, step);
            },
            this);
    m_compare->compareWith(other, otherName);
    const bool first = !m_compare->isVisible();
    m_compare->show();
    // Inside the screen's available area, frame and all.
    if (first)
        fitOnScreen(*m_compare);
    m_compare->raise();
    m_compare->activateWindow();
    return m_compare;
}

bool TOvikMain::takeFromOther(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step)
{
    // The pages follow the bytes taken; the window goes to their place.
    if (!m_document->take(other, ranges, step))
        return false;
    // The level taken into is shown, as undo shows a step's level, when it is
    // one of the levels counted.
    const int level = step.place.level;
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (level > 0 && count && level <= *count && level != m_displayedLevel) {
        m_document->setLevelOnShow(level);
        CBLevel->setItemIndex(level - 1);
        displayLevel(level, AllLevelParts);
    }
    if (step.place.part != TRecordPart::Level)
        PageControl->setCurrentIndex(tabOf(step.place.part));
    return true;
}
