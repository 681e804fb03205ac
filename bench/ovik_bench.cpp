// SPDX-License-Identifier: MIT
#include "support/windowdriver.h"
#include "adventurediff.h"
#include "cellblock.h"
#include "cellcodes.h"
#include "cellsearch.h"
#include "levelsettingsbatch.h"
#include "cellselection.h"
#include "findreplacecontroller.h"
#include "findreplacedialog.h"
#include "compareview.h"
#include "adventurejson.h"
#include "filewriter.h"
// Speed of the editor's main operations, each beside the floor it is judged
// against. Run: build/bench/ovik_bench (needs no display).
#include "adventurefile.h"
#include "adventureops.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "gridzoom.h"
#include "labeledcontrol.h"
#include "levelchart.h"
#include "levelstats.h"
#include "levelspanel.h"
#include "ovikmain.h"
#include "overviewchart.h"
#include "overviewdock.h"
#include "adventuredocument.h"
#include "radiogroup.h"
#include "recoverykeeper.h"
#include "sampleadventure.h"
#include "savechecks.h"
#include "toolcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>
#include <QToolButton>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <thread>
#include "adventuredocument.h"
#include "sampleadventure.h"
#include "scriptdocument.h"
#include "scriptengine.h"

#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<TAdventure> sample()
{
    auto adventure = std::make_unique<TAdventure>();
    makeSampleAdventure(*adventure);
    // Every level in use, with varied cells, so each shown level differs from the last.
    adventure->LastLevelIndex = 99;
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*adventure, n);
        level = levelAt(*adventure, (n - 1) % 3 + 1);
        level.LevelType = quint8(n % 2);
        for (int c = 1; c <= 30; ++c)
            for (int r = 1; r <= 30; ++r)
                cellAt(level, c, r).Code = quint8((c * n + r) % 20);
    }
    return adventure;
}

QString sampleFile()
{
    static const QString path = [] {
        const QString file = workDir().filePath("bench.zdv");
        SaveAdventureFile(file, *sample());
        return file;
    }();
    return path;
}

TOvikMain &window()
{
    static TOvikMain *main = [] {
        // The window's file dialogs watch the folder they start in: a quiet
        // one, so that files coming and going elsewhere cost the presses nothing.
        static QTemporaryDir quiet;
        const QString was = QDir::currentPath();
        QDir::setCurrent(quiet.path());
        auto *w = new TOvikMain;
        QDir::setCurrent(was);
        w->show();
        w->BtnNewClick();
        const auto record = sample();
        w->document()->replaceRecord(*record, QByteArray(), DiskState(), shownHeader(*record),
                                     shownLevel(levelAt(*record, 1)));
        control<QTabWidget>(w, "PageControl")->setCurrentIndex(2);
        return w;
    }();
    return *main;
}

void BM_LoadAdventureFile(benchmark::State &state)
{
    auto adventure = std::make_unique<TAdventure>();
    const QString path = sampleFile();
    for (auto _ : state) {
        const FileResult result = LoadAdventureFile(path, *adventure);
        benchmark::DoNotOptimize(result.ok);
    }
}
BENCHMARK(BM_LoadAdventureFile);

void BM_Floor_PlainRead(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(sampleFile());
    std::vector<char> buffer(AdventureRecordSize);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}
BENCHMARK(BM_Floor_PlainRead);

void BM_ShowLevel(benchmark::State &state)
{
    TOvikMain &w = window();
    int n = 0;
    for (auto _ : state) {
        w.ShowLevel(quint8(n + 1));
        n = (n + 1) % LevelCount;
    }
}
BENCHMARK(BM_ShowLevel);

