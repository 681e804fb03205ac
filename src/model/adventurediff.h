// SPDX-License-Identifier: MIT
#pragma once
// Differences between two adventures by meaning, and a three-way merge, over
// one walk of the record's fields: every byte belongs to exactly one field
// (a text, a setting, a cell with its variant, a flag, a marker, a high
// score, a reserved byte), so "no difference" means equal byte for byte.
#include "adventure.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <optional>

struct TDifference {
    enum class Scope { Header, Level, HighScore, End };
    Scope scope = Scope::Header;
    int number = 0; // the level or high score (from 1); 0 for the header and the end
    QString field; // "title", "cell (12,7)", "element 4", ...; "cells" for a summary
    QString before;
    QString after;
    int count = 0; // a summary's number of changed cells
    // The bytes of the record the field holds (a summary: the whole grid),
    // so that one side's value can be taken into the other.
    int offset = 0;
    int size = 0;
    QString base; // a conflict's value in the common base
    // "level 3: start speed 5 -> 7"
    QString line() const;
    // "level 3", "header", "high score 2", "end"
    QString place() const;
};

struct TDiffOptions {
    std::optional<int> level; // only this level (1 to 100)
    bool everyCell = false; // never summarise a level's changed cells
};

// More changed cells than this in one level are summarised as one line.
constexpr int CellLinesLimit = 20;

// Header, then the levels in order, then the high scores, then the
// reserved bytes at the end.
QList<TDifference> adventureDifferences(const TAdventure &before, const TAdventure &after,
                                        const TDiffOptions &options = TDiffOptions());
// How many fields differ in each part, every changed cell counted: what a
// view lists before it is asked for any part's lines.
struct TDifferenceCounts {
    int header = 0;
    int levels[LevelCount] = {}; // level n at n - 1
    int highScores = 0;
    int end = 0;
    int total() const;
};
TDifferenceCounts differenceCounts(const TAdventure &before, const TAdventure &after);

QStringList differenceLines(const QList<TDifference> &differences);
QJsonArray differencesToJson(const QList<TDifference> &differences);
// At most limit lines, then "and N more".
QStringList shortDifferenceLines(const QList<TDifference> &differences, int limit);

// Each field is taken from whichever side changed it from base; a field
// changed differently on both sides is a conflict and keeps ours.
struct TMergeResult {
    QList<TDifference> conflicts; // before: ours, after: theirs
    QStringList conflictLines() const; // "conflict: level 3: cell (12,7) ours Solid, theirs Net"
};
TMergeResult mergeAdventures(const TAdventure &base, const TAdventure &ours, const TAdventure &theirs,
                             TAdventure &merged);
