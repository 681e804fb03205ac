// SPDX-License-Identifier: MIT
#pragma once
// Turns fuzzer input into an adventure record. A full record's worth of bytes
// is taken as it is; shorter input patches a sample adventure, four bytes a
// patch (a 24-bit offset and a value), so small inputs reach every field.
#include "adventure.h"
#include "sampleadventure.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

inline void recordFromInput(const uint8_t *data, size_t size, TAdventure &adventure)
{
    if (size >= size_t(AdventureRecordSize)) {
        std::memcpy(&adventure, data, size_t(AdventureRecordSize));
        return;
    }
    makeSampleAdventure(adventure);
    auto *bytes = reinterpret_cast<uint8_t *>(&adventure);
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const uint32_t offset = (uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16)
                                % uint32_t(AdventureRecordSize);
        bytes[offset] = data[i + 3];
    }
}