void BM_RedrawGrid(benchmark::State &state)
{
    auto adventure = sample();
    QImage picture = emptyGridPicture();
    int n = 1;
    for (auto _ : state) {
        RedrawGrid(picture, levelAt(*adventure, n));
        n = n % LevelCount + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawGrid);

// The grid drawn at a zoom for ratio 1: the area of the grid's place at the
// design size (481 x 481 shown pixels, what a zoom step repaints), and, with
// the second argument 1, the whole picture at that zoom. 184% is between the
// steps, as Fit chooses it on a 1,600 x 1,000 screen.
void BM_ZoomedGridRedraw(benchmark::State &state)
{
    auto adventure = sample();
    QImage picture = emptyGridPicture();
    RedrawGrid(picture, levelAt(*adventure, 1));
    const int zoom = int(state.range(0));
    const QRect area = state.range(1) ? QRect(QPoint(0, 0), shownPictureSize(zoom)) : QRect(0, 0, 481, 481);
    for (auto _ : state) {
        QImage shown = zoomedGridArea(picture, zoom, 1.0, area);
        benchmark::DoNotOptimize(shown.bits());
    }
}
BENCHMARK(BM_ZoomedGridRedraw)
    ->Unit(benchmark::kMicrosecond)
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({800, 0})
    ->Args({200, 1})
    ->Args({800, 1})
    ->Args({184, 0})
    ->Args({184, 1});

// A zoom step in the window, from the step below to the zoom given and
// back, timed per step: the step and the event loop's pass after it, which
// lays out the scrolled grid and paints it.
void BM_ZoomStepInTheWindow(benchmark::State &state)
{
    TOvikMain &w = window();
    const int zoom = int(state.range(0));
    const int below = zoomStepOut(zoom);
    bool up = true;
    QApplication::processEvents();
    for (auto _ : state) {
        w.setGridZoom(up ? zoom : below);
        QApplication::processEvents();
        up = !up;
    }
    w.setGridZoom(100);
    QApplication::processEvents();
}
BENCHMARK(BM_ZoomStepInTheWindow)->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(200)->Arg(800);

void BM_Floor_FillImage(benchmark::State &state)
{
    QImage picture = emptyGridPicture();
    quint32 color = 0xFF000000;
    for (auto _ : state) {
        picture.fill(color++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_FillImage);

void stroke(benchmark::State &state, bool brush)
{
    TOvikMain &w = window();
    (brush ? control<QToolButton>(w, "BtnBrush") : control<QToolButton>(w, "BtnPencil"))->setChecked(true);
    control<TRadioGroup>(w, "RGDrawCube")->setItemIndex(1); // Breakable: the costliest item (random variants)
    int i = 0;
    for (auto _ : state) {
        const QPointF pos(16 * (i % 30) + 8, 16 * ((i / 30) % 30) + 8);
        QMouseEvent event(QEvent::MouseMove, pos, w.gridImage()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.gridImage(), &event);
        ++i;
    }
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
}

void BM_PencilStroke(benchmark::State &state) { stroke(state, false); }
BENCHMARK(BM_PencilStroke);
void BM_BrushStroke(benchmark::State &state) { stroke(state, true); }
BENCHMARK(BM_BrushStroke);

void gridMouse(TOvikMain &w, QEvent::Type type, int col, int row)
{
    const QPointF pos(16 * (col - 1) + 8, 16 * (row - 1) + 8);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w.gridImage()->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w.gridImage(), &event);
}

// One brush drag whose 100 blocks cover all 900 cells: one undo step.
void brushDragOverTheWholeGrid(TOvikMain &w, int item)
{
    control<QToolButton>(w, "BtnBrush")->setChecked(true);
    control<TRadioGroup>(w, "RGDrawCube")->setItemIndex(item);
    gridMouse(w, QEvent::MouseButtonPress, 2, 2);
    for (int i = 1; i < 100; ++i)
        gridMouse(w, QEvent::MouseMove, 2 + 3 * (i % 10), 2 + 3 * (i / 10));
    gridMouse(w, QEvent::MouseButtonRelease, 29, 29);
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
}

void BM_HistoryPushBrushDrag900Cells(benchmark::State &state)
{
    TOvikMain &w = window();
    QUndoStack *history = w.document()->undoStack();
    int item = 0;
    for (auto _ : state) {
        brushDragOverTheWholeGrid(w, item);
        item = 2 - item; // Solid, then Background: every drag changes every cell
        state.PauseTiming();
        history->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryPushBrushDrag900Cells)->Unit(benchmark::kMicrosecond);

void undoRedo(benchmark::State &state, QUndoStack *history)
{
    for (auto _ : state) {
        history->undo();
        history->redo();
    }
    history->clear();
}

void BM_HistoryUndoRedoBrushDrag(benchmark::State &state)
{
    TOvikMain &w = window();
    w.document()->undoStack()->clear();
    brushDragOverTheWholeGrid(w, 0);
    brushDragOverTheWholeGrid(w, 2);
    undoRedo(state, w.document()->undoStack());
}
BENCHMARK(BM_HistoryUndoRedoBrushDrag)->Unit(benchmark::kMicrosecond);

void BM_HistoryUndoRedoClearGrid(benchmark::State &state)
{
    TOvikMain &w = window();
    w.document()->undoStack()->clear();
    brushDragOverTheWholeGrid(w, 0);
    // The step Clear grid pushes once its question is answered Yes.
    const int level = w.document()->levelOnShow();
    w.document()->edit({levelRange(level)}, TStep{QStringLiteral("Clear grid"), {level, TRecordPart::Grid}, {}, {}, {}},
                       [level](TAdventure &record) { clearGrid(levelAt(record, level)); });
    undoRedo(state, w.document()->undoStack());
}
BENCHMARK(BM_HistoryUndoRedoClearGrid)->Unit(benchmark::kMicrosecond);

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// 10,000 separate pencil presses, each its own step; the history keeps the
// newest 1,000. Reports what the process holds after them.
void BM_HistoryMemory10000Strokes(benchmark::State &state)
{
    TOvikMain &w = window();
    QUndoStack *history = w.document()->undoStack();
    history->clear();
    const long before = residentKilobytes();
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        control<QToolButton>(w, "BtnPencil")->setChecked(true);
        for (int i = 0; i < 10000; ++i) {
            items->setItemIndex((i + i / 900) % 2 ? 0 : 2);
            gridMouse(w, QEvent::MouseButtonPress, 1 + i % 30, 1 + i / 30 % 30);
            gridMouse(w, QEvent::MouseButtonRelease, 1 + i % 30, 1 + i / 30 % 30);
        }
    }
    const long after = residentKilobytes();
    state.counters["steps_kept"] = double(history->count());
    state.counters["resident_MB"] = double(after) / 1024.0;
    state.counters["resident_growth_MB"] = double(after - before) / 1024.0;
    history->clear();
}
BENCHMARK(BM_HistoryMemory10000Strokes)->Unit(benchmark::kMillisecond)->Iterations(1);

void releaseAt(TOvikMain &w, int col, int row, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(16 * (col - 1) + 8, 16 * (row - 1) + 8);
    QMouseEvent event(QEvent::MouseButtonRelease, pos, w.gridImage()->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                      modifiers);
    QApplication::sendEvent(w.gridImage(), &event);
}

// One pointer move of a line drag: the shape, the preview and its repaint.
void BM_LinePreviewMove(benchmark::State &state)
{
    TOvikMain &w = window();
    control<QToolButton>(w, "BtnLine")->setChecked(true);
    control<TRadioGroup>(w, "RGDrawCube")->setItemIndex(0);
    gridMouse(w, QEvent::MouseButtonPress, 1, 1);
    int i = 0;
    for (auto _ : state) {
        gridMouse(w, QEvent::MouseMove, 1 + i % 30, 1 + (i * 7) % 30);
        if (state.range(0))
            QApplication::processEvents();
        ++i;
    }
    control<QToolButton>(w, "BtnPencil")->setChecked(true); // ends the drag
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_LinePreviewMove)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// The same pencil stroke and line drag at a zoom (Arg, in per cent), the
// pointer on each cell's centre as shown there, and the event loop's pass
// after each move (the repaint of what changed, where the loop paints).
QPointF shownCentre(TOvikMain &w, int col, int row) { return QRectF(w.gridImage()->shownCell(QPoint(col, row))).center(); }

void zoomedMouse(TOvikMain &w, QEvent::Type type, int col, int row, Qt::MouseButtons held)
{
    const QPointF pos = shownCentre(w, col, row);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w.gridImage()->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w.gridImage(), &event);
}

void BM_PencilStrokeAtZoom(benchmark::State &state)
{
    TOvikMain &w = window();
    w.setGridZoom(int(state.range(0)));
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    control<TRadioGroup>(w, "RGDrawCube")->setItemIndex(1);
    QApplication::processEvents();
    zoomedMouse(w, QEvent::MouseButtonPress, 1, 1, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        zoomedMouse(w, QEvent::MouseMove, 1 + i % 30, 1 + (i / 30) % 30, Qt::LeftButton);
        QApplication::processEvents();
        ++i;
    }
    zoomedMouse(w, QEvent::MouseButtonRelease, 1 + i % 30, 1 + (i / 30) % 30, Qt::NoButton);
    w.setGridZoom(100);
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_PencilStrokeAtZoom)->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(400);

void BM_LinePreviewMoveAtZoom(benchmark::State &state)
{
    TOvikMain &w = window();
    w.setGridZoom(int(state.range(0)));
    control<QToolButton>(w, "BtnLine")->setChecked(true);
    control<TRadioGroup>(w, "RGDrawCube")->setItemIndex(0);
    QApplication::processEvents();
    zoomedMouse(w, QEvent::MouseButtonPress, 1, 1, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        if (state.range(1)) {
            // As a hand drags: one cell on at a time, to and fro along the rows.
            const int row = i / 30 % 30;
            const int col = row % 2 ? 29 - i % 30 : i % 30;
            zoomedMouse(w, QEvent::MouseMove, 1 + col, 1 + row, Qt::LeftButton);
        } else {
            zoomedMouse(w, QEvent::MouseMove, 1 + i % 30, 1 + (i * 7) % 30, Qt::LeftButton);
        }
        QApplication::processEvents();
        ++i;
    }
    control<QToolButton>(w, "BtnPencil")->setChecked(true); // ends the drag
    w.setGridZoom(100);
    w.document()->undoStack()->clear();
}
// The second argument: 0 the end jumps across the grid at every move, 1 it
// moves one cell.
BENCHMARK(BM_LinePreviewMoveAtZoom)
    ->Unit(benchmark::kMicrosecond)
    ->Args({100, 0})
    ->Args({400, 0})
    ->Args({100, 1})
    ->Args({400, 1})
    ->Args({184, 1});

// Fill of the whole grid, record and picture, every time over all 900 cells.
void BM_FillWholeGrid(benchmark::State &state)
{
    TOvikMain &w = window();
    control<QToolButton>(w, "BtnFill")->setChecked(true);
    const int shown = w.document()->levelOnShow();
    w.document()->edit({levelRange(shown)}, TStep{QStringLiteral("Clear"), {shown, TRecordPart::Grid}, {}, {}, {}},
                       [shown](TAdventure &record) {
                           for (auto &column : levelAt(record, shown).Grid)
                               for (TCell &cell : column)
                                   cell.Code = ccClear;
                       });
    int item = 0;
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        items->setItemIndex(item);
        gridMouse(w, QEvent::MouseButtonPress, 15, 15);
        gridMouse(w, QEvent::MouseButtonRelease, 15, 15);
        item = 3 - item; // Solid, then Clear
    }
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_FillWholeGrid)->Unit(benchmark::kMicrosecond);

