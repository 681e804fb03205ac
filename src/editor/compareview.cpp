// SPDX-License-Identifier: MIT
#include "compareview.h"

#include "adventurecompare.h"
#include "comparegrid.h"
#include "messagedialog.h"
#include "adventuredocument.h"
#include "filesession.h"
#include "recordparts.h"
#include "windowmemory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QCoreApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <cstring>

// A conflict settled or unsettled, as one undo step (alone for a mark, with
// the take's bytes for a take), so that Undo unsettles it again.
class TConflictMark : public QUndoCommand {
public:
    TConflictMark(TCompareView *view, int index, int before, int after, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent), m_view(view), m_index(index), m_before(before), m_after(after)
    {
    }
    void undo() override
    {
        if (m_view)
            m_view->setSettledMark(m_index, m_before);
    }
    void redo() override
    {
        if (m_view)
            m_view->setSettledMark(m_index, m_after);
    }

private:
    QPointer<TCompareView> m_view;
    int m_index;
    int m_before;
    int m_after;
};

namespace {

// A conflict marked settled as it stands, beside 1 + Side for a take.
constexpr int MarkedAsItStands = 3;

// What stands after a part's name in the list of parts.
QString countText(int count)
{
    if (count == 0)
        return QCoreApplication::translate("TCompareView", "no differences");
    if (count == 1)
        return QCoreApplication::translate("TCompareView", "1 difference");
    //: %n (more than one) is the number of differences in a part of the adventure.
    return QCoreApplication::translate("TCompareView", "%n differences", nullptr, count);
}

// The tab of the main window that shows a difference, so that a take shows it.
TRecordPart partOf(const TDifference &difference)
{
    const TRecordParts parts = recordPartsOf(QVector<ByteRange>{{difference.offset, difference.size}});
    if (parts.highScores)
        return TRecordPart::HighScores;
    if (parts.firstLevel() == 0)
        return TRecordPart::Header;
    // The part of the difference's first byte; titles and high scores of a
    // level are on the level settings tab.
    const int touched = parts.levelParts(parts.firstLevel());
    if (touched & (LevelTitle | LevelSettings))
        return TRecordPart::Settings;
    if (touched & LevelGrid)
        return TRecordPart::Grid;
    if (touched & LevelElements)
        return TRecordPart::Elements;
    if (touched & LevelLetters)
        return TRecordPart::Letters;
    return TRecordPart::Settings;
}

QPushButton *newButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TCompareView::TCompareView(TAdventureDocument *document, TFileSession &files, Take take, QWidget *window)
    : QWidget(window, Qt::Window), m_window(window), m_files(files), m_take(std::move(take)), m_document(document)
{
    setObjectName(QStringLiteral("CompareView"));
    setWindowTitle(tr("Compare adventures"));
    buildControls();
    connect(m_document, &TAdventureDocument::recordChanged, this, [this] { refresh(); });
    connect(m_document, &TAdventureDocument::recordReplacedWhole, this, [this] { refresh(); });
    // Saved by Save merge, the toolbar's Save or Ctrl+S alike; written to
    // another file (Save as), the merge file keeps what it held.
    connect(&m_files, &TFileSession::savedTo, this, [this] {
        if (m_merging && m_document->nativeFileName() == m_output) {
            m_savedSettled = settledCount() == m_conflicts.size();
            m_savedOnce = true;
        }
        showMergeNotice();
    });
}

TCompareView::~TCompareView() = default;

QSize TCompareView::sizeHint() const
{
    // All of it, as before it could scroll; the screen bounds it when shown.
    return m_content->sizeHint();
}

void TCompareView::buildControls()
{
    // On a low screen the window fits the screen and scrolls what it holds.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_content = new QWidget(scroll);
    auto *outer = new QVBoxLayout(m_content);
    CompareCaption = new QLabel(this);
    CompareCaption->setObjectName(QStringLiteral("CompareCaption"));
    outer->addWidget(CompareCaption);

    auto *body = new QHBoxLayout;
    CompareLevels = new QListWidget(this);
    CompareLevels->setObjectName(QStringLiteral("CompareLevels"));
    CompareLevels->setAccessibleName(tr("Levels and their differences"));
    CompareLevels->setFixedWidth(200);
    body->addWidget(CompareLevels);
    CompareLeftGrid = new TCompareGrid(this, false);
    CompareLeftGrid->setObjectName(QStringLiteral("CompareLeftGrid"));
    CompareLeftGrid->setAccessibleName(tr("Open adventure's grid"));
    CompareRightGrid = new TCompareGrid(this, true);
    CompareRightGrid->setObjectName(QStringLiteral("CompareRightGrid"));
    CompareRightGrid->setAccessibleName(tr("Other adventure's grid"));
    // The common ancestor of a merge, shown on request as a third pane.
    CompareBaseGrid = new TCompareGrid(this, false);
    CompareBaseGrid->setObjectName(QStringLiteral("CompareBaseGrid"));
    CompareBaseGrid->setAccessibleName(tr("Base adventure's grid"));
    CompareBaseGrid->hide();
    for (TCompareGrid *grid : {CompareBaseGrid, CompareLeftGrid, CompareRightGrid})
        body->addWidget(grid, 0, Qt::AlignTop);
    outer->addLayout(body);

    CompareLines = new QListWidget(this);
    CompareLines->setObjectName(QStringLiteral("CompareLines"));
    CompareLines->setAccessibleName(tr("Differences, open adventure -> other"));
    CompareLines->setMinimumHeight(120);
    outer->addWidget(CompareLines);

    auto *takes = new QHBoxLayout;
    //: Button; mnemonics unique in the compare window (with "Take &all", which takes its place).
    BtnTakeLevel = newButton(this, "BtnTakeLevel", tr("Take &level"));
    //: Button: takes the chosen line's value from the other adventure.
    BtnTakeLine = newButton(this, "BtnTakeLine", tr("Take l&ine"));
    //: Button: takes the cells selected in the other adventure's grid.
    BtnTakeCells = newButton(this, "BtnTakeCells", tr("Take &cells"));
    for (QPushButton *button : {BtnTakeLevel, BtnTakeLine, BtnTakeCells})
        takes->addWidget(button);
    takes->addStretch();
    //: F8 and Shift+F8 are the keys; keep their names.
    takes->addWidget(new QLabel(tr("F8 / Shift+F8: next / previous difference"), this));
    outer->addLayout(takes);

    CompareConflicts = new QListWidget(this);
    CompareConflicts->setObjectName(QStringLiteral("CompareConflicts"));
    CompareConflicts->setAccessibleName(tr("Conflicts"));
    ConflictDetails = new QLabel(this);
    ConflictDetails->setObjectName(QStringLiteral("ConflictDetails"));
    //: Merge button: settles the conflict with our value; mnemonics unique in the compare window.
    BtnTakeOurs = newButton(this, "BtnTakeOurs", tr("Take &ours"));
    //: Merge button: settles the conflict with their value.
    BtnTakeTheirs = newButton(this, "BtnTakeTheirs", tr("Take &theirs"));
    //: Merge button: settles the chosen conflict with the value it holds now.
    BtnMarkSettled = newButton(this, "BtnMarkSettled", tr("&Mark settled"));
    BtnMergeSave = newButton(this, "BtnMergeSave", tr("&Save merge"));
    //: Merge button: saves the merge and ends it, telling git the result.
    BtnMergeSaveClose = newButton(this, "BtnMergeSaveClose", tr("Save an&d close"));
    //: Merge check box: shows the common ancestor's grid beside the two sides.
    ShowBaseGrid = new QCheckBox(tr("Show &base"), this);
    ShowBaseGrid->setObjectName(QStringLiteral("ShowBaseGrid"));
    MergeNotice = new QLabel(this);
    MergeNotice->setObjectName(QStringLiteral("MergeNotice"));
    MergeNotice->setWordWrap(true);
    auto *settle = new QHBoxLayout;
    for (QPushButton *button : {BtnTakeOurs, BtnTakeTheirs, BtnMarkSettled, BtnMergeSave, BtnMergeSaveClose})
        settle->addWidget(button);
    settle->addWidget(ShowBaseGrid);
    settle->addWidget(ConflictDetails, 1);
    outer->addWidget(CompareConflicts);
    outer->addLayout(settle);
    outer->addWidget(MergeNotice);
    for (QWidget *merging : mergeControls())
        merging->hide();
    scroll->setWidget(m_content);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);

