// SPDX-License-Identifier: MIT
#pragma once
// Where a key acts. The single keys of drawing (the tool letters, the item
// digits, X, Y, Z and Del) are the window's only while the focus is on a
// drawing place: the grid, the Draw list or a button. Anywhere else (a text
// box, a combo box such as the level selector, a spin box, the levels panel)
// the focused control takes them as typing.
class QKeyEvent;
class QWidget;

bool isDrawingPlace(const QWidget *focus);
// A key that types a character, or Del, held with neither Ctrl, Alt nor Meta.
bool isSingleKey(const QKeyEvent &key);
