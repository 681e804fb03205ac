// SPDX-License-Identifier: MIT
#pragma once
// A dock panel never narrower than its title bar needs: the title whole
// beside the float and close buttons. The window narrows its panels before
// its client area, down to their least width, so that width must hold the
// title (a longer one in another language, a larger font).
class QDockWidget;

void keepTitleWhole(QDockWidget *dock);