    auto *next = new QShortcut(QKeySequence(Qt::Key_F8), this);
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), this);
    connect(next, &QShortcut::activated, this, &TCompareView::nextDifference);
    connect(previous, &QShortcut::activated, this, &TCompareView::previousDifference);
    connect(CompareLevels, &QListWidget::currentRowChanged, this, [this] {
        if (!m_refreshing)
            showChosenRow();
    });
    connect(CompareLines, &QListWidget::currentRowChanged, this, [this] { enableTakes(); });
    connect(CompareRightGrid, &TCompareGrid::selectionChanged, this, [this] { enableTakes(); });
    connect(BtnTakeLevel, &QPushButton::clicked, this, &TCompareView::takeLevel);
    connect(BtnTakeLine, &QPushButton::clicked, this, &TCompareView::takeLine);
    connect(BtnTakeCells, &QPushButton::clicked, this, &TCompareView::takeCells);
    connect(CompareConflicts, &QListWidget::currentRowChanged, this, [this] { showChosenConflict(); });
    connect(BtnTakeOurs, &QPushButton::clicked, this,
            [this] { settleConflict(CompareConflicts->currentRow(), Side::Ours); });
    connect(BtnTakeTheirs, &QPushButton::clicked, this,
            [this] { settleConflict(CompareConflicts->currentRow(), Side::Theirs); });
    connect(BtnMarkSettled, &QPushButton::clicked, this, [this] { markSettled(CompareConflicts->currentRow()); });
    connect(BtnMergeSave, &QPushButton::clicked, this, &TCompareView::saveMerge);
    connect(BtnMergeSaveClose, &QPushButton::clicked, this, &TCompareView::saveMergeAndClose);
    connect(ShowBaseGrid, &QCheckBox::toggled, this, [this] { showBaseLevel(); });
    // Esc leaves the window as it leaves a dialog, through the same question.
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leave, &QShortcut::activated, this, &QWidget::close);
}

