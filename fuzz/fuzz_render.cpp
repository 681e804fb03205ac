// SPDX-License-Identifier: MIT
// Drawing every level of any record, markers anywhere included.
#include "fuzzinput.h"
#include "gridpicture.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto adventure = std::make_unique<TAdventure>();
    recordFromInput(data, size, *adventure);
    // Static, so each redraw starts on what the previous level or input left, not on an empty
    // picture.
    static QImage picture = emptyGridPicture();
    for (const TLevel &level : adventure->Levels) {
        RedrawGrid(picture, level);
        if (picture.size() != QSize(GridPictureSize, GridPictureSize))
            __builtin_trap();
    }
    const TLevel &first = adventure->Levels[0];
    // Column and row are passed as the record holds them, unchecked here, so DrawCell itself must
    // cope with positions off the grid.
    DrawCell(picture, first.SecondMarker.Col, first.SecondMarker.Row, CellLook(first.Grid[0][0].Code));
    return 0;
}
