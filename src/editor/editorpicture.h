// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the toolbar, the drawing tools and the menus.
#include <QIcon>

// A 16 x 16 picture and its 32 x 32 twin for screens of pixel ratio 2 (not
// the small one smoothed to twice its size). Neither file is opened until
// the picture is first drawn: Qt's own reading of a picture file looks up
// its format at once, which made a tenth of the window's start-up.
QIcon editorPicture(const char *name);