QList<QWidget *> TCompareView::mergeControls() const
{
    return {CompareConflicts, ConflictDetails, BtnTakeOurs, BtnTakeTheirs, BtnMarkSettled, BtnMergeSave,
            BtnMergeSaveClose, ShowBaseGrid, MergeNotice};
}

void TCompareView::compareWith(const TAdventure &other, const QString &otherName)
{
    m_other = std::make_unique<TAdventure>(other);
    //: %1 is the open adventure's file (or "the open adventure"), %2 the other adventure's file.
    CompareCaption->setText(tr("Left: %1    Right: %2")
                                .arg(m_document->fileName().isEmpty() ? tr("the open adventure")
                                                                      : m_document->fileName(),
                                     otherName));
    m_shown = Part{};
    refresh();
    // The first difference, if any.
    for (int row = 0; row < m_partCounts.size(); ++row)
        if (m_partCounts[row] > 0) {
            CompareLevels->setCurrentRow(row);
            break;
        }
}

void TCompareView::refresh()
{
    if (!m_other)
        return;
    m_counts = differenceCounts(m_document->record(), *m_other);
    fillParts();
    showPart(m_shown);
    // A hand edit in the main window settles a conflict, its undo unsettles it.
    if (m_merging) {
        fillConflicts();
        showChosenConflict();
        showMergeNotice();
    }
}

void TCompareView::fillParts()
{
    using S = TDifference::Scope;
    QList<Part> parts;
    QList<int> counts;
    if (m_counts.header > 0) {
        parts << Part{S::Header, 0};
        counts << m_counts.header;
    }
    for (int n = 1; n <= LevelCount; ++n) {
        parts << Part{S::Level, n};
        counts << m_counts.levels[n - 1];
    }
    if (m_counts.highScores > 0) {
        parts << Part{S::HighScore, 0};
        counts << m_counts.highScores;
    }
    if (m_counts.end > 0) {
        parts << Part{S::End, 0};
        counts << m_counts.end;
    }
    m_refreshing = true;
    if (parts != m_parts) {
        m_parts = parts;
        CompareLevels->clear();
        for (int row = 0; row < parts.size(); ++row)
            CompareLevels->addItem(QString());
    }
    m_partCounts = counts;
    for (int row = 0; row < parts.size(); ++row) {
        const Part &part = parts[row];
        QString text;
        switch (part.scope) {
        case S::Header:
            //: A part of the adventure in the compare list; %1 is its number of differences, such as "2 differences".
            text = tr("header: %1").arg(countText(counts[row]));
            break;
        case S::Level:
            //: %1 is the level's number, %2 its number of differences, such as "2 differences".
            text = tr("level %1: %2").arg(part.number).arg(countText(counts[row]));
            break;
        case S::HighScore:
            //: %1 is the number of differences in the high score table, such as "2 differences".
            text = tr("high scores: %1").arg(countText(counts[row]));
            break;
        case S::End:
            //: The bytes after the last level; %1 is their number of differences, such as "2 differences".
            text = tr("end: %1").arg(countText(counts[row]));
            break;
        }
        if (CompareLevels->item(row)->text() != text)
            CompareLevels->item(row)->setText(text);
    }
    // The part on show stays chosen; one that no longer differs gives way to level 1.
    if (rowOf(m_shown) < 0)
        m_shown = Part{S::Level, 1};
    CompareLevels->setCurrentRow(rowOf(m_shown));
    m_refreshing = false;
}

