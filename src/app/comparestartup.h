// SPDX-License-Identifier: MIT
#pragma once
// ovik --compare A B and ovik --merge BASE OURS THEIRS -o OUT, once the
// window is up.
#include <QByteArrayList>

class TOvikMain;

// Opens a in the window and shows it beside b. False, with the reason on
// standard error and in an error box, when b cannot be read (a's errors are
// shown as Open shows them).
bool startCompare(TOvikMain &window, const QByteArray &a, const QByteArray &b);

// Merges the three files into the window, bound to out, and shows the
// conflicts to settle. False, with the reason on standard error (and in an
// error box unless unattended), when a file cannot be read.
// OVIK_MERGE_AUTO=ours or theirs (for scripts and tests) settles every
// conflict on that side, saves and closes the view at once; any other value
// is refused.
bool startMerge(TOvikMain &window, const QByteArrayList &files, const QByteArray &out);