void BM_FilledRectangle30x30(benchmark::State &state)
{
    TOvikMain &w = window();
    control<QToolButton>(w, "BtnRect")->setChecked(true);
    int item = 0;
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        items->setItemIndex(item);
        gridMouse(w, QEvent::MouseButtonPress, 1, 1);
        gridMouse(w, QEvent::MouseMove, 30, 30);
        releaseAt(w, 30, 30, Qt::ShiftModifier);
        item = 2 - item;
    }
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_FilledRectangle30x30)->Unit(benchmark::kMicrosecond);

void BM_LevelsPanelBuild100(benchmark::State &state)
{
    auto adventure = sample();
    TLevelsPanel panel;
    for (auto _ : state) {
        panel.showLevels(*adventure, 100);
        state.PauseTiming();
        panel.showLevels(*adventure, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelsPanelBuild100)->Unit(benchmark::kMillisecond);

// A pencil press and the panel following it (its refresh waits for the event loop).
void BM_LevelsPanelRefreshAfterStroke(benchmark::State &state)
{
    TOvikMain &w = window();
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    QApplication::processEvents();
    int i = 0;
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        items->setItemIndex(i % 2 ? 0 : 2);
        gridMouse(w, QEvent::MouseButtonPress, 1 + i % 30, 1 + i / 30 % 30);
        QApplication::processEvents();
        ++i;
    }
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_LevelsPanelRefreshAfterStroke)->Unit(benchmark::kMicrosecond);

// Level 1 to place 100 and back by undo, record and window; Arg 1 also lets
// the panel draw the 100 moved levels again.
void BM_MoveLevelFirstToLastWithUndo(benchmark::State &state)
{
    TOvikMain &w = window();
    control<TLblEdit>(w, "EditNoOfLevels")->setText(QStringLiteral("100"));
    control<TLblComboBox>(w, "CBLevel")->setCurrentIndex(0);
    w.CBLevelChange();
    QApplication::processEvents();
    // Found once, outside the timing.
    QAction *undo = action(w, "Undo1");
    for (auto _ : state) {
        w.moveLevelTo(1, 100);
        undo->trigger();
        if (state.range(0))
            QApplication::processEvents();
    }
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_MoveLevelFirstToLastWithUndo)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// What writing a recovery copy costs the window's thread (the file itself
// is written by a thread of its own).
void BM_RecoveryCopyOnTheWindowThread(benchmark::State &state)
{
    TOvikMain &w = window();
    TRecoveryKeeper keeper(w.document(), &w, workDir().filePath("recovery"));
    w.setModified(true);
    for (auto _ : state) {
        keeper.writeCopy();
        state.PauseTiming();
        keeper.flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecoveryCopyOnTheWindowThread)->Unit(benchmark::kMicrosecond);

// Parts of a level, each with the picture and the levels panel following:
// Arg 0 moves a 29 x 29 selection (the largest that can move by a cell) one
// cell right or left; Arg 1 pastes a 30 x 30 block (900 cells); Arg 2 turns
// the 30 x 30 selection a quarter; Arg 3 pastes the 900 cells from text
// another program put on the clipboard.
void BM_CellBlocks(benchmark::State &state)
{
    TOvikMain &w = window();
    TCellSelection *selection = w.cellSelection();
    control<QToolButton>(w, "BtnSelect")->setChecked(true);
    selection->selectAll();
    selection->copy();
    const QString copied = QApplication::clipboard()->text();
    if (state.range(0) == 0) {
        selection->clear();
        gridMouse(w, QEvent::MouseButtonPress, 1, 1);
        gridMouse(w, QEvent::MouseMove, 29, 29);
        gridMouse(w, QEvent::MouseButtonRelease, 29, 29);
    }
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            selection->moveBy(QPoint(i % 2 ? -1 : 1, 0));
            break;
        case 1:
        case 3:
            // The grid flipped first, so that every paste writes cells; for
            // Arg 3 the block comes as another editor puts it on the
            // clipboard, read from its text.
            state.PauseTiming();
            selection->flip(Qt::Horizontal);
            QApplication::processEvents();
            if (state.range(0) == 3)
                QApplication::clipboard()->setText(copied + QLatin1Char(' '));
            state.ResumeTiming();
            selection->paste();
            break;
        default:
            selection->rotate();
            break;
        }
        QApplication::processEvents();
        ++i;
    }
    selection->clear();
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_CellBlocks)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// Reading 900 cells from the text another editor put on the clipboard, alone.
void BM_CellBlockFromText(benchmark::State &state)
{
    const TCellBlock block = copyCells(levelAt(*sample(), 1), gridArea());
    const QByteArray text = cellBlockToJson(block).toJson(state.range(0) ? QJsonDocument::Compact : QJsonDocument::Indented);
    TCellBlock read;
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(cellBlockFromJsonText(text, read, &error));
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_CellBlockFromText)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_SaveAdventureFile(benchmark::State &state)
{
    auto adventure = sample();
    const QString path = workDir().filePath("save.zdv");
    for (auto _ : state) {
        const FileResult result = SaveAdventureFile(path, *adventure);
        benchmark::DoNotOptimize(result.ok);
    }
}
BENCHMARK(BM_SaveAdventureFile);