int TCompareView::rowOf(const Part &part) const { return int(m_parts.indexOf(part)); }

void TCompareView::showChosenRow()
{
    const int row = CompareLevels->currentRow();
    if (row >= 0 && row < m_parts.size())
        showPart(m_parts[row]);
}

void TCompareView::showPart(const Part &part)
{
    if (!(part == m_shown))
        CompareRightGrid->clearSelection();
    m_shown = part;
    const TAdventure &left = m_document->record();
    const int lineRow = CompareLines->currentRow();
    if (part.scope == TDifference::Scope::Level) {
        const TLevel &leftLevel = levelAt(left, part.number);
        const TLevel &rightLevel = levelAt(*m_other, part.number);
        const QVector<QPoint> cells = differingCells(leftLevel, rightLevel);
        CompareLeftGrid->showLevel(&leftLevel, cells);
        CompareRightGrid->showLevel(&rightLevel, cells);
        showBaseLevel();
        TDiffOptions options;
        options.level = part.number;
        m_lines = adventureDifferences(left, *m_other, options);
    } else {
        CompareLeftGrid->showLevel(nullptr, {});
        CompareRightGrid->showLevel(nullptr, {});
        showBaseLevel();
        m_lines.clear();
        if (m_partCounts.value(rowOf(part)) > 0)
            for (const TDifference &d : adventureDifferences(left, *m_other))
                if (d.scope == part.scope)
                    m_lines << d;
    }
    const QStringList lines = differenceLines(m_lines);
    CompareLines->clear();
    CompareLines->addItems(lines);
    if (!lines.isEmpty())
        CompareLines->setCurrentRow(qBound(0, lineRow, int(lines.size()) - 1));
    enableTakes();
}

void TCompareView::enableTakes()
{
    const int count = m_partCounts.value(rowOf(m_shown));
    BtnTakeLevel->setEnabled(count > 0);
    BtnTakeLine->setEnabled(CompareLines->currentRow() >= 0 && CompareLines->currentRow() < m_lines.size());
    BtnTakeCells->setEnabled(m_shown.scope == TDifference::Scope::Level && !CompareRightGrid->selectedCells().isNull());
    if (m_shown.scope == TDifference::Scope::Level)
        BtnTakeLevel->setText(tr("Take &level"));
    else
        //: Button in the place of "Take &level": takes the whole part shown (header, high scores, end).
        BtnTakeLevel->setText(tr("Take &all"));
}

void TCompareView::showLevel(int levelNumber)
{
    const int row = rowOf(Part{TDifference::Scope::Level, levelNumber});
    if (row >= 0)
        CompareLevels->setCurrentRow(row);
}

bool TCompareView::moveToDifference(int step)
{
    const int line = CompareLines->currentRow() + step;
    if (line >= 0 && line < CompareLines->count()) {
        CompareLines->setCurrentRow(line);
        CompareLines->setFocus();
        return true;
    }
    for (int row = CompareLevels->currentRow() + step; row >= 0 && row < m_parts.size(); row += step)
        if (m_partCounts[row] > 0) {
            CompareLevels->setCurrentRow(row);
            CompareLines->setCurrentRow(step > 0 ? 0 : CompareLines->count() - 1);
            CompareLines->setFocus();
            return true;
        }
    return false;
}

