// SPDX-License-Identifier: MIT
#pragma once
// The settings of many levels changed at once: each setting is either left
// alone or given one value for every chosen level. Values are held to what
// the Level settings, Elements and Letters tabs can store, and a change with
// any value out of reach changes nothing.
#include "adventure.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

constexpr int LevelTypeNormal = 0;
constexpr int LevelTypeBonus = 1;
constexpr int SpeedLast = 16;       // "Start speed" and "End speed" list 0..16
constexpr int NextElementsLast = 5; // "Next el." lists 0..5
constexpr int AmountLast = 3;       // "None", "Low", "Medium", "High"

struct TLevelSettingsChange {
    std::optional<int> levelType; // LevelTypeNormal or LevelTypeBonus
    std::optional<qint32> linesToFinish;
    std::optional<qint32> secondsToFinish;
    std::optional<int> startSpeed;
    std::optional<int> endSpeed;
    std::optional<qint32> incSpeedLines;
    std::optional<int> nextElements;
    std::optional<int> speciality;
    std::optional<int> letterAppearance;
    // Element N (1..18) at [N - 1].
    std::optional<std::array<bool, ElementCount>> elements;
    // The twelve letters of the Letters tab, letter N (1..12) at [N - 1].
    // All twelve on also sets the two letters without a box, none clears
    // them, as the tab's "Select all" and "Deselect all" do; any other set
    // leaves those two as they are.
    std::optional<std::array<bool, LetterItemCount>> letters;

    bool isEmpty() const;
};

// Why the change cannot be made to these levels (1..100, at least one), or
// empty.
QString levelSettingsProblem(const TLevelSettingsChange &change, const QList<int> &levels);

// Writes the set fields of change into each level and answers empty, or
// changes nothing and answers why.
QString applyLevelSettings(TAdventure &adventure, const QList<int> &levels, const TLevelSettingsChange &change);