// A save while the backups folder holds the backups of other files' saves
// that were cut short (each left by a writer ended half way, as after a
// crash the user answered "Later"): a save passes over them by their names.
void BM_SaveWithForeignBackups(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray backups = QFile::encodeName(dir.filePath("backups"));
    const QByteArray fresh = QByteArray(reinterpret_cast<const char *>(sample().get()), AdventureRecordSize);
    for (int i = 0; i < state.range(0); ++i) {
        // A file with two names is written in place, with a backup first.
        const QByteArray other = QFile::encodeName(dir.filePath(QStringLiteral("other%1.zdv").arg(i)));
        QFile file(QFile::decodeName(other));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(AdventureRecordSize, 'a')) != AdventureRecordSize)
            return state.SkipWithError("cannot write the other files");
        file.close();
        if (::link(other.constData(), (other + ".link").constData()) != 0)
            return state.SkipWithError("cannot give the other files a second name");
        const pid_t child = ::fork();
        if (child == 0) {
            filewritertesting::stageReached = [](WriteStage stage) {
                if (stage == WriteStage::InPlaceHalfWritten)
                    ::_exit(0);
            };
            WriteOptions options;
            options.backupFolder = backups;
            writeFileSafely(other, fresh, options);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    if (QDir(QFile::decodeName(backups)).entryList(QDir::Files | QDir::Hidden).size() != state.range(0))
        return state.SkipWithError("the backups were not left");
    auto adventure = sample();
    const QByteArray path = QFile::encodeName(dir.filePath("save.zdv"));
    WriteOptions options;
    options.backupFolder = backups;
    for (auto _ : state) {
        const FileResult result = SaveAdventureFile(path, *adventure, options);
        benchmark::DoNotOptimize(result.ok);
    }
    state.counters["backups"] = double(state.range(0));
}
BENCHMARK(BM_SaveWithForeignBackups)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(100);

void BM_Floor_WriteAndRename(benchmark::State &state)
{
    auto adventure = sample();
    const QByteArray path = QFile::encodeName(workDir().filePath("plain.zdv"));
    const QByteArray temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, adventure.get(), AdventureRecordSize));
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
}
BENCHMARK(BM_Floor_WriteAndRename);

// The same with the flush to disk that a safe save makes before it replaces the old file.
void BM_Floor_WriteSyncAndRename(benchmark::State &state)
{
    auto adventure = sample();
    const QByteArray path = QFile::encodeName(workDir().filePath("synced.zdv"));
    const QByteArray temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, adventure.get(), AdventureRecordSize));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
}
BENCHMARK(BM_Floor_WriteSyncAndRename);

// The timed writer: another program replaces the file at a random moment
// while a save that looked at the file first runs. A change it makes after
// the look is lost when the save still replaces the file without a word;
// the save looks again just before its rename, so only a change that falls
// between that last look and the rename is lost. Also the length of that
// stretch (from the last look's start to the rename's end).
qint64 checkStartedNs = 0;
qint64 renamedNs = 0;
void timeStages(WriteStage stage)
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    if (stage == WriteStage::TemporaryWritten)
        checkStartedNs = now;
    else if (stage == WriteStage::Replaced)
        renamedNs = now;
}