void TCompareView::nextDifference() { moveToDifference(1); }
void TCompareView::previousDifference() { moveToDifference(-1); }

bool TCompareView::take(const TAdventure &source, const QVector<ByteRange> &ranges, const QString &name, int level,
                        TRecordPart part)
{
    TStep step;
    step.name = name;
    step.namesItsLevel = part == TRecordPart::Level; // "Take level 3"
    step.place = {level, part};
    return m_take(source, ranges, step);
}

bool TCompareView::takeLevel()
{
    // As its button is enabled: something of the part on show differs.
    if (!m_other || m_partCounts.value(rowOf(m_shown)) <= 0)
        return false;
    switch (m_shown.scope) {
    case TDifference::Scope::Level:
        return take(*m_other, {levelRange(m_shown.number)}, //: Undo step; %1 is the level's number.
                    tr("Take level %1").arg(m_shown.number),
                    m_shown.number, TRecordPart::Level);
    case TDifference::Scope::Header:
        return take(*m_other, {HeaderRange}, tr("Take header"), 0, TRecordPart::Header);
    case TDifference::Scope::HighScore:
        return take(*m_other, {HighScoreTableRange}, tr("Take high scores"), 0, TRecordPart::HighScores);
    case TDifference::Scope::End:
        return take(*m_other, {EndRange}, tr("Take end bytes"), 0, TRecordPart::Header);
    }
    return false;
}

bool TCompareView::takeLine()
{
    const int row = CompareLines->currentRow();
    if (!m_other || row < 0 || row >= m_lines.size())
        return false;
    const TDifference d = m_lines[row];
    const QString what = d.field.isEmpty() ? d.place() : d.field;
    //: Undo step; %1 names the field or the place taken from the other adventure.
    const QString name = tr("Take %1").arg(what);
    return take(*m_other, {ByteRange{d.offset, d.size}}, name, d.scope == TDifference::Scope::Level ? d.number : 0,
                partOf(d));
}

bool TCompareView::takeCells()
{
    const QRect cells = CompareRightGrid->selectedCells();
    if (!m_other || cells.isNull() || m_shown.scope != TDifference::Scope::Level)
        return false;
    return take(*m_other, gridCellRanges(m_shown.number, cells), tr("Take cells"), m_shown.number,
                TRecordPart::Grid);
}

void TCompareView::startMerge(const TAdventure &base, const TAdventure &ours, const TAdventure &theirs,
                              const QList<TDifference> &conflicts)
{
    m_merging = true;
    m_base = std::make_unique<TAdventure>(base);
    m_ours = std::make_unique<TAdventure>(ours);
    m_conflicts = conflicts;
    m_settled = QList<int>(conflicts.size(), 0);
    m_mergeStart = std::make_unique<TAdventure>(m_document->record());
    m_savedSettled = false;
    m_savedOnce = false;
    m_mergeClosed = false;
    m_output = m_document->nativeFileName();
    setWindowTitle(tr("Merge adventures"));
    for (QWidget *merging : mergeControls())
        merging->show();
    //: The other side of a merge, their adventure.
    compareWith(theirs, tr("theirs"));
    CompareCaption->setText(tr("Left: the merge (ours where they conflict)    Right: theirs"));
    fillConflicts();
    // Taller now with the conflicts: still inside the screen.
    if (isVisible()) {
        resize(sizeHint());
        fitOnScreen(*this);
    }
    if (!conflicts.isEmpty())
        CompareConflicts->setCurrentRow(0);
    else
        ConflictDetails->setText(tr("No conflicts: save the merge."));
    showMergeNotice();
}

