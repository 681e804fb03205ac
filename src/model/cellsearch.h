// SPDX-License-Identifier: MIT
#pragma once
// Finding and replacing cells across an adventure: an item (a code, for
// Breakable perhaps one variant) looked for in a rectangle of one level, in
// one level, in chosen levels, in a range or in all levels, and what the
// cells found become. Replacing keeps the P1 source as the pencil does.
#include "adventure.h"
#include "cellcodes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

// What is looked for: a code (0..255) and, for Breakable, perhaps only one
// variant (any byte: files written elsewhere may hold any).
struct TCellPattern {
    quint8 code = ccSolid;
    std::optional<quint8> variant;

    bool matches(const TCell &cell) const
    {
        return cell.Code == code && (!variant || cell.Variant == *variant);
    }
};

// What a Breakable cell's variant becomes; every other code keeps its
// variant, as every drawing item but Breakable does.
enum class TVariantRule {
    Random, // 1..18 as the pencil draws them
    Keep,   // each cell's own
    Fixed,  // one variant, 1..18
};

struct TCellReplacement {
    quint8 code = ccSolid;
    TVariantRule variants = TVariantRule::Keep;
    quint8 variant = 1; // with Fixed
};

// Where to look: the same rectangle of cells (QRect(col, row, width,
// height), from 1) in each of the levels, ascending.
struct TCellScope {
    QList<int> levels;
    QRect area{1, 1, GridColumns, GridRows};
};

TCellScope selectionScope(int level, const QRect &area);
TCellScope levelScope(int level);
// Sorted; a level named twice counts once.
TCellScope levelsScope(QList<int> levels);
// from to to, both included; empty when from > to.
TCellScope levelRangeScope(int from, int to);
// Levels 1 to levelCount (kept within 1..100).
TCellScope allLevelsScope(int levelCount);

struct TCellMatch {
    int level;
    int col;
    int row;
    bool operator==(const TCellMatch &o) const { return level == o.level && col == o.col && row == o.row; }
};

struct TLevelMatchCount {
    int level;
    int cells;
    bool operator==(const TLevelMatchCount &o) const { return level == o.level && cells == o.cells; }
};

struct TCellFindResult {
    // In reading order: level by level, each row left to right, rows top
    // to bottom; Next and Previous walk it.
    QList<TCellMatch> matches;
    // The levels with at least one match, ascending.
    QList<TLevelMatchCount> perLevel;

    int cellCount() const { return int(matches.size()); }
    int levelCount() const { return int(perLevel.size()); }
};

// Why a scope, pattern or replacement cannot be used, or empty.
QString cellScopeProblem(const TCellScope &scope);
QString cellPatternProblem(const TCellPattern &pattern);
QString cellReplacementProblem(const TCellReplacement &replacement);

TCellFindResult findCells(const TAdventure &adventure, const TCellScope &scope, const TCellPattern &pattern);

struct TCellReplaceResult {
    // Empty when the cells were replaced; otherwise why nothing changed.
    QString refusal;
    // Every matching cell written (a Breakable given new variants counts
    // even where a byte stays the same), and the levels that held them.
    int cellCount = 0;
    QList<int> levels;

    bool ok() const { return refusal.isEmpty(); }
    int levelCount() const { return int(levels.size()); }
};

// Replaces every match in place, or changes nothing and says why. Breakable
// variants with TVariantRule::Random come from one generator seeded with
// seed, in the order of the matches. A replaced P1 source cell forgets the
// level's marker as the pencil does; a cell that becomes the P1 source takes
// the marker from its old cell, which becomes Background, so each level may
// have only one such cell in the scope.
TCellReplaceResult replaceCells(TAdventure &adventure, const TCellScope &scope, const TCellPattern &pattern,
                                const TCellReplacement &replacement, quint32 seed);