void BM_OutsideChangeRace(benchmark::State &state)
{
    auto ours = sample();
    setShortStringBytes(ours->Author, "Ours");
    auto theirs = sample();
    setShortStringBytes(theirs->Author, "Theirs");
    const QByteArray path = QFile::encodeName(workDir().filePath("race.zdv"));
    const QByteArray theirTemporary = path + ".theirs";
    const QByteArray oursBytes(reinterpret_cast<const char *>(ours.get()), AdventureRecordSize);
    const QByteArray theirBytes(reinterpret_cast<const char *>(theirs.get()), AdventureRecordSize);
    const auto clock = [] { return std::chrono::steady_clock::now(); };
    int runs = 0, lost = 0, refused = 0;
    std::vector<double> windows;
    std::mt19937 random(7);
    filewritertesting::stageReached = timeStages;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            writeFileSafely(path, QByteArray(AdventureRecordSize, 'x'));
            // Theirs is ready beside the file; only its rename is timed.
            writeFileSafely(theirTemporary, theirBytes);
            WriteOptions options;
            options.expected = readDiskState(path);
            const auto looked = clock();
            const int delayUs = std::uniform_int_distribution<int>(0, 1500)(random);
            std::atomic<bool> renamedAfterLook{false};
            std::thread writer([&] {
                std::this_thread::sleep_until(looked + std::chrono::microseconds(delayUs));
                renamedAfterLook = true;
                ::rename(theirTemporary.constData(), path.constData());
            });
            const FileResult result = writeFileSafely(path, oursBytes, options);
            writer.join();
            ++runs;
            refused += result.changedElsewhere;
            QFile file(QFile::decodeName(path));
            file.open(QIODevice::ReadOnly);
            if (result.ok && renamedAfterLook && file.readAll() == oursBytes)
                ++lost;
            if (result.ok && renamedNs > checkStartedNs)
                windows.push_back(double(renamedNs - checkStartedNs) / 1000.0);
        }
    }
    filewritertesting::stageReached = nullptr;
    std::sort(windows.begin(), windows.end());
    state.counters["runs"] = runs;
    state.counters["lost"] = lost;
    state.counters["asked_again"] = refused;
    state.counters["window_median_us"] = windows.empty() ? 0 : windows[windows.size() / 2];
}
BENCHMARK(BM_OutsideChangeRace)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ToolCheck1000Files(benchmark::State &state)
{
    const QString folder = workDir().filePath("pack");
    QDir().mkpath(folder);
    QStringList arguments{"ovik-tool", "check"};
    auto adventure = sample();
    for (int i = 0; i < 1000; ++i) {
        const QString file = QStringLiteral("%1/%2.zdv").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        SaveAdventureFile(file, *adventure);
        arguments << file;
    }
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        benchmark::DoNotOptimize(runTool(arguments, {o, e}));
    }
    state.counters["files_per_second"] =
        benchmark::Counter(double(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToolCheck1000Files)->Unit(benchmark::kMillisecond);

// Strict JSON reading: a normal export, and hostile documents of the same
// 4 MB limit that nest as deeply as the parser allows, or hold one huge
// object of distinct keys.
QByteArray hostileNestedArrays()
{
    QByteArray text = "[";
    const QByteArray unit = QByteArray(1000, '[') + QByteArray(1000, ']');
    while (text.size() + unit.size() + 2 < JsonInputLimit)
        text += unit + ',';
    text += "0]";
    return text;
}

QByteArray hostileManyKeys()
{
    QByteArray text = "{";
    for (int i = 0; text.size() + 24 < JsonInputLimit; ++i)
        text += "\"k" + QByteArray::number(i) + "\":0,";
    text += "\"end\":0}";
    return text;
}

// The worst shapes the bounds still let through: containers as deep and
// as many as allowed, values as many as allowed, one text filling 4 MB.
QByteArray hostileWithinBounds(int kind)
{
    if (kind == 3) {
        QByteArray text = "[";
        for (int i = 0; i < 9990 / 15; ++i)
            text += (i ? "," : "") + QByteArray(15, '[') + QByteArray(15, ']');
        return text + "]";
    }
    if (kind == 4) {
        QByteArray text = "[";
        for (int group = 0; group < 24; ++group) {
            text += group ? ",[" : "[";
            for (int i = 0; i < 4000; ++i)
                text += i ? ",12345678" : "12345678";
            text += "]";
        }
        return text + "]";
    }
    return "[\"" + QByteArray(JsonInputLimit - 8, 'a') + "\"]";
}

void BM_JsonImport(benchmark::State &state)
{
    const auto sample = std::make_unique<TAdventure>();
    makeSampleAdventure(*sample);
    const int kind = int(state.range(0));
    const QByteArray text = kind == 0   ? adventureToJson(*sample).toJson(QJsonDocument::Indented)
                            : kind == 1 ? hostileNestedArrays()
                            : kind == 2 ? hostileManyKeys()
                                        : hostileWithinBounds(kind);
    auto record = std::make_unique<TAdventure>();
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(adventureFromJsonText(text, *record, &error));
    }
    const char *const labels[] = {"normal export", "4 MB nested arrays", "4 MB of keys", "9,990 lists 15 deep",
                                  "96,000 numbers", "one 4 MB text"};
    state.SetLabel(labels[kind]);
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_JsonImport)->Unit(benchmark::kMillisecond)->DenseRange(0, 5);

// Two whole adventures that differ everywhere the editor writes: every
// level's title, settings and half its cells.
std::unique_ptr<TAdventure> everywhereChanged(const TAdventure &from)
{
    auto changed = std::make_unique<TAdventure>(from);
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*changed, n);
        setShortStringBytes(level.Title, "Changed " + QByteArray::number(n));
        level.StartSpeed = quint8(level.StartSpeed + 1);
        for (int col = 1; col <= GridColumns; col += 2)
            for (int row = 1; row <= GridRows; ++row)
                cellAt(level, col, row).Code = quint8(cellAt(level, col, row).Code % 18 + 1);
    }
    return changed;
}