void TCompareView::fillConflicts()
{
    const int row = CompareConflicts->currentRow();
    const QSignalBlocker quietly(CompareConflicts);
    CompareConflicts->clear();
    for (int i = 0; i < m_conflicts.size(); ++i) {
        const TDifference &c = m_conflicts[i];
        const QString what = c.field.isEmpty() ? QString() : c.field + QLatin1Char(' ');
        //: %1 is the place of the conflict, %2 the field's name followed by a space (or nothing), %3 to %5 the
        //: values in the base, ours and theirs.
        QString text = tr("conflict: %1: %2base %3, ours %4, theirs %5");
        if (m_settled[i] == MarkedAsItStands)
            //: A conflict marked settled as it stands; the placeholders as in "conflict: %1: %2base %3, ours %4, theirs %5".
            text = tr("conflict: %1: %2base %3, ours %4, theirs %5 (marked settled)");
        else if (!m_settled[i] && isSettled(i))
            //: A conflict settled by changing its value by hand; the placeholders as in "conflict: %1: %2base %3, ours %4, theirs %5".
            text = tr("conflict: %1: %2base %3, ours %4, theirs %5 (changed by hand)");
        else if (m_settled[i] == 1 + int(Side::Ours))
            //: A conflict settled with our value; the placeholders as in "conflict: %1: %2base %3, ours %4, theirs %5".
            text = tr("conflict: %1: %2base %3, ours %4, theirs %5 (took ours)");
        else if (m_settled[i])
            //: A conflict settled with their value; the placeholders as in "conflict: %1: %2base %3, ours %4, theirs %5".
            text = tr("conflict: %1: %2base %3, ours %4, theirs %5 (took theirs)");
        CompareConflicts->addItem(text.arg(c.place(), what, c.base, c.before, c.after));
    }
    CompareConflicts->setCurrentRow(row);
}

void TCompareView::showChosenConflict()
{
    const int row = CompareConflicts->currentRow();
    if (row < 0 || row >= m_conflicts.size())
        return;
    const TDifference &c = m_conflicts[row];
    //: %1 conflicts settled of %2; %3 to %5 the chosen conflict's values in the base, ours and theirs.
    ConflictDetails->setText(tr("%1 of %2 settled. Base: %3  Ours: %4  Theirs: %5")
                                 .arg(settledCount())
                                 .arg(m_conflicts.size())
                                 .arg(c.base, c.before, c.after));
    if (c.scope == TDifference::Scope::Level)
        showLevel(c.number);
}

bool TCompareView::isSettled(int index) const
{
    if (index < 0 || index >= m_settled.size())
        return false;
    if (m_settled[index])
        return true;
    const TDifference &c = m_conflicts[index];
    return m_mergeStart
           && std::memcmp(recordData(m_document->record()) + c.offset, recordData(*m_mergeStart) + c.offset,
                          size_t(c.size))
                  != 0;
}

int TCompareView::settledCount() const
{
    int count = 0;
    for (int i = 0; i < m_conflicts.size(); ++i)
        count += isSettled(i) ? 1 : 0;
    return count;
}

void TCompareView::setSettledMark(int index, int mark)
{
    if (index < 0 || index >= m_settled.size())
        return;
    m_settled[index] = mark;
    fillConflicts();
    showChosenConflict();
    showMergeNotice();
}

void TCompareView::settleConflict(int index, Side side)
{
    if (!m_merging || index < 0 || index >= m_conflicts.size())
        return;
    const TDifference &c = m_conflicts[index];
    //: Undo step of a merge: the conflict settled with our value.
    QString name = tr("Take ours");
    if (side != Side::Ours)
        //: Undo step of a merge: the conflict settled with their value.
        name = tr("Take theirs");
    // The bytes and the mark are one step: undone together.
    QUndoStack *history = m_document->undoStack();
    history->beginMacro(name);
    take(side == Side::Ours ? *m_ours : *m_other, {ByteRange{c.offset, c.size}}, name,
         c.scope == TDifference::Scope::Level ? c.number : 0, partOf(c));
    history->push(new TConflictMark(this, index, m_settled[index], 1 + int(side)));
    history->endMacro();
    if (!chooseNextOpenConflict(index))
        showChosenConflict();
}

void TCompareView::markSettled(int index)
{
    if (!m_merging || index < 0 || index >= m_conflicts.size() || m_settled[index])
        return;
    auto *mark = new TConflictMark(this, index, m_settled[index], MarkedAsItStands);
    //: Undo step of a merge: the chosen conflict settled with the value it holds.
    mark->setText(tr("Mark settled"));
    m_document->undoStack()->push(mark);
    chooseNextOpenConflict(index);
}

bool TCompareView::chooseNextOpenConflict(int after)
{
    // On to the next conflict still open, round past the last.
    for (int i = 1; i <= m_conflicts.size(); ++i) {
        const int next = (after + i) % int(m_conflicts.size());
        if (!isSettled(next)) {
            CompareConflicts->setCurrentRow(next);
            return true;
        }
    }
    return false;
}

