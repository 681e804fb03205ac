// SPDX-License-Identifier: MIT
#include "findreplacecontroller.h"

#include "adventuredocument.h"
#include "editorsession.h"
#include "cellselection.h"
#include "findreplacedialog.h"
#include "gridimage.h"
#include "labeledcontrol.h"
#include "levelscontroller.h"
#include "levelspanel.h"
#include "messagedialog.h"
#include "pages/gridpage.h"
#include "wholenumber.h"

#include <QScreen>
#include <QUndoStack>
#include <QCoreApplication>
#include <QDateTime>
#include <QTabWidget>
#include <algorithm>
#include <cstring>

namespace {

quint32 timeOfDaySeed() { return quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()); }

// "3 cells in 2 levels": what a find or a replace met, set in the sentences
// that report it.
QString cellsInLevels(int cells, int levels)
{
    if (cells == 1 && levels == 1)
        return QCoreApplication::translate("TFindReplaceController", "1 cell in 1 level");
    if (cells == 1)
        //: %n is a number of levels.
        return QCoreApplication::translate("TFindReplaceController", "1 cell in %n levels", nullptr, levels);
    if (levels == 1)
        //: %n is a number of cells.
        return QCoreApplication::translate("TFindReplaceController", "%n cells in 1 level", nullptr, cells);
    //: %n is a number of cells, %1 a number of levels other than 1.
    return QCoreApplication::translate("TFindReplaceController", "%n cells in %1 levels", nullptr, cells).arg(levels);
}

QByteArray gridBytes(const TLevel &level) { return {reinterpret_cast<const char *>(&level.Grid), int(sizeof level.Grid)}; }

// The bytes a replace may write in a level: the P1 source marker and the grid.
ByteRange cellsRange(int level)
{
    constexpr int first = int(offsetof(TLevel, P1Source));
    return levelFieldRange(level, first, int(offsetof(TLevel, Grid) + sizeof(TLevel::Grid)) - first);
}

} // namespace

TFindReplaceController::TFindReplaceController(TEditorSession &session, TAdventureDocument *document,
                                               TGridPage &grid, TLevelsController &levels, QWidget &window,
                                               const QList<QAction *> &history)
    : QObject(&window), m_session(session), m_document(document), m_grid(grid), m_levels(levels), m_window(window),
      m_history(history), m_seed(timeOfDaySeed)
{
    connect(m_document, &TAdventureDocument::recordChanged, this,
            [this](const QVector<int> &levels) { searchedCellsMayHaveChanged(levels); });
    connect(m_document, &TAdventureDocument::recordReplacedWhole, this, &TFindReplaceController::clearFind);
    connect(m_document, &TAdventureDocument::levelOnShowChanged, this, &TFindReplaceController::showMarks);
}