void BM_DiffWholeAdventures(benchmark::State &state)
{
    auto a = sample();
    auto b = everywhereChanged(*a);
    TDiffOptions options;
    options.everyCell = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(adventureDifferences(*a, *b, options).size());
    state.SetLabel(options.everyCell ? "every cell listed" : "cells summarised");
}
BENCHMARK(BM_DiffWholeAdventures)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_MergeThreeWay(benchmark::State &state)
{
    auto base = sample();
    auto ours = everywhereChanged(*base);
    // Theirs changes the other half of the cells of every level.
    auto theirs = std::make_unique<TAdventure>(*base);
    for (int n = 1; n <= LevelCount; ++n)
        for (int col = 2; col <= GridColumns; col += 2)
            for (int row = 1; row <= GridRows; ++row)
                cellAt(levelAt(*theirs, n), col, row).Code = ccSolid;
    auto merged = std::make_unique<TAdventure>();
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeAdventures(*base, *ours, *theirs, *merged).conflicts.size());
}
BENCHMARK(BM_MergeThreeWay)->Unit(benchmark::kMicrosecond);

// Find and replace across an adventure on the record alone: every level of
// the sample holds about 45 Breakable cells among 20 codes.
void BM_FindCells100Levels(benchmark::State &state)
{
    auto adventure = sample();
    const TCellPattern breakable{ccBreakable, std::nullopt};
    int found = 0;
    for (auto _ : state) {
        found = findCells(*adventure, allLevelsScope(LevelCount), breakable).cellCount();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " cells found");
}
BENCHMARK(BM_FindCells100Levels)->Unit(benchmark::kMicrosecond);

// Arg 0: Breakable becomes Solid; 1: Breakable gets random variants.
void BM_ReplaceAll100Levels(benchmark::State &state)
{
    const auto before = sample();
    auto adventure = std::make_unique<TAdventure>(*before);
    const TCellPattern breakable{ccBreakable, std::nullopt};
    const TCellReplacement replacement = state.range(0) == 0 ? TCellReplacement{ccSolid, TVariantRule::Keep, 1}
                                                             : TCellReplacement{ccBreakable, TVariantRule::Random, 1};
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *adventure = *before;
        state.ResumeTiming();
        replaced = replaceCells(*adventure, allLevelsScope(LevelCount), breakable, replacement, 42).cellCount;
        benchmark::DoNotOptimize(replaced);
    }
    state.SetLabel(std::to_string(replaced) + (state.range(0) == 0 ? " cells to Solid" : " cells, random variants"));
}
BENCHMARK(BM_ReplaceAll100Levels)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// Find and Replace all over the 100 levels in the real window, each with the
// grid's marks or picture and the levels panel following (its refresh at the
// next pass of the event loop inside the time). Arg 0: Find, Breakable and
// Solid in turn, so that every Find changes the panel's counts; 1: Replace
// all, Breakable to Solid (undone untimed); 2: the undo of that replace (the
// replace untimed).
void BM_FindReplaceInTheWindow(benchmark::State &state)
{
    TOvikMain &w = window();
    control<TLblEdit>(w, "EditNoOfLevels")->setText(QStringLiteral("100"));
    control<TLblComboBox>(w, "CBLevel")->setCurrentIndex(0);
    w.CBLevelChange();
    w.FindReplaceCells1Click();
    TFindReplaceController *findReplace = w.findReplace();
    TFindReplaceDialog *dialog = findReplace->dialog();
    dialog->CBScope->setCurrentIndex(TFindReplaceDialog::AllLevelsScope);
    dialog->CBReplaceItem->setCurrentText(QStringLiteral("Solid"));
    const int breakable = dialog->CBFindItem->findText(QStringLiteral("Breakable"));
    const int solid = dialog->CBFindItem->findText(QStringLiteral("Solid"));
    dialog->CBFindItem->setCurrentIndex(breakable);
    w.document()->undoStack()->clear();
    QApplication::processEvents();
    int i = 0;
    // Found once, outside the timing.
    QAction *undo = action(w, "Undo1");
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            dialog->CBFindItem->setCurrentIndex(i % 2 ? solid : breakable);
            findReplace->find();
            QApplication::processEvents();
            break;
        case 1:
            findReplace->replaceAll();
            QApplication::processEvents();
            state.PauseTiming();
            undo->trigger();
            QApplication::processEvents();
            state.ResumeTiming();
            break;
        default:
            state.PauseTiming();
            findReplace->replaceAll();
            QApplication::processEvents();
            state.ResumeTiming();
            undo->trigger();
            QApplication::processEvents();
            break;
        }
        ++i;
    }
    state.SetLabel(dialog->LblFindResult->text().toStdString());
    findReplace->close();
    w.document()->undoStack()->clear();
}
BENCHMARK(BM_FindReplaceInTheWindow)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Arg(2);

