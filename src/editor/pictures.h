// SPDX-License-Identifier: MIT
#pragma once
// Pictures drawn for the tabs: the falling elements, the letter items and the
// legend swatches.
#include "cellcodes.h"
#include <QPixmap>

// Element 1..18 as its squares.
QPixmap elementPicture(int element);
// Letter item 1..12, 32 x 32.
QImage letterPicture(int letter);
// A legend swatch: black outline, hatches over the given background.
QPixmap swatchPicture(const QSize &size, const TCellLook &look, const QColor &background);
