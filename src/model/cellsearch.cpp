// SPDX-License-Identifier: MIT
#include "cellsearch.h"

#include "cellcodes.h"
#include "variantsource.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Finds the cells that match a pattern in a rectangle of some levels, and rewrites them. The scope
// functions build where to look, the problem functions return a refusal text or an empty string,
// and replaceCells runs these checks, then findCells, and writes only once nothing can be refused
// any more. Columns, rows and levels count from 1. A level's P1Source marker and the cell coded
// ccP1Source belong together, so code that writes cells here has to handle both.
const QRect WholeGrid{1, 1, GridColumns, GridRows};

// Column 0 means the marker names no cell; {0, 0} is what is written when a source cell is
// replaced.
bool namesGridCell(const TGridPos &pos) { return pos.Col != 0 && isGridCell(pos.Col, pos.Row); }

// The pencil's "P1 source" on one cell: the marker leaves its old cell,
// which becomes Background, and names this one.
void placeP1Source(TLevel &level, int col, int row)
{
    TCell &cell = cellAt(level, col, row);
    if (cell.Code == ccP1Source)
        level.P1Source = {0, 0};
    if (namesGridCell(level.P1Source))
        cellAt(level, level.P1Source.Col, level.P1Source.Row).Code = ccBackground;
    level.P1Source = {quint8(col), quint8(row)};
    // Written after the old cell is blanked: if the marker named this very cell, the reverse order
    // would leave it Background.
    cell.Code = ccP1Source;
}

} // namespace

TCellScope selectionScope(int level, const QRect &area) { return {{level}, area}; }

TCellScope levelScope(int level) { return {{level}, WholeGrid}; }

TCellScope levelsScope(QList<int> levels)
{
    std::sort(levels.begin(), levels.end());
    // unique drops only neighbouring repeats, hence the sort before it: {5, 2, 5} becomes {2, 5,
    // 5}, then {2, 5}.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return {levels, WholeGrid};
}

TCellScope levelRangeScope(int from, int to)
{
    TCellScope scope;
    for (int level = from; level <= to; ++level)
        scope.levels << level;
    return scope;
}

// A count of 0 still gives level 1, and a count above LevelCount stops there.
TCellScope allLevelsScope(int levelCount) { return levelRangeScope(1, qBound(1, levelCount, LevelCount)); }

namespace {

// Gives the free functions below a tr() with the context "CellSearch".
struct CellSearch {
    Q_DECLARE_TR_FUNCTIONS(CellSearch)
};

} // namespace

QString cellScopeProblem(const TCellScope &scope)
{
    if (scope.levels.isEmpty())
        return CellSearch::tr("There are no levels to look in.");
    for (int level : scope.levels)
        if (level < 1 || level > LevelCount)
            //: %1 is the level asked for, %2 the last level number (100)
            return CellSearch::tr("There is no level %1: levels are numbered 1 to %2.").arg(level).arg(LevelCount);
    if (scope.area.isEmpty() || !WholeGrid.contains(scope.area))
        return CellSearch::tr("The cells to look in lie outside the grid.");
    return {};
}

QString cellPatternProblem(const TCellPattern &pattern)
{
    if (pattern.variant && pattern.code != ccBreakable)
        return CellSearch::tr("Only Breakable cells have a variant to look for.");
    return {};
}

QString cellReplacementProblem(const TCellReplacement &replacement)
{
    if (replacement.variants != TVariantRule::Keep && replacement.code != ccBreakable)
        return CellSearch::tr("Only Breakable cells take a variant.");
    // The variant is looked at only under Fixed; Keep and Random ignore whatever it holds.
    if (replacement.variants == TVariantRule::Fixed
        && (replacement.variant < BreakableVariantFirst || replacement.variant > BreakableVariantLast))
        //: %1 and %2 are the first and last variant numbers
        return CellSearch::tr("A Breakable variant is from %1 to %2.")
            .arg(BreakableVariantFirst)
            .arg(BreakableVariantLast);
    return {};
}

TCellFindResult findCells(const TAdventure &adventure, const TCellScope &scope, const TCellPattern &pattern)
{
    TCellFindResult result;
    // Cutting the area to the grid, and skipping bad level numbers below, keeps the cellAt calls
    // in range for callers that did not ask cellScopeProblem first.
    const QRect area = scope.area & WholeGrid;
    for (int number : scope.levels) {
        if (number < 1 || number > LevelCount)
            continue;
        const TLevel &level = levelAt(adventure, number);
        const qsizetype before = result.matches.size();
        // QRect's bottom() and right() are inclusive, hence <=: QRect(2, 3, 4, 1) covers columns 2
        // to 5 of row 3.
        for (int row = area.top(); row <= area.bottom(); ++row)
            for (int col = area.left(); col <= area.right(); ++col)
                if (pattern.matches(cellAt(level, col, row)))
                    result.matches.append({number, col, row});
        if (result.matches.size() > before)
            result.perLevel.append({number, int(result.matches.size() - before)});
    }
    return result;
}

TCellReplaceResult replaceCells(TAdventure &adventure, const TCellScope &scope, const TCellPattern &pattern,
                                const TCellReplacement &replacement, quint32 seed)
{
    TCellReplaceResult result;
    for (const QString &problem :
         {cellScopeProblem(scope), cellPatternProblem(pattern), cellReplacementProblem(replacement)})
        if (!problem.isEmpty()) {
            result.refusal = problem;
            return result;
        }
    // The search ends before the first write, so a cell that turns Background below is not taken
    // for a new match.
    const TCellFindResult found = findCells(adventure, scope, pattern);
    const bool intoP1Source = replacement.code == ccP1Source;
    // Every level is checked before any is written, so a refusal leaves the adventure unchanged.
    if (intoP1Source)
        for (const TLevelMatchCount &count : found.perLevel)
            if (count.cells > 1) {
                //: %1 is a level's number; %n (always 2 or more) its matching cells
                result.refusal = QCoreApplication::translate("CellSearch",
                                                             "Only one cell of a level can become the P1 source; "
                                                             "level %1 has %n matching cells here.",
                                                             nullptr, count.cells)
                                     .arg(count.level);
                return result;
            }

    VariantSource variants(seed);
    for (const TCellMatch &match : found.matches) {
        TLevel &level = levelAt(adventure, match.level);
        TCell &cell = cellAt(level, match.col, match.row);
        if (intoP1Source) {
            placeP1Source(level, match.col, match.row);
        } else {
            // Overwriting the source cell must clear the marker, or it would go on naming a cell
            // that holds another code.
            if (cell.Code == ccP1Source)
                level.P1Source = {0, 0};
            cell.Code = replacement.code;
        }
        // For a code other than Breakable the rule can only be Keep here, as
        // cellReplacementProblem refused the others, so the variant byte stays.
        if (replacement.variants == TVariantRule::Random)
            cell.Variant = variants.next();
        else if (replacement.variants == TVariantRule::Fixed)
            cell.Variant = replacement.variant;
    }
    result.cellCount = found.cellCount();
    for (const TLevelMatchCount &count : found.perLevel)
        result.levels << count.level;
    return result;
}