void BM_LevelSettings100Levels(benchmark::State &state)
{
    auto adventure = sample();
    QList<int> levels;
    for (int n = 1; n <= LevelCount; ++n)
        levels << n;
    TLevelSettingsChange change;
    change.levelType = LevelTypeBonus;
    change.linesToFinish = 40;
    change.secondsToFinish = 90;
    change.startSpeed = 2;
    change.endSpeed = 12;
    change.incSpeedLines = 25;
    change.nextElements = 3;
    change.speciality = 1;
    change.letterAppearance = 2;
    change.elements = std::array<bool, ElementCount>{true, true, true, true, true, true, true};
    change.letters = std::array<bool, LetterItemCount>{true, false, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(applyLevelSettings(*adventure, levels, change).size());
    state.SetLabel("every setting of 100 levels");
}
BENCHMARK(BM_LevelSettings100Levels)->Unit(benchmark::kMicrosecond);
// Level > Change selected levels for all 100 levels, through the window's
// document (one step, the level on show shown again); Arg 1 also lets the
// levels panel follow at the next pass of the event loop.
TLevelSettingsChange settingsFor100(int turn)
{
    TLevelSettingsChange change;
    change.startSpeed = 2 + turn % 2;
    change.endSpeed = 12;
    change.nextElements = 3;
    change.incSpeedLines = 25 + turn % 2;
    change.elements = std::array<bool, ElementCount>{true, true, true, true, true, true, turn % 2 == 0};
    return change;
}

QList<int> allLevelNumbers()
{
    QList<int> levels;
    for (int n = 1; n <= LevelCount; ++n)
        levels << n;
    return levels;
}

void BM_ChangeSettings100LevelsInWindow(benchmark::State &state)
{
    TOvikMain &w = window();
    control<TLblEdit>(w, "EditNoOfLevels")->setText(QStringLiteral("100"));
    QApplication::processEvents();
    const QList<int> levels = allLevelNumbers();
    int turn = 0;
    for (auto _ : state) {
        w.document()->changeLevelSettings(levels, settingsFor100(turn++), QStringLiteral("Change 100 levels"));
        if (state.range(0))
            QApplication::processEvents();
    }
    w.document()->undoStack()->clear();
    state.SetLabel(state.range(0) ? "with the panel following" : "document and step");
}
BENCHMARK(BM_ChangeSettings100LevelsInWindow)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_UndoChangeSettings100LevelsInWindow(benchmark::State &state)
{
    TOvikMain &w = window();
    control<TLblEdit>(w, "EditNoOfLevels")->setText(QStringLiteral("100"));
    QApplication::processEvents();
    const QList<int> levels = allLevelNumbers();
    int turn = 0;
    // Found once, outside the timing.
    QAction *undo = action(w, "Undo1");
    for (auto _ : state) {
        state.PauseTiming();
        w.document()->changeLevelSettings(levels, settingsFor100(turn++), QStringLiteral("Change 100 levels"));
        QApplication::processEvents();
        state.ResumeTiming();
        undo->trigger();
        if (state.range(0))
            QApplication::processEvents();
    }
    w.document()->undoStack()->clear();
    state.SetLabel(state.range(0) ? "with the panel following" : "record, step and level on show");
}
BENCHMARK(BM_UndoChangeSettings100LevelsInWindow)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// The adventure overview: every level's figures and a chart of one of them.
void BM_OverviewTableAndChart100(benchmark::State &state)
{
    const auto adventure = sample();
    const bool table = state.range(0) != 2, chart = state.range(0) != 1;
    const QList<TLevelStats> fixed = adventureStats(*adventure);
    for (auto _ : state) {
        const QList<TLevelStats> rows = table ? adventureStats(*adventure) : fixed;
        if (chart)
            benchmark::DoNotOptimize(levelChart(statSeries(rows, StatColumn::Breakable, 37)).constBits());
        benchmark::DoNotOptimize(rows.constData());
    }
    state.SetLabel(table && chart ? "table and chart" : table ? "table" : "chart");
}
BENCHMARK(BM_OverviewTableAndChart100)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Arg(2);

// The model's share of following one stroke: the stroked level's row again,
// then the charted column and its far-out marks.
void BM_OverviewFollowOneStroke(benchmark::State &state)
{
    auto adventure = sample();
    QList<TLevelStats> rows = adventureStats(*adventure);
    int turn = 0;
    for (auto _ : state) {
        TLevel &level = levelAt(*adventure, 37);
        cellAt(level, 5, 5).Code = (turn++ % 2) ? ccBreakable : ccSolid;
        rows[36] = levelStats(level, 37);
        if (state.range(0) == 1)
            benchmark::DoNotOptimize(statSeries(rows, StatColumn::Breakable, 37).farOut.constData());
        benchmark::DoNotOptimize(rows.constData());
    }
    state.SetLabel(state.range(0) == 1 ? "row, series and far-out marks" : "row");
}
BENCHMARK(BM_OverviewFollowOneStroke)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// A pencil press in the window and everything that follows it, the levels
// panel's refresh and the repaint included: Arg 0 with the overview hidden,
// Arg 1 with it open, charting Clear (which every press changes) or, Arg 2,
// Start speed (which no press changes).
// Counts the paint events a widget receives, to show what a press repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) : m_watched(watched) { watched->installEventFilter(this); }
    ~PaintCounter() override { m_watched->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget *m_watched;
};

void BM_OverviewDockFollowsAPress(benchmark::State &state)
{
    TOvikMain &w = window();
    auto *overview = w.findChild<QAction *>(QStringLiteral("ViewOverview1"));
    auto *column = w.findChild<QComboBox *>(QStringLiteral("CBOverviewColumn"));
    column->setCurrentIndex(column->findText(state.range(0) == 2 ? QStringLiteral("Start speed") : QStringLiteral("Clear")));
    if (overview->isChecked() != (state.range(0) != 0))
        overview->trigger();
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    QApplication::processEvents();
    PaintCounter chart(w.findChild<QWidget *>(QStringLiteral("OverviewChart")));
    PaintCounter table(w.findChild<QAbstractItemView *>(QStringLiteral("OverviewTable"))->viewport());
    int i = 0;
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        items->setItemIndex((i + i / 900) % 2 ? 0 : 3); // every press changes a cell
        gridMouse(w, QEvent::MouseButtonPress, 1 + i % 30, 1 + i / 30 % 30);
        gridMouse(w, QEvent::MouseButtonRelease, 1 + i % 30, 1 + i / 30 % 30);
        QApplication::processEvents();
        ++i;
    }
    state.counters["chart paints"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
    state.counters["table paints"] = benchmark::Counter(table.paints, benchmark::Counter::kAvgIterations);
    if (overview->isChecked())
        overview->trigger();
    w.document()->undoStack()->clear();
    state.SetLabel(state.range(0) == 0 ? "overview hidden" : state.range(0) == 1 ? "open, charting Clear" : "open, charting Start speed");
}
BENCHMARK(BM_OverviewDockFollowsAPress)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Arg(2);

// The dock's own share of following a stroke, timed alone: the press is made,
// and the window painted, with the dock deaf to the document; then the dock
// catches up with the stroked level and paints what it would ask the event
// loop to paint: the stroked level's row, and the chart when its figure
// changed. Each is painted on its own, so this counts two flushes of the
// window where the event loop makes one. Arg as above.
void BM_OverviewDockFollowsAStroke(benchmark::State &state)
{
    TOvikMain &w = window();
    auto *overview = w.findChild<QAction *>(QStringLiteral("ViewOverview1"));
    auto *column = w.findChild<QComboBox *>(QStringLiteral("CBOverviewColumn"));
    auto *controller = w.findChild<TOverviewController *>();
    auto *chart = w.findChild<TOverviewChart *>(QStringLiteral("OverviewChart"));
    auto *view = w.findChild<QTableView *>(QStringLiteral("OverviewTable"));
    QWidget *table = view->viewport();
    column->setCurrentIndex(column->findText(state.range(0) == 2 ? QStringLiteral("Start speed") : QStringLiteral("Clear")));
    if (!overview->isChecked())
        overview->trigger();
    control<QToolButton>(w, "BtnPencil")->setChecked(true);
    QApplication::processEvents();
    QObject::disconnect(w.document(), &TAdventureDocument::recordChanged, controller, nullptr);
    const int level = w.document()->levelOnShow();
    // With the counts in sight, so that the cells a stroke changes are painted.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data().toInt() == level)
            view->scrollTo(view->model()->index(row, int(StatColumn::Clear)));
    QApplication::processEvents();
    // The cells the table's model reports changed, as the view would update them.
    QRect changedCells;
    const QMetaObject::Connection reported = QObject::connect(
        view->model(), &QAbstractItemModel::dataChanged, view,
        [&](const QModelIndex &first, const QModelIndex &last) {
            changedCells |= view->visualRect(first) | view->visualRect(last);
        });
    PaintCounter chartPaints(chart), tablePaints(table);
    int i = 0;
    // Found once, outside the timing.
    TRadioGroup *items = control<TRadioGroup>(w, "RGDrawCube");
    for (auto _ : state) {
        state.PauseTiming();
        items->setItemIndex((i + i / 900) % 2 ? 0 : 3); // every press changes a cell
        gridMouse(w, QEvent::MouseButtonPress, 1 + i % 30, 1 + i / 30 % 30);
        gridMouse(w, QEvent::MouseButtonRelease, 1 + i % 30, 1 + i / 30 % 30);
        QApplication::processEvents();
        const auto charted = chart->series().values;
        ++i;
        changedCells = QRect();
        state.ResumeTiming();
        controller->follow({level});
        if (chart->series().values != charted)
            chart->repaint();
        if (!changedCells.isEmpty())
            table->repaint(changedCells);
    }
    QObject::disconnect(reported);
    QObject::connect(w.document(), &TAdventureDocument::recordChanged, controller,
                     [controller](const QVector<int> &levels, bool) { controller->follow(levels); });
    overview->trigger();
    w.document()->undoStack()->clear();
    state.counters["chart paints"] = benchmark::Counter(chartPaints.paints, benchmark::Counter::kAvgIterations);
    state.counters["table paints"] = benchmark::Counter(tablePaints.paints, benchmark::Counter::kAvgIterations);
    state.SetLabel(state.range(0) == 2 ? "charting Start speed" : "charting Clear");
}
BENCHMARK(BM_OverviewDockFollowsAStroke)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2);
// The sample with every level changed: a few settings, a run of cells and
// an element, so that every part has lines and outlines to show.
std::unique_ptr<TAdventure> otherSample()
{
    auto other = sample();
    setShortStringBytes(other->Author, "Someone else");
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*other, n);
        level.StartSpeed = quint8(n % 10);
        level.LinesToFinish += n;
        level.Elements[n % ElementCount] ^= 1;
        for (int c = 1; c <= 1 + n % 15; ++c)
            cellAt(level, c, 1 + n % 30).Code = quint8((cellAt(level, c, 1 + n % 30).Code + 1) % 20);
    }
    return other;
}

