// SPDX-License-Identifier: MIT
#pragma once
// The editor's combo boxes as assistive technology sees them: named by their
// accessible name, their value the item on show. (Qt's own combo box on this
// platform gives its current item as its name, so a box without a label
// beside it, such as the one in the " Next el. : " group, had none.)

// Once per program: Qt asks this for the interface of a TComboBox.
void installComboAccessibility();
