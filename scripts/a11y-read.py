#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the running editor's accessibility tree through AT-SPI, as a screen
# reader does, and checks it against the opened sample (its JSON export is
# the first argument). Prints what it found; exits 1 on any problem.
import json
import subprocess
import sys
import time

import pyatspi

# Each cell code's words, as the editor says them.
CAPTIONS = {
    1: "Background", 2: "Breakable", 3: "Solid", 4: "Clear", 5: "Carrot", 6: "Tablet", 7: "Net",
    8: "Repair kit", 9: "Antivirus", 10: "Finish", 11: "Laser beam", 12: "Magnif. glass", 13: "Wine",
    14: "Genie", 15: "Destroy kit", 16: "Self-destr. virus", 19: "P1 source",
}
MARKS = "0-b#.ABCDEFGHIJKLyq@"
TABS = ["Adventure", "Level settings", "Logical scheme", "Elements", "Letters"]

problems = []


def problem(text):
    problems.append(text)
    print("PROBLEM: " + text)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(150):
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and "Zindra Adventure Level Editor" in (window.name or ""):
                    return app, window
        time.sleep(0.2)
    return None, None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def switch_to(tab_list, index):
    tab = tab_list.getChildAtIndex(index)
    try:
        tab_list.querySelection().selectChild(index)
    except NotImplementedError:
        tab.queryAction().doAction(0)
    time.sleep(0.5)


def expected_cells(sample):
    level = sample["levels"][0]
    cells = {}
    for row, (marks, variants) in enumerate(zip(level["grid"], level["variants"]), start=1):
        for col in range(1, 31):
            code = MARKS.index(marks[col - 1])
            name = "column %d, row %d: %s" % (col, row, CAPTIONS.get(code, "Code %d" % code))
            if code == 2:
                name += ", variant %d" % int(variants[2 * (col - 1):2 * col], 16)
            cells[(row, col)] = name
    p1 = level["p1Source"]
    if p1[0]:
        cells[(p1[1], p1[0])] += " (P1 source marker)"
    return cells


def main():
    sample = json.load(open(sys.argv[1]))
    app, window = find_window()
    if window is None:
        print("PROBLEM: no editor window on the accessibility bus")
        return 1
    print("window: %r (%s) of %r" % (window.name, window.getRoleName(), app.name))

    tab_lists = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and n.childCount >= 5]
    if not tab_lists:
        problem("no list of five tabs")
        return 1
    tab_list = tab_lists[0]
    # The tab bar's scroll buttons are no tabs.
    names = [tab.name.strip() for tab in tab_list if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    print("tabs: %s" % ", ".join(names))
    if names != TABS:
        problem("tabs are %r" % names)

    grid = None
    for index in range(5):
        switch_to(tab_list, index)
        named = 0
        for node in walk(window):
            states = node.getState()
            if not (showing(node) and states.contains(pyatspi.STATE_FOCUSABLE)):
                continue
            if node.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PAGE_TAB):
                continue
            if not (node.name or "").strip():
                problem("tab %s: a %s has no name" % (TABS[index], node.getRoleName()))
            else:
                named += 1
            if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Level grid":
                grid = node
        print("tab %s: %d controls, each with a name" % (TABS[index], named))

    if grid is None:
        problem("no table named Level grid")
        return 1
    table = grid.queryTable()
    print("grid: a table of %d rows and %d columns" % (table.nRows, table.nColumns))
    if (table.nRows, table.nColumns) != (30, 30):
        problem("the grid is %d x %d" % (table.nRows, table.nColumns))
    cells = expected_cells(sample)
    checked = 0
    for (row, col), name in sorted(cells.items()):
        if row not in (1, 2, 15, 26, 30) and col not in (1, 15):
            continue
        found = table.getAccessibleAt(row - 1, col - 1).name
        checked += 1
        if found != name:
            problem("cell (%d, %d) says %r, the file holds %r" % (col, row, found, name))
    print("grid: %d cell names match the sample's cells, e.g. %r" % (checked, cells[(26, 7)]))

    switch_to(tab_list, TABS.index("Logical scheme"))
    # No window manager runs under Xvfb: the window gets the keyboard as
    # one would give it, then the grid takes the focus as a screen reader
    # asks for it.
    subprocess.run(["xdotool", "search", "--name", "Zindra Adventure Level Editor", "windowfocus", "--sync"],
                   check=False, timeout=10)
    time.sleep(0.5)
    grid.queryComponent().grabFocus()
    time.sleep(0.5)
    print("grid states: %s" % ", ".join(pyatspi.stateToString(s) for s in grid.getState().getStates()))

    def focused_cell():
        for row in range(3):
            for col in range(3):
                if table.getAccessibleAt(row, col).getState().contains(pyatspi.STATE_FOCUSED):
                    return (col + 1, row + 1)
        return None

    before = focused_cell()
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    time.sleep(0.5)
    after = focused_cell()
    print("focused cell: %s, after the Down key %s" % (before, after))
    if before != (1, 1) or after != (1, 2):
        problem("the focused cell went from %s to %s, not from (1, 1) to (1, 2)" % (before, after))

    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