// A new compare view on two whole adventures, shown and painted.
void BM_CompareViewOpen(benchmark::State &state)
{
    TOvikMain &w = window();
    const auto other = otherSample();
    for (auto _ : state) {
        TCompareView *view = w.compareWith(*other, QStringLiteral("other"));
        QApplication::processEvents();
        state.PauseTiming();
        delete view;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompareViewOpen)->Unit(benchmark::kMillisecond);

// Another level in an open compare view: counts kept, lines, outlines, two
// pictures and their repaint.
void BM_CompareViewNextLevel(benchmark::State &state)
{
    TOvikMain &w = window();
    const auto other = otherSample();
    TCompareView &view = *w.compareWith(*other, QStringLiteral("other"));
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        view.showLevel(n + 1);
        if (state.range(0))
            QApplication::processEvents();
        n = (n + 1) % LevelCount;
    }
    state.SetLabel(state.range(0) ? "with the repaint" : "the view's work alone");
}
BENCHMARK(BM_CompareViewNextLevel)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

} // namespace


// A script as one action over a full adventure: all 90,000 cells read and
// 900 written, the run applied to the document as one step.
void BM_ScriptReadAllWrite900(benchmark::State &state)
{
    TAdventureDocument document;
    TAdventure full;
    makeSampleAdventure(full);
    full.LastLevelIndex = LevelCount - 1;
    document.edit({ByteRange{0, AdventureRecordSize}}, TStep{}, [&](TAdventure &record) { record = full; });
    TScriptEngine engine;
    const TScriptRun load = engine.runScript(QStringLiteral(R"(
        var flip = 0;
        ovik.registerAction({ id: "Sweep", text: "Sweep", run: function () {
            var count = 0;
            ovik.adventure.levels.forEach(function (level) {
                for (var c = 1; c <= 30; ++c)
                    for (var r = 1; r <= 30; ++r)
                        if (level.cell(c, r).item === "Solid") ++count;
            });
            flip = 1 - flip;
            for (var n = 1; n <= 100; ++n)
                for (var i = 1; i <= 9; ++i)
                    ovik.adventure.level(n).setCell(i + 5, 10, flip ? "Wine" : "Genie");
        }});)"), QStringLiteral("bench.js"), nullptr);
    if (!load.ok)
        state.SkipWithError(qPrintable(load.error));
    for (auto _ : state) {
        const TScriptRun run = engine.runAction(QStringLiteral("Sweep"), &document.record());
        if (!run.ok || !applyScriptRun(document, run, QStringLiteral("Sweep")))
            state.SkipWithError("the run failed");
    }
}
BENCHMARK(BM_ScriptReadAllWrite900)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
