// SPDX-License-Identifier: MIT
#pragma once
// The fill: a click replaces the region of like cells around the clicked one.
#include "gridtool.h"

class TFillTool : public TGridTool {
public:
    QString stepName() const override { return TGridTool::tr("Fill"); }
    CellDraws press(TLevel &level, const TToolInput &input) override;
    CellDraws move(TLevel &, const TToolInput &) override { return {}; }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
};
