// SPDX-License-Identifier: MIT
#pragma once
// A window showing a level with a small block of cells, and helpers to read
// and drive its grid, for the tests of parts of a level.
#include "cellcodes.h"
#include "gridmouse.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QClipboard>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

// Level 1: Clear everywhere but a 3 x 2 block at columns 3..5, rows 2..3
// whose six cells all differ (so that a flip or turn shows), a Breakable
// variant among them, and the P1 source marker at (10, 10). Level 2 plain.
inline std::unique_ptr<TAdventure> blockAdventure()
{
    auto adventure = validAdventure(2);
    TLevel &level = levelAt(*adventure, 1);
    for (auto &column : level.Grid)
        for (TCell &cell : column)
            cell = {ccClear, 0};
    cellAt(level, 3, 2) = {ccSolid, 0};
    cellAt(level, 4, 2) = {ccBreakable, 5};
    cellAt(level, 5, 2) = {ccBackground, 0};
    cellAt(level, 3, 3) = {ccCarrot, 0};
    cellAt(level, 4, 3) = {ccWine, 0};
    cellAt(level, 5, 3) = {ccNet, 0};
    cellAt(level, 10, 10) = {ccP1Source, 0};
    level.P1Source = {10, 10};
    level.SecondMarker = {0, 0};
    return adventure;
}

// The window on the Logical scheme tab of blockAdventure() with the Select
// tool, a fresh history, and the keys reaching it.
inline std::unique_ptr<TOvikMain> blockWindow(const QTemporaryDir &dir)
{
    auto window = shownWindow();
    openCrafted(*window, dir.filePath("block.zdv"), *blockAdventure());
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    control<QToolButton>(window, "BtnSelect")->click();
    window->document()->undoStack()->clear();
    // Keys reach the window's shortcuts only while it is the active one.
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    return window;
}

inline void dragSelect(TOvikMain &w, QPoint from, QPoint to)
{
    press(w, cellCentre(from.x(), from.y()));
    dragTo(w, cellCentre(to.x(), to.y()));
    release(w, cellCentre(to.x(), to.y()));
}

inline void clickCell(TOvikMain &w, QPoint cell, Qt::MouseButton button = Qt::LeftButton)
{
    press(w, cellCentre(cell.x(), cell.y()), button);
    release(w, cellCentre(cell.x(), cell.y()), button);
}

// The pointer moves over the grid with no button held.
inline void pointAt(TOvikMain &w, QPoint cell) { dragTo(w, cellCentre(cell.x(), cell.y()), Qt::NoButton); }

inline QRect selected(TOvikMain &w) { return control<TGridImage>(w, "GridImage")->selection(); }

inline QUndoStack *history(TOvikMain &w) { return w.document()->undoStack(); }

// Codes and variants of a row of cells, as "code/variant".
inline QStringList row(const TOvikMain &w, int row, int fromCol, int toCol)
{
    QStringList cells;
    for (int col = fromCol; col <= toCol; ++col) {
        const TCell &cell = cellAt(w.currentLevelRecord(), col, row);
        cells << QStringLiteral("%1/%2").arg(cell.Code).arg(cell.Variant);
    }
    return cells;
}

inline void putOnClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}