QString TCompareView::unsettledText(int open) const
{
    if (open == 1)
        return tr("1 conflict is not settled; git will keep the old file.");
    //: %1 (more than one) is the number of conflicts not settled.
    return tr("%1 conflicts are not settled; git will keep the old file.").arg(open);
}

bool TCompareView::askToSaveWithConflictsLeft()
{
    const int open = int(m_conflicts.size()) - settledCount();
    if (open == 0)
        return true;
    return MessageDialog(unsettledText(open), tr("Question"),
                         //: Button: saves the merge with conflicts left open; &-letters differ from "&Keep merging"
                         tr("Save &anyway"),
                         //: Button: back to the merge, nothing saved
                         tr("&Keep merging"), QString(), 32, 1, questionOwner(), 2)
           == 1;
}

bool TCompareView::saveMerge()
{
    if (m_merging && !askToSaveWithConflictsLeft())
        return false;
    return m_files.save();
}

bool TCompareView::saveMergeAndClose()
{
    if (!saveMerge())
        return false;
    // Written: nothing is left to ask about but what the answer above took.
    m_mergeClosed = true;
    close();
    return true;
}

void TCompareView::showMergeNotice()
{
    if (!m_merging)
        return;
    const int open = int(m_conflicts.size()) - settledCount();
    QString text;
    if (m_savedOnce && m_document->nativeFileName() == m_output && !m_document->isModified())
        text = open == 0 ? tr("Saved to %1: every conflict is settled.").arg(QFile::decodeName(m_output))
                         //: %1 is the merge file, %2 the sentence about conflicts not settled
                         : tr("Saved to %1. %2").arg(QFile::decodeName(m_output), unsettledText(open));
    else if (open > 0)
        text = unsettledText(open);
    else
        text = tr("Every conflict is settled: save the merge.");
    MergeNotice->setText(text);
}

void TCompareView::showBaseLevel()
{
    const bool shown = m_base && ShowBaseGrid->isChecked();
    CompareBaseGrid->setVisible(shown);
    if (!shown)
        return;
    if (m_shown.scope != TDifference::Scope::Level) {
        CompareBaseGrid->showLevel(nullptr, {});
        return;
    }
    const TLevel &baseLevel = levelAt(*m_base, m_shown.number);
    CompareBaseGrid->showLevel(&baseLevel, differingCells(baseLevel, levelAt(m_document->record(), m_shown.number)));
}

QWidget *TCompareView::questionOwner() const
{
    // The editor's questions speak in the editor's font, whose buttons their
    // captions are made to fit; this window keeps the system's.
    return m_window;
}

bool TCompareView::mayEndMerge()
{
    const int open = int(m_conflicts.size()) - settledCount();
    const bool unsaved = m_document->isModified();
    if (open == 0 && !unsaved)
        return true;
    if (!unsaved)
        //: Asked on closing a merge; %1 is the sentence about conflicts not settled.
        return MessageDialog(tr("%1\nClose the merge anyway?").arg(unsettledText(open)), tr("Question"),
                             //: Button: ends the merge with conflicts open
                             tr("&Close anyway"), tr("&Keep merging"), QString(), 32, 1, questionOwner(), 2)
               == 1;
    // Work not written: save it, drop it, or stay. Settled, the question
    // every window asks; else one that names the conflicts left too.
    QString question = tr("You have some unsaved work. Save now?");
    QString stay = tr("Cancel");
    if (open > 0) {
        //: Asked on closing a merge with unsaved work; %1 is the sentence about conflicts not settled.
        question = tr("%1\nThe merge also has unsaved work. Save it before closing?").arg(unsettledText(open));
        stay = tr("&Keep merging");
    }
    switch (MessageDialog(question, tr("Question"), tr("&Yes"), tr("&No"), stay, 32, 1, questionOwner(), 3)) {
    case 1:
        return m_files.save();
    case 2:
        return true;
    default:
        return false;
    }
}

void TCompareView::closeEvent(QCloseEvent *event)
{
    // Closing a merge ends the program with its status, after one question
    // that names what would be left: conflicts open, work not written.
    if (m_merging && !m_mergeClosed) {
        if (!mayEndMerge()) {
            event->ignore();
            return;
        }
        m_mergeClosed = true;
    }
    event->accept();
    if (m_merging)
        emit mergeEnded(mergeStatus());
}