void TFindReplaceController::open()
{
    if (!m_dialog) {
        m_dialog = new TFindReplaceDialog(&m_window);
        connect(m_dialog, &TFindReplaceDialog::findClicked, this, &TFindReplaceController::find);
        connect(m_dialog, &TFindReplaceDialog::nextClicked, this, &TFindReplaceController::next);
        connect(m_dialog, &TFindReplaceDialog::previousClicked, this, &TFindReplaceController::previous);
        connect(m_dialog, &TFindReplaceDialog::replaceAllClicked, this, &TFindReplaceController::replaceAll);
        connect(m_dialog, &TFindReplaceDialog::closed, this, &TFindReplaceController::clearFind);
        // Undo and Redo reach the adventure from the dialog too.
        m_dialog->addActions(m_history);
        connect(m_document->undoStack(), &QUndoStack::indexChanged, this, &TFindReplaceController::followHistory);
    }
    const bool opening = !m_dialog->isVisible();
    if (opening) {
        const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
        m_dialog->offerLevelRange(1, count ? qBound(1, *count, LevelCount) : LevelCount);
    }
    m_dialog->show();
    if (opening)
        placeBesideTheGrid();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void TFindReplaceController::placeBesideTheGrid()
{
    const QWidget *grid = m_grid.GridImage;
    const QScreen *screen = m_window.screen();
    if (!grid || !screen)
        return;
    // The marks it shows stay in sight: right of the grid, else left of it,
    // else below, else as far from it as the screen allows.
    const QRect area = screen->availableGeometry();
    const QRect gridRect(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    const QSize frame = m_dialog->frameGeometry().size();
    const QPoint margin = m_dialog->pos() - m_dialog->frameGeometry().topLeft();
    const int top = qBound(area.top(), gridRect.top(), qMax(area.top(), area.bottom() + 1 - frame.height()));
    const int left = qBound(area.left(), gridRect.left(), qMax(area.left(), area.right() + 1 - frame.width()));
    const QPoint candidates[] = {{gridRect.right() + 9, top},
                                 {gridRect.left() - 8 - frame.width(), top},
                                 {left, gridRect.bottom() + 9}};
    QPoint chosen(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height());
    if (gridRect.center().x() > area.center().x())
        chosen.setX(area.left());
    for (const QPoint &candidate : candidates)
        if (area.contains(QRect(candidate, frame))) {
            chosen = candidate;
            break;
        }
    m_dialog->move(chosen + margin);
}

void TFindReplaceController::followHistory()
{
    if (!m_dialog || !m_replaceStep)
        return;
    // Whether the Replace all said on the result line is still done.
    const QUndoStack *history = m_document->undoStack();
    bool done = false;
    for (int i = 0; i < history->index() && !done; ++i)
        done = history->command(i) == m_replaceStep;
    bool exists = done;
    for (int i = history->index(); i < history->count() && !exists; ++i)
        exists = history->command(i) == m_replaceStep;
    if (!exists) {
        m_replaceStep = nullptr;
        m_dialog->setResultText(QString());
        return;
    }
    //: The result line after Undo took back a Replace all.
    m_dialog->setResultText(done ? m_replacedText : tr("Replace all was undone."));
}

void TFindReplaceController::close()
{
    if (m_dialog)
        m_dialog->hide();
    clearFind();
}

void TFindReplaceController::refuse(const QString &message)
{
    //: Caption of the message, the same as the Find and replace cells dialog's.
    MessageDialog(message, tr("Find and replace cells"), tr("&OK"), QString(), QString(), 48, 1,
                  m_dialog ? static_cast<QWidget *>(m_dialog) : &m_window);
}

std::optional<int> TFindReplaceController::countedLevels()
{
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (!count || *count < 1 || *count > LevelCount) {
        //: Exact text of the check Save makes on the Adventure tab's number of levels.
        refuse(tr("Adventure number of levels must be between 1 and 100!"));
        return std::nullopt;
    }
    return *count;
}

std::optional<TCellScope> TFindReplaceController::askedScope()
{
    switch (m_dialog->scope()) {
    case TFindReplaceDialog::SelectionScope: {
        const TCellSelection *selection = m_grid.Tools ? m_grid.Tools->selection() : nullptr;
        if (!selection || !selection->hasArea()) {
            //: "Logical scheme" is the name of the tab with the level's grid.
            refuse(tr("No cells are selected: select the cells to look in on the Logical scheme tab."));
            return std::nullopt;
        }
        return selectionScope(m_document->levelOnShow(), selection->area());
    }
    case TFindReplaceDialog::LevelOnShowScope:
        return levelScope(m_document->levelOnShow());
    case TFindReplaceDialog::SelectedLevelsScope:
        return levelsScope(m_levels.selectedLevelNumbers());
    case TFindReplaceDialog::LevelRangeScope: {
        const std::optional<int> count = countedLevels();
        if (!count)
            return std::nullopt;
        const std::optional<qint32> from = parseWholeNumber(m_dialog->levelsFrom());
        const std::optional<qint32> to = parseWholeNumber(m_dialog->levelsTo());
        if (!from || !to || *from < 1 || *to < 1 || *from > *count || *to > *count) {
            //: %1 is the adventure's number of levels.
            refuse(tr("The levels to look in are numbered 1 to %1.").arg(*count));
            return std::nullopt;
        }
        if (*from > *to) {
            //: %1 and %2 are the level numbers typed as the first and the last to look in.
            refuse(tr("The first level to look in (%1) comes after the last (%2).").arg(*from).arg(*to));
            return std::nullopt;
        }
        return levelRangeScope(*from, *to);
    }
    case TFindReplaceDialog::AllLevelsScope:
        if (const std::optional<int> count = countedLevels())
            return allLevelsScope(*count);
        return std::nullopt;
    }
    return std::nullopt;
}

void TFindReplaceController::find()
{
    const std::optional<TCellScope> scope = askedScope();
    if (!scope)
        return;
    const TCellPattern pattern = m_dialog->pattern();
    for (const QString &problem : {cellScopeProblem(*scope), cellPatternProblem(pattern)})
        if (!problem.isEmpty())
            return refuse(problem);
    const TAdventure &record = m_document->record();
    m_found = findCells(record, *scope, pattern);
    m_active = true;
    m_current = -1;
    m_searchedGrids.fill(QByteArray(), LevelCount);
    for (int level : scope->levels)
        m_searchedGrids[level - 1] = gridBytes(levelAt(record, level));
    QVector<int> counts(LevelCount, 0);
    for (const TLevelMatchCount &count : m_found.perLevel)
        counts[count.level - 1] = count.cells;
    m_levels.LevelsPanel->showFoundCounts(counts);
    m_dialog->setResultText(m_found.matches.isEmpty() ? tr("No cells found.")
                                                      : cellsInLevels(m_found.cellCount(), m_found.levelCount()));
    m_dialog->setPlaceText(QString());
    m_replaceStep = nullptr;
    // The marks are drawn over the grid: it is shown.
    if (!m_found.matches.isEmpty())
        m_session.showPart(TEditorPart::Grid);
    showMarks();
}

void TFindReplaceController::step(int direction)
{
    if (!m_active)
        find();
    if (!m_active)
        return;
    const int count = m_found.cellCount();
    if (count == 0) {
        m_dialog->setPlaceText(tr("There is no cell to go to."));
        return;
    }
    // Past either end the walk goes round to the other, and says so.
    int index = m_current < 0 ? (direction > 0 ? 0 : count - 1) : m_current + direction;
    const bool wrapped = m_current >= 0 && (index < 0 || index >= count);
    index = (index + count) % count;
    goTo(index, wrapped);
}

void TFindReplaceController::goTo(int index, bool wrapped)
{
    m_current = index;
    const TCellMatch match = m_found.matches.at(index);
    if (match.level != m_document->levelOnShow()) {
        // Exactly as picking it in the selector.
        m_session.showLevel(match.level);
    }
    if (!m_active)
        return;
    m_session.showPart(TEditorPart::Grid);
    m_grid.GridImage->setCursorCell(QPoint(match.col, match.row));
    showMarks();
    //: The found cell on show: %1 is its number among the %2 found, %3 its level, %4 and %5 its column and row.
    QString place = tr("Cell %1 of %2: level %3, column %4, row %5");
    if (wrapped && index == 0)
        //: Next went past the last found cell; the placeholders as in "Cell %1 of %2: level %3, column %4, row %5".
        place = tr("Cell %1 of %2: level %3, column %4, row %5 (from the first again)");
    else if (wrapped)
        //: Previous went past the first found cell; the placeholders as in "Cell %1 of %2: level %3, column %4, row %5".
        place = tr("Cell %1 of %2: level %3, column %4, row %5 (from the last again)");
    m_dialog->setPlaceText(
        place.arg(index + 1).arg(m_found.cellCount()).arg(match.level).arg(match.col).arg(match.row));
}

void TFindReplaceController::showMarks()
{
    TGridImage *grid = m_grid.GridImage;
    if (!grid)
        return;
    const int level = m_document->levelOnShow();
    QVector<QPoint> cells;
    QPoint current;
    if (m_active) {
        // Matches come level by level.
        const auto first = std::lower_bound(m_found.matches.cbegin(), m_found.matches.cend(), level,
                                            [](const TCellMatch &match, int n) { return match.level < n; });
        for (auto it = first; it != m_found.matches.cend() && it->level == level; ++it)
            cells.append(QPoint(it->col, it->row));
        if (m_current >= 0 && m_found.matches.at(m_current).level == level)
            current = QPoint(m_found.matches.at(m_current).col, m_found.matches.at(m_current).row);
    }
    grid->setFoundCells(cells, current);
}

void TFindReplaceController::clearFind()
{
    if (!m_active)
        return;
    m_active = false;
    m_found = TCellFindResult();
    m_current = -1;
    m_searchedGrids.clear();
    if (m_levels.LevelsPanel)
        m_levels.LevelsPanel->showFoundCounts({});
    if (m_dialog) {
        m_dialog->setResultText(QString());
        m_dialog->setPlaceText(QString());
    }
    showMarks();
}

void TFindReplaceController::searchedCellsMayHaveChanged(const QVector<int> &levels)
{
    if (!m_active)
        return;
    const TAdventure &record = m_document->record();
    for (int level : levels) {
        const QByteArray &seen = m_searchedGrids.at(level - 1);
        if (!seen.isEmpty() && std::memcmp(seen.constData(), &levelAt(record, level).Grid, size_t(seen.size())) != 0)
            return clearFind();
    }
}

void TFindReplaceController::replaceAll()
{
    const std::optional<TCellScope> scope = askedScope();
    if (!scope)
        return;
    const TCellPattern pattern = m_dialog->pattern();
    const TCellReplacement replacement = m_dialog->replacement();
    QVector<ByteRange> ranges;
    ranges.reserve(scope->levels.size());
    for (int level : scope->levels)
        if (level >= 1 && level <= LevelCount)
            ranges.append(cellsRange(level));
    const int shown = m_document->levelOnShow();
    TStep step;
    step.place = {shown, TRecordPart::Grid};
    TCellReplaceResult result;
    // The name needs the count, known once the cells are replaced; the step
    // is read after the change.
    const bool changed = m_document->edit(ranges, step, [&](TAdventure &record) {
        result = replaceCells(record, *scope, pattern, replacement, m_seed());
        if (result.cellCount == 1)
            //: Undo step.
            step.name = tr("Replace 1 cell");
        else
            //: Undo step; %n is the number of cells replaced.
            step.name = tr("Replace %n cells", nullptr, result.cellCount);
    });
    if (!result.ok())
        return refuse(result.refusal);
    if (result.cellCount == 0)
        m_dialog->setResultText(tr("No cells found: nothing was replaced."));
    else if (!changed)
        //: %1 says how many cells in how many levels, such as "3 cells in 2 levels".
        m_dialog->setResultText(tr("The %1 already hold what they would become: nothing changed.")
                                    .arg(cellsInLevels(result.cellCount, result.levelCount())));
    else
        //: %1 says how many cells in how many levels, such as "3 cells in 2 levels".
        m_dialog->setResultText(tr("Replaced %1.").arg(cellsInLevels(result.cellCount, result.levelCount())));
    if (changed) {
        const QUndoStack *history = m_document->undoStack();
        m_replaceStep = history->command(history->index() - 1);
        m_replacedText = m_dialog->resultText();
    }
}
