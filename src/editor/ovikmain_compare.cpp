// SPDX-License-Identifier: MIT
// File > Compare with...: the compare view on the open adventure and another
// one, and the takes from the other side into the open adventure.
#include "ovikmain.h"

#include "compareview.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "wholenumber.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

void TOvikMain::CompareWith1Click()
{
    if (!CompareWith1->isEnabled())
        return;
    QByteArray chosen;
    const QByteArray bound = m_document->nativeFileName();
    // The bound file changed by another program: that is most likely what to compare with.
    if (!bound.isEmpty() && readDiskState(bound, m_document->diskState()) != m_document->diskState()) {
        switch (MessageDialog(QStringLiteral("The file %1 was changed by another program. Compare the open adventure "
                                             "with the file on disk, or with another file?")
                                  .arg(m_document->fileName()),
                              QStringLiteral("Question"), QStringLiteral("The &file on disk"),
                              QStringLiteral("&Another file..."), QStringLiteral("Cancel"), 32, 1, this, 3)) {
        case 1:
            chosen = bound;
            break;
        case 2:
            break;
        default:
            return;
        }
    }
    if (chosen.isEmpty()) {
        if (!CompareDialog) {
            CompareDialog = new QFileDialog(this, QStringLiteral("Compare with Zindra Adventure"));
            CompareDialog->setObjectName(QStringLiteral("CompareDialog"));
            CompareDialog->setOption(QFileDialog::DontUseNativeDialog);
            CompareDialog->setAcceptMode(QFileDialog::AcceptOpen);
            CompareDialog->setFileMode(QFileDialog::ExistingFile);
            CompareDialog->setNameFilter(QStringLiteral("Zindra Adventure Files (*.zdv)"));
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
        MessageDialog(QStringLiteral("Cannot compare with %1: %2.").arg(QFile::decodeName(chosen), read.error),
                      QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
        return;
    }
    compareWith(*other, QFile::decodeName(chosen) + (chosen == bound ? QStringLiteral(" (on disk)") : QString()));
}

TCompareView *TOvikMain::compareWith(const TAdventure &other, const QString &otherName)
{
    if (!m_compare)
        m_compare = new TCompareView(this);
    m_compare->compareWith(other, otherName);
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
    return m_compare;
}

bool TOvikMain::takeFromOther(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step)
{
    const bool taken = m_document->edit(ranges, step, [&](TAdventure &record) {
        for (const ByteRange &range : ranges)
            std::memcpy(recordData(record) + range.offset, recordData(other) + range.offset, size_t(range.length));
    });
    if (!taken)
        return false;
    if (std::any_of(ranges.cbegin(), ranges.cend(), [](const ByteRange &range) { return range.overlaps(HeaderRange); })) {
        m_document->setTypedLevelCount(wholeNumberText(adventure().LastLevelIndex + 1));
        displayHeader();
    }
    // The level taken into is shown, as undo shows a step's level, when it is
    // one of the levels counted.
    const int level = step.place.level;
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (level > 0 && count && level <= *count && level != m_displayedLevel) {
        m_document->setLevelOnShow(level);
        CBLevel->setItemIndex(level - 1);
    }
    if (level > 0 && level == levelOnShow())
        displayLevel(level, AllLevelParts);
    if (step.place.part != TRecordPart::Level)
        PageControl->setCurrentIndex(tabOf(step.place.part));
    return true;
}
