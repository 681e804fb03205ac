// SPDX-License-Identifier: MIT
#pragma once
// A small adventure for finding and replacing cells and changing settings,
// written out cell by cell: four levels in use and a fifth beyond them, each
// cell's variant its column plus its row unless listed otherwise.
#include "testadventures.h"

struct FixtureCell {
    int level, col, row, code, variant;
};

// Codes: 2 Breakable, 3 Solid, 14 Genie, 19 P1 source, 200 a foreign code.
inline const FixtureCell FixtureCells[] = {
    {1, 1, 1, 3, 2},   {1, 2, 3, 2, 5},   {1, 10, 3, 2, 17}, {1, 3, 20, 2, 9}, {1, 29, 30, 2, 1},
    {1, 4, 4, 19, 8},  {1, 5, 5, 14, 42},
    {2, 2, 3, 2, 5},   {2, 3, 3, 2, 9},   {2, 30, 30, 200, 77}, {2, 6, 6, 19, 12}, {2, 7, 7, 19, 14},
    {3, 1, 30, 14, 31}, {3, 30, 1, 14, 31},
    {4, 15, 15, 2, 18},
    {5, 1, 1, 2, 3},
};

inline std::unique_ptr<TAdventure> cellFixture()
{
    auto adventure = randomAdventure(2929);
    adventure->LastLevelIndex = 3;
    for (int n = 1; n <= 5; ++n) {
        TLevel &level = levelAt(*adventure, n);
        level.P1Source = {0, 0};
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row)
                level.Grid[col - 1][row - 1] = {4, quint8(col + row)};
    }
    for (const FixtureCell &c : FixtureCells)
        levelAt(*adventure, c.level).Grid[c.col - 1][c.row - 1] = {quint8(c.code), quint8(c.variant)};
    levelAt(*adventure, 1).P1Source = {4, 4};
    levelAt(*adventure, 2).P1Source = {6, 6};
    return adventure;
}

// Where two records first differ, for a failure message; -1 when equal.
inline qsizetype firstDifference(const TAdventure &a, const TAdventure &b)
{
    const QByteArray x = recordBytes(a), y = recordBytes(b);
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i])
            return i;
    return -1;
}

inline QByteArray differenceText(const TAdventure &actual, const TAdventure &expected)
{
    const qsizetype at = firstDifference(actual, expected);
    if (at < 0)
        return "equal";
    const qsizetype inLevels = at - 116;
    const QByteArray where = inLevels >= 0 && inLevels < 100 * 1892
                                 ? "level " + QByteArray::number(inLevels / 1892 + 1) + " byte "
                                       + QByteArray::number(inLevels % 1892)
                                 : "record byte " + QByteArray::number(at);
    return "first difference at " + where + ": got " + QByteArray::number(quint8(recordBytes(actual)[at]))
           + ", expected " + QByteArray::number(quint8(recordBytes(expected)[at]));
}
