// SPDX-License-Identifier: MIT
#pragma once
// The random variants Breakable cells are drawn with: uniform over 1..18 from
// a seed (the time of day in the editor), so a test can fix the seed.
#include <QtGlobal>
#include <random>

constexpr int BreakableVariantFirst = 1;
constexpr int BreakableVariantLast = 18;

class VariantSource {
public:
    explicit VariantSource(quint32 seed) : generator(seed) {}
    quint8 next() { return quint8(distribution(generator)); }

private:
    std::mt19937 generator;
    std::uniform_int_distribution<int> distribution{BreakableVariantFirst, BreakableVariantLast};
};
