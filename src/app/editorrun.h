// SPDX-License-Identifier: MIT
#pragma once
// The editor's run for a read command line, from the first window to the
// exit status: shared by the ovik program and the programs that stand in
// for it in tests.
#include <functional>

class TOvikMain;
struct TEditorCommandLine;

// Runs the event loop of the QApplication already made. whenStarted, if
// given, runs once the window is up and any compare or merge has started.
// A merge ends with 0 only when its file holds a settled result.
int runEditor(const TEditorCommandLine &commandLine, const std::function<void(TOvikMain &)> &whenStarted = {});
