// SPDX-License-Identifier: MIT
#pragma once
// A base adventure and two sides changed from it, written byte by byte at
// literal offsets: level n starts at 116 + 1,892 (n - 1), its cell (col, row)
// at 56 + 2 ((col - 1) 30 + row - 1); the high scores start at 189,316.
//
// Both sides change the author, level 2's start speed, level 3's cell
// (12,7) and level 4's element 5, each differently (the conflicts); only
// ours renames level 5; only theirs changes level 1 (end speed, cells (1,1)
// and (2,1)) and the first high score.
#include "testadventures.h"

#include <functional>

namespace comparefixture {

constexpr int levelOffset(int n) { return 116 + 1892 * (n - 1); }
constexpr int cellOffset(int n, int col, int row) { return levelOffset(n) + 56 + 2 * ((col - 1) * 30 + (row - 1)); }
inline void poke(TAdventure &adventure, int offset, quint8 value) { reinterpret_cast<quint8 *>(&adventure)[offset] = value; }
inline void setCell(TAdventure &adventure, int level, int col, int row, quint8 code, quint8 variant)
{
    poke(adventure, cellOffset(level, col, row), code);
    poke(adventure, cellOffset(level, col, row) + 1, variant);
}
inline void setText(TAdventure &adventure, int offset, const QByteArray &text)
{
    poke(adventure, offset, quint8(text.size()));
    for (int i = 0; i < text.size(); ++i)
        poke(adventure, offset + 1 + i, quint8(text[i]));
}

// 5 levels named L1 to L5 (level 3 "Caves"), speeds 5 to 10, one next
// element, 50 lines to finish, elements 1 to 4 on, every cell Clear (4) but
// level 3's (12,7), Breakable (2) variant 5. Passes every check of Save.
inline std::unique_ptr<TAdventure> base()
{
    auto adventure = zeroAdventure();
    TAdventure &a = *adventure;
    setText(a, 0, "Test adventure");
    setText(a, 31, "Ann");
    poke(a, 113, 4);
    for (int n = 1; n <= 100; ++n) {
        setText(a, levelOffset(n), "L" + QByteArray::number(n));
        poke(a, levelOffset(n) + 35, 5);
        poke(a, levelOffset(n) + 36, 10);
        poke(a, levelOffset(n) + 37, 1);
        poke(a, levelOffset(n) + 44, 50);
        for (int element = 0; element < 4; ++element)
            poke(a, levelOffset(n) + 1856 + element, 1);
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row)
                setCell(a, n, col, row, 4, 0);
    }
    setText(a, levelOffset(3), "Caves");
    setCell(a, 3, 12, 7, 2, 5);
    return adventure;
}

using Change = std::function<void(TAdventure &)>;

// What ours alone changes, and ours' side of each conflict.
inline void oursOnly(TAdventure &a) { setText(a, levelOffset(5), "Ours5"); }
inline void oursConflicts(TAdventure &a)
{
    setText(a, 31, "Bea");
    poke(a, levelOffset(2) + 35, 7);
    setCell(a, 3, 12, 7, 3, 0); // Solid
    poke(a, levelOffset(4) + 1856 + 4, 1);
}
inline void theirsOnly(TAdventure &a)
{
    poke(a, levelOffset(1) + 36, 9);
    setCell(a, 1, 1, 1, 3, 0);
    setCell(a, 1, 2, 1, 3, 0);
    setText(a, 189316, "Zed");
    poke(a, 189316 + 32, 100);
}
inline void theirsConflicts(TAdventure &a)
{
    setText(a, 31, "Cid");
    poke(a, levelOffset(2) + 35, 8);
    setCell(a, 3, 12, 7, 7, 0); // Net
    poke(a, levelOffset(4) + 1856 + 4, 2);
}

inline std::unique_ptr<TAdventure> changed(std::initializer_list<Change> changes)
{
    auto adventure = base();
    for (const Change &change : changes)
        change(*adventure);
    return adventure;
}
inline std::unique_ptr<TAdventure> ours() { return changed({oursOnly, oursConflicts}); }
inline std::unique_ptr<TAdventure> theirs() { return changed({theirsOnly, theirsConflicts}); }

} // namespace comparefixture
