// SPDX-License-Identifier: MIT
#pragma once
// Adventures built in code for tests.
#include "adventure.h"
#include "adventureops.h"
#include <QByteArray>
#include <QRandomGenerator>
#include <memory>

inline std::unique_ptr<TAdventure> zeroAdventure()
{
    auto adventure = std::make_unique<TAdventure>();
    std::memset(adventure.get(), 0, sizeof(TAdventure));
    return adventure;
}

// Every byte random: reserved bytes, padding, codes outside the known ones.
inline std::unique_ptr<TAdventure> randomAdventure(quint32 seed)
{
    auto adventure = zeroAdventure();
    QRandomGenerator generator(seed);
    auto *bytes = reinterpret_cast<quint32 *>(adventure.get());
    generator.fillRange(bytes, sizeof(TAdventure) / sizeof(quint32) - 1);
    reinterpret_cast<char *>(adventure.get())[sizeof(TAdventure) - 1] = char(seed);
    return adventure;
}

// An adventure of count levels that passes every save check; the bytes the
// editor never writes hold a recognisable pattern.
inline std::unique_ptr<TAdventure> validAdventure(int count)
{
    auto adventure = randomAdventure(4242);
    resetHeaderToNew(*adventure);
    setShortStringBytes(adventure->Title, "Test adventure");
    setShortStringBytes(adventure->Author, "Tester");
    setShortStringBytes(adventure->AuthorMail, "tester@example.org");
    adventure->LastLevelIndex = quint8(count - 1);
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*adventure, n);
        resetLevelToNew(level);
        setShortStringBytes(level.Title, QByteArray("Level ") + QByteArray::number(n));
        setElements(level, ElementSet::Classic);
    }
    return adventure;
}

inline QByteArray recordBytes(const TAdventure &adventure)
{
    return QByteArray(reinterpret_cast<const char *>(&adventure), sizeof(TAdventure));
}
