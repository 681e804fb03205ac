// SPDX-License-Identifier: MIT
// The grid at every zoom: the shown pixel -> cell mapping on both sides of
// cell borders, the steps, the picture drawn for a zoom and a device pixel
// ratio (literal colours at chosen device pixels), and the window: keys,
// menu, Ctrl+wheel, tools at 200% and 50%, the scroll area, the status bar
// and the zoom kept with the window.
#include "gridimage.h"
#include "gridmouse.h"
#include "gridpicture.h"
#include "gridzoom.h"
#include "editorpicture.h"
#include "windowfixture.h"
#include "windowmemory.h"

#include <QAccessible>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QIcon>
#include <QPainter>
#include <QWheelEvent>

class TestGridZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void cellUnderShownPoint_data();
    void cellUnderShownPoint();
    void steps_data();
    void steps();
    void fitChoosesTheLargestStepThatFits_data();
    void fitChoosesTheLargestStepThatFits();
    void actualSizeIsThePicture();
    void zoomedPixels_data();
    void zoomedPixels();
    void ratioTwoDrawsEveryDevicePixel();

    void keysAndMenuStepTheZoom();
    void pencilAtEveryZoom_data();
    void pencilAtEveryZoom();
    void shownPictureAtTwoHundred();
    void ctrlWheelKeepsTheCellUnderThePointer();
    void backToActualSizeStandsWhereItAlwaysStood();
    void cursorScrolledIntoView();
    void accessibleCellsFollowTheZoom();
    void zoomAndOverviewKeptWithTheWindow();
    void buttonPicturesForRatioTwo();
    void paintedAsTheAreaIsDrawn_data();
    void paintedAsTheAreaIsDrawn();
    void picturesAsQtReadsTheFiles_data();
    void picturesAsQtReadsTheFiles();

private:
    std::unique_ptr<TOvikMain> gridWindow();
    QTemporaryDir m_dir;
};

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;

// Cell (1, 1) Solid red, (2, 1) Carrot (lime diagonal cross hatch), (3, 1)
// Self-destr. virus (blue cross hatch), every other cell Clear.
TLevel threeCellLevel()
{
    TLevel level{};
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            cellAt(level, col, row).Code = ccClear;
    cellAt(level, 1, 1).Code = ccSolid;
    cellAt(level, 2, 1).Code = ccCarrot;
    cellAt(level, 3, 1).Code = ccSelfDestrVirus;
    return level;
}

QImage threeCellPicture()
{
    QImage picture = emptyGridPicture();
    RedrawGrid(picture, threeCellLevel());
    return picture;
}

QString hex(QRgb rgb) { return QString::number(rgb, 16); }

} // namespace

void TestGridZoom::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestGridZoom::init()
{
    QVERIFY(m_dir.isValid());
    forgetWindow();
}

void TestGridZoom::cellUnderShownPoint_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("cell");
    // Cell widths: 8, 12, 16, 24, 32, 48, 64, 96, 128 shown pixels. Each
    // zoom: the first border (x), a middle border (y, between rows 15 and
    // 16), the far edge (column 30 | 31), and just left of the picture.
    const struct {
        int zoom;
        int pitch;
    } zooms[] = {{50, 8}, {75, 12}, {100, 16}, {150, 24}, {200, 32}, {300, 48}, {400, 64}, {600, 96}, {800, 128}};
    for (const auto &z : zooms) {
        const QByteArray at = QByteArray::number(z.zoom) + "% ";
        QTest::newRow(at + "first border, left") << z.zoom << QPoint(z.pitch - 1, 0) << QPoint(1, 1);
        QTest::newRow(at + "first border, right") << z.zoom << QPoint(z.pitch, 0) << QPoint(2, 1);
        QTest::newRow(at + "row 15 | 16, above") << z.zoom << QPoint(0, 15 * z.pitch - 1) << QPoint(1, 15);
        QTest::newRow(at + "row 15 | 16, below") << z.zoom << QPoint(0, 15 * z.pitch) << QPoint(1, 16);
        QTest::newRow(at + "last column") << z.zoom << QPoint(30 * z.pitch - 1, 30 * z.pitch - 1) << QPoint(30, 30);
        QTest::newRow(at + "last line") << z.zoom << QPoint(30 * z.pitch, 30 * z.pitch) << QPoint(31, 31);
        QTest::newRow(at + "one pixel left") << z.zoom << QPoint(-1, -1) << QPoint(1, 1);
    }
    // Written out for the steps whose cells are not a power of two.
    QTest::newRow("150% 23") << 150 << QPoint(23, 47) << QPoint(1, 2);
    QTest::newRow("150% 24") << 150 << QPoint(24, 48) << QPoint(2, 3);
    QTest::newRow("75% 359") << 75 << QPoint(359, 180) << QPoint(30, 16);
    QTest::newRow("75% 360") << 75 << QPoint(360, 179) << QPoint(31, 15);
    QTest::newRow("100% a cell left") << 100 << QPoint(-16, -15) << QPoint(0, 1);
    QTest::newRow("150% a cell left") << 150 << QPoint(-24, -23) << QPoint(0, 1);
    QTest::newRow("800% a cell left") << 800 << QPoint(-128, -127) << QPoint(0, 1);
}

void TestGridZoom::cellUnderShownPoint()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, cell);
    QCOMPARE(cellAtShownPoint(shown, zoom), cell);
}

void TestGridZoom::steps_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("side"); // the shown picture's width and height
    QTest::newRow("50") << 50 << 75 << 50 << 241;
    QTest::newRow("75") << 75 << 100 << 50 << 361;
    QTest::newRow("100") << 100 << 150 << 75 << 481;
    QTest::newRow("150") << 150 << 200 << 100 << 721;
    QTest::newRow("200") << 200 << 300 << 150 << 961;
    QTest::newRow("300") << 300 << 400 << 200 << 1441;
    QTest::newRow("400") << 400 << 600 << 300 << 1922;
    QTest::newRow("600") << 600 << 800 << 400 << 2883;
    QTest::newRow("800") << 800 << 800 << 600 << 3844;
}

void TestGridZoom::steps()
{
    QFETCH(int, zoom);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(int, side);
    QCOMPARE(zoomStepIn(zoom), in);
    QCOMPARE(zoomStepOut(zoom), out);
    QCOMPARE(shownPictureSize(zoom), QSize(side, side));
}

void TestGridZoom::fitChoosesTheLargestStepThatFits_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("zoom");
    QTest::newRow("design room") << QSize(481, 481) << 100;
    QTest::newRow("a pixel short") << QSize(481, 480) << 75;
    QTest::newRow("200% exactly") << QSize(961, 1000) << 200;
    QTest::newRow("200% a pixel short") << QSize(960, 1000) << 150;
    QTest::newRow("tiny") << QSize(100, 100) << 50;
    QTest::newRow("huge") << QSize(5000, 5000) << 800;
}

void TestGridZoom::fitChoosesTheLargestStepThatFits()
{
    QFETCH(QSize, room);
    QFETCH(int, zoom);
    QCOMPARE(fitZoom(room), zoom);
}

void TestGridZoom::actualSizeIsThePicture()
{
    // At 100% and ratio 1 the zoomed drawing is the picture, pixel for pixel.
    const QImage picture = threeCellPicture();
    const QImage shown = zoomedGridArea(picture, 100, 1.0, QRect(0, 0, 481, 481));
    QCOMPARE(shown.size(), QSize(481, 481));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    // A part of it, as a paint of a small area asks.
    const QImage part = zoomedGridArea(picture, 100, 1.0, QRect(20, 3, 30, 10));
    QCOMPARE(part, picture.copy(20, 3, 30, 10));
}

void TestGridZoom::zoomedPixels_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QRgb>("colour");
    // 200%: cells of 32 device pixels, 1-pixel lines; hatches every 16
    // pixels (diagonal where x + y or x - y is a multiple of 16, cross at
    // 8 + 16k).
    QTest::newRow("200 grid line left") << 200 << QPoint(0, 10) << Black;
    QTest::newRow("200 inside red") << 200 << QPoint(1, 1) << Red;
    QTest::newRow("200 red last") << 200 << QPoint(31, 31) << Red;
    QTest::newRow("200 line 1|2") << 200 << QPoint(32, 10) << Black;
    QTest::newRow("200 row line") << 200 << QPoint(10, 32) << Black;
    QTest::newRow("200 diagonal off") << 200 << QPoint(33, 10) << White;
    QTest::newRow("200 diagonal on") << 200 << QPoint(40, 8) << Lime;
    QTest::newRow("200 diagonal other way") << 200 << QPoint(50, 2) << Lime;
    QTest::newRow("200 cross vertical") << 200 << QPoint(72, 5) << Blue;
    QTest::newRow("200 cross beside") << 200 << QPoint(73, 5) << White;
    QTest::newRow("200 cross horizontal") << 200 << QPoint(70, 8) << Blue;
    QTest::newRow("200 cross below") << 200 << QPoint(70, 9) << White;
    QTest::newRow("200 clear cell") << 200 << QPoint(110, 10) << White;
    QTest::newRow("200 last line") << 200 << QPoint(960, 960) << Black;
    // 150%: cells of 24, hatches every 12, cross at 6 + 12k.
    QTest::newRow("150 red") << 150 << QPoint(12, 12) << Red;
    QTest::newRow("150 line 1|2") << 150 << QPoint(24, 12) << Black;
    QTest::newRow("150 diagonal on") << 150 << QPoint(36, 12) << Lime;
    QTest::newRow("150 diagonal off") << 150 << QPoint(37, 12) << White;
    QTest::newRow("150 cross on") << 150 << QPoint(54, 3) << Blue;
    QTest::newRow("150 cross off") << 150 << QPoint(55, 3) << White;
    QTest::newRow("150 cross row") << 150 << QPoint(60, 6) << Blue;
    // 800%: cells of 128, lines 4 pixels wide, hatches every 64.
    QTest::newRow("800 line first") << 800 << QPoint(128, 50) << Black;
    QTest::newRow("800 line last") << 800 << QPoint(131, 50) << Black;
    QTest::newRow("800 after line") << 800 << QPoint(132, 50) << White;
    QTest::newRow("800 diagonal on") << 800 << QPoint(132, 60) << Lime;
    QTest::newRow("800 diagonal width") << 800 << QPoint(132, 63) << Lime;
    QTest::newRow("800 diagonal past") << 800 << QPoint(132, 64) << White;
    QTest::newRow("800 red under line") << 800 << QPoint(127, 127) << Red;
    QTest::newRow("800 row line") << 800 << QPoint(60, 131) << Black;
    // 50%: cells of 8, hatches every 4, cross at 2 + 4k.
    QTest::newRow("50 red") << 50 << QPoint(4, 4) << Red;
    QTest::newRow("50 line") << 50 << QPoint(8, 4) << Black;
    QTest::newRow("50 diagonal on") << 50 << QPoint(9, 3) << Lime;
    QTest::newRow("50 diagonal off") << 50 << QPoint(10, 3) << White;
    QTest::newRow("50 cross on") << 50 << QPoint(18, 5) << Blue;
    QTest::newRow("50 cross off") << 50 << QPoint(19, 5) << White;
}

void TestGridZoom::zoomedPixels()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, device);
    QFETCH(QRgb, colour);
    const QImage shown = zoomedGridArea(threeCellPicture(), zoom, 1.0, QRect(QPoint(0, 0), shownPictureSize(zoom)));
    QCOMPARE(shown.size(), shownPictureSize(zoom));
    QCOMPARE(hex(shown.pixel(device)), hex(colour));
}

void TestGridZoom::ratioTwoDrawsEveryDevicePixel()
{
    // 100% at ratio 2 is drawn at 200%'s device pixels, not the 100%
    // picture doubled: lines one device pixel wide, hatches every 16.
    const QImage shown = zoomedGridArea(threeCellPicture(), 100, 2.0, QRect(0, 0, 481, 481));
    QCOMPARE(shown.size(), QSize(962, 962));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const struct {
        QPoint device;
        QRgb colour;
    } expected[] = {{{32, 10}, Black}, {{33, 10}, White}, {{40, 8}, Lime}, {{31, 31}, Red}, {{72, 5}, Blue},
                    {{73, 5}, White}, {{1, 1}, Red},     {{0, 0}, Black}};
    for (const auto &at : expected)
        QVERIFY2(shown.pixel(at.device) == at.colour,
                 qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                .arg(at.device.x()).arg(at.device.y()).arg(hex(shown.pixel(at.device)), hex(at.colour))));
    // An area away from the origin keeps the hatch's phase: shown pixel
    // (20, 0) is device pixel (40, 0), x + y = 40, off the diagonal.
    const QImage part = zoomedGridArea(threeCellPicture(), 100, 2.0, QRect(20, 4, 10, 10));
    QCOMPARE(part.size(), QSize(20, 20));
    QCOMPARE(hex(part.pixel(0, 0)), hex(Lime)); // device (40, 8)
    QCOMPARE(hex(part.pixel(1, 0)), hex(White));
}

std::unique_ptr<TOvikMain> TestGridZoom::gridWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath(QStringLiteral("zoom.zdv")), *validAdventure(3));
    window->PageControl->setCurrentIndex(2);
    return window;
}

void TestGridZoom::keysAndMenuStepTheZoom()
{
    auto window = gridWindow();
    QCOMPARE(window->LblZoom->text(), QStringLiteral("100%"));
    QVERIFY(window->LblZoom->isVisible());
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->GridImage->setFocus();
    QTest::keyClick(window->GridImage, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 150);
    QTest::keyClick(window->GridImage, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 200);
    QCOMPARE(window->LblZoom->text(), QStringLiteral("200%"));
    QCOMPARE(window->GridImage->size(), QSize(961, 961));
    QTest::keyClick(window->GridImage, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 150);
    QTest::keyClick(window->GridImage, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 100);
    window->ZoomOut1->trigger();
    window->ZoomOut1->trigger();
    QCOMPARE(window->gridZoom(), 50);
    QVERIFY(!window->ZoomOut1->isEnabled());
    for (int i = 0; i < 10; ++i)
        window->ZoomIn1->trigger();
    QCOMPARE(window->gridZoom(), 800);
    QVERIFY(!window->ZoomIn1->isEnabled());
    // Fit: at the design size the grid's room is 481 x 481.
    window->ZoomFit1->trigger();
    QCOMPARE(window->gridZoom(), 100);
    // Typing a minus sign in a text box stays the box's.
    window->EditCopyGrid->setFocus();
    QTest::keyClick(window->EditCopyGrid, Qt::Key_Minus);
    QCOMPARE(window->EditCopyGrid->text(), QStringLiteral("-"));
    QCOMPARE(window->gridZoom(), 100);
    // Closed: the items rest and the percentage hides.
    DialogAnswerer answers;
    answers.button(2); // "No": not saved
    window->BtnCloseClick();
    QVERIFY(answers.allAnswered());
    QVERIFY(!window->ZoomIn1->isEnabled() && !window->ZoomFit1->isEnabled());
    QVERIFY(!window->LblZoom->isVisible());
}

void TestGridZoom::pencilAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("200% last pixel of (2, 1)") << 200 << QPoint(63, 31) << QPoint(2, 1);
    QTest::newRow("200% first pixel of (3, 2)") << 200 << QPoint(64, 32) << QPoint(3, 2);
    QTest::newRow("200% (7, 3)") << 200 << QPoint(200, 74) << QPoint(7, 3);
    QTest::newRow("50% last pixel of (1, 1)") << 50 << QPoint(7, 7) << QPoint(1, 1);
    QTest::newRow("50% first pixel of (2, 2)") << 50 << QPoint(8, 8) << QPoint(2, 2);
    QTest::newRow("50% (30, 30)") << 50 << QPoint(239, 232) << QPoint(30, 30);
    QTest::newRow("150% first of (2, 2)") << 150 << QPoint(24, 24) << QPoint(2, 2);
    QTest::newRow("800% last of (1, 1)") << 800 << QPoint(127, 127) << QPoint(1, 1);
}

void TestGridZoom::pencilAtEveryZoom()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, cell);
    auto window = gridWindow();
    window->setGridZoom(zoom);
    QCOMPARE(window->gridZoom(), zoom);
    selectItem(*window, 0); // Solid
    press(*window, shown);
    release(*window, shown);
    const TLevel &level = window->currentLevelRecord();
    int solid = 0;
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            if (cellAt(level, col, row).Code == ccSolid) {
                ++solid;
                QCOMPARE(QPoint(col, row), cell);
            }
    QCOMPARE(solid, 1);
    // The status line names the cell under the pointer.
    dragTo(*window, shown, Qt::NoButton);
    QVERIFY2(window->PointerStatus->text().contains(QStringLiteral("column %1, row %2").arg(cell.x()).arg(cell.y())),
             qPrintable(window->PointerStatus->text()));
    // The picker, with the right button, on the cell just drawn.
    selectItem(*window, 3);
    press(*window, shown, Qt::RightButton);
    release(*window, shown, Qt::RightButton);
    QCOMPARE(window->RGDrawCube->itemIndex(), 0);
}

void TestGridZoom::shownPictureAtTwoHundred()
{
    auto window = gridWindow();
    window->setGridZoom(200);
    selectItem(*window, 0); // Solid, red
    press(*window, {70, 40});
    release(*window, {70, 40});
    dragTo(*window, {2000, 2000}, Qt::NoButton); // no pointer outline over the cell
    const QImage shown = window->GridImage->grab().toImage();
    QCOMPARE(shown.size(), QSize(961, 961));
    QCOMPARE(hex(shown.pixel(70, 40)), hex(Red));  // inside cell (3, 2)
    QCOMPARE(hex(shown.pixel(64, 40)), hex(Black)); // its left outline
    QCOMPARE(hex(shown.pixel(65, 33)), hex(Red)); // its first inside pixel
    QCOMPARE(hex(shown.pixel(96, 40)), hex(Black)); // its right outline
    QCOMPARE(hex(shown.pixel(97, 40)), hex(White));
}

void TestGridZoom::ctrlWheelKeepsTheCellUnderThePointer()
{
    auto window = gridWindow();
    window->setGridZoom(200);
    QScrollArea *scroll = window->GridScroll;
    QVERIFY(scroll->isVisible());
    QCOMPARE(window->GridImage->parentWidget(), scroll->viewport());
    // The pointer over the middle of cell (12, 9), at 200% shown (368, 272).
    const QPoint shown(368, 272);
    const QPoint screen = window->GridImage->mapToGlobal(shown);
    QWheelEvent up(QPointF(shown), QPointF(screen), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->GridImage, &up);
    QCOMPARE(window->gridZoom(), 300);
    // The same screen point shows the same cell, now 48 pixels wide.
    const QPoint after = window->GridImage->mapFromGlobal(screen);
    QCOMPARE(cellAtShownPoint(after, 300), QPoint(12, 9));
    QVERIFY(scroll->horizontalScrollBar()->value() > 0 && scroll->verticalScrollBar()->value() > 0);
    // The wheel alone is left to the scroll area around (a synthetic event
    // does not travel up to it, so only the grid's part is seen here).
    QWheelEvent down(QPointF(shown), QPointF(screen), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->GridImage, &down);
    QCOMPARE(window->gridZoom(), 300);
    QVERIFY(!down.isAccepted());
}

void TestGridZoom::backToActualSizeStandsWhereItAlwaysStood()
{
    auto window = gridWindow();
    QWidget *panel = window->GridImage->parentWidget();
    window->setGridZoom(400);
    QVERIFY(window->GridImage->parentWidget() != panel);
    QCOMPARE(window->GridScroll->geometry(), QRect(143, 4, 481, 481));
    window->setGridZoom(100);
    QCOMPARE(window->GridImage->parentWidget(), panel);
    QCOMPARE(window->GridImage->geometry(), QRect(143, 4, 481, 481));
    QVERIFY(window->GridImage->isVisible());
    QVERIFY(!window->GridScroll->isVisible());
    window->setGridZoom(50);
    QCOMPARE(window->GridImage->geometry(), QRect(143, 4, 241, 241));
}

void TestGridZoom::cursorScrolledIntoView()
{
    auto window = gridWindow();
    window->setGridZoom(400);
    window->GridImage->setFocus();
    QScrollArea *scroll = window->GridScroll;
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
    QTest::keyClick(window->GridImage, Qt::Key_End); // column 30
    QTest::keyClick(window->GridImage, Qt::Key_PageDown);
    QCOMPARE(window->GridImage->cursorCell(), QPoint(30, 6));
    const QRect cell = window->GridImage->shownCell({30, 6});
    const QRect inView(window->GridImage->mapTo(scroll->viewport(), cell.topLeft()), cell.size());
    QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(QStringLiteral("%1,%2").arg(inView.x()).arg(inView.y())));
    QVERIFY(scroll->horizontalScrollBar()->value() > 0);
}

void TestGridZoom::accessibleCellsFollowTheZoom()
{
    auto window = gridWindow();
    window->setGridZoom(200);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window->GridImage);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(1, 2); // row 2, column 3
    QVERIFY(cell);
    QCOMPARE(cell->rect(), QRect(window->GridImage->mapToGlobal(QPoint(64, 32)), QSize(33, 33)));
    QAccessibleInterface *hit = table->childAt(window->GridImage->mapToGlobal(QPoint(95, 63)).x(),
                                               window->GridImage->mapToGlobal(QPoint(95, 63)).y());
    QVERIFY(hit && hit->tableCellInterface());
    QCOMPARE(hit->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(hit->tableCellInterface()->rowIndex(), 1);
}

void TestGridZoom::zoomAndOverviewKeptWithTheWindow()
{
    {
        auto window = gridWindow();
        window->setGridZoom(300);
        window->findChild<QAction *>(QStringLiteral("ViewOverview1"))->trigger();
        QVERIFY(window->isPanelWanted(window->overviewDock()));
        rememberWindow(*window);
    }
    {
        // Restored before the grid exists, as at start: shown once it does.
        TOvikMain window(nullptr, TOvikMain::Build::AfterFirstPaint);
        QVERIFY(restoreWindow(window));
        QCOMPARE(window.gridZoom(), 300);
        QVERIFY(window.isPanelWanted(window.overviewDock()));
        window.completeWindow();
        QCOMPARE(window.GridImage->size(), QSize(1441, 1441));
        QCOMPARE(window.LblZoom->text(), QStringLiteral("300%"));
    }
    forgetWindow();
    TOvikMain fresh;
    QVERIFY(!restoreWindow(fresh));
    QCOMPARE(fresh.gridZoom(), 100);
    QVERIFY(!fresh.isPanelWanted(fresh.overviewDock()));
}

void TestGridZoom::buttonPicturesForRatioTwo()
{
    // Every picture button has a 32 x 32 picture for screens of ratio 2: its
    // 16 x 16 one with each pixel a 2 x 2 square, sharp, where smoothing the
    // small one would blend.
    auto window = gridWindow();
    int checked = 0;
    for (const char *name : {"BtnNew", "BtnOpen", "BtnClose", "BtnSave", "BtnExit", "BtnPencil", "BtnBrush", "BtnLine",
                             "BtnRect", "BtnFill", "BtnSelect"}) {
        auto *button = window->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        const QIcon icon = button->icon();
        QVERIFY2(icon.availableSizes().contains(QSize(32, 32)), name);
        const QImage small = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage large = icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(small.size(), QSize(16, 16));
        QCOMPARE(large.size(), QSize(32, 32));
        QImage doubled = small.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        doubled.setDevicePixelRatio(2.0);
        QCOMPARE(large.devicePixelRatio(), 2.0);
        QCOMPARE(large, doubled);
        ++checked;
    }
    QCOMPARE(checked, 11);
}

void TestGridZoom::picturesAsQtReadsTheFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    // Below, at and above each file's size, at ratios 1, 1.5 and 2, in the
    // modes a button or menu item draws.
    const QList<std::tuple<int, qreal>> asked = {{12, 1.0}, {16, 1.0}, {24, 1.0}, {32, 1.0}, {48, 1.0},
                                                 {16, 1.5}, {16, 2.0}, {8, 2.0},   {24, 2.0}};
    for (const char *name : {"pencil", "save", "about"})
        for (const auto &[side, ratio] : asked)
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                QTest::addRow("%s %d at %g mode %d", name, side, ratio, int(mode))
                    << QString::fromLatin1(name) << QSize(side, side) << ratio << int(mode);
}

void TestGridZoom::picturesAsQtReadsTheFiles()
{
    // Pictures read only when first drawn are the pictures Qt's own engine
    // gives for the same two files, size for size and pixel for pixel.
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    QIcon files;
    files.addFile(QStringLiteral(":/icons/%1.xpm").arg(name), QSize(16, 16));
    files.addFile(QStringLiteral(":/icons/%1@2x.xpm").arg(name), QSize(32, 32));
    const QIcon picture = editorPicture(name.toLatin1().constData());
    const auto iconMode = QIcon::Mode(mode);
    QCOMPARE(picture.availableSizes(), files.availableSizes());
    QCOMPARE(picture.actualSize(size, iconMode), files.actualSize(size, iconMode));
    const QPixmap expected = files.pixmap(size, ratio, iconMode);
    const QPixmap actual = picture.pixmap(size, ratio, iconMode);
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(actual.toImage().convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));
    // Painted into a picture of that ratio, as a button paints it.
    QImage paintedOurs(size * ratio, QImage::Format_ARGB32_Premultiplied);
    QImage paintedQts(size * ratio, QImage::Format_ARGB32_Premultiplied);
    for (auto [image, icon] : {std::pair{&paintedOurs, &picture}, std::pair{&paintedQts, static_cast<const QIcon *>(&files)}}) {
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
        QPainter painter(image);
        icon->paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, iconMode);
    }
    QCOMPARE(paintedOurs, paintedQts);
}

void TestGridZoom::paintedAsTheAreaIsDrawn_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : ZoomSteps)
        QTest::addRow("%d", zoom) << zoom;
}

void TestGridZoom::paintedAsTheAreaIsDrawn()
{
    // However the paint region is cut, the grid painted at a zoom has the
    // pixels of the whole area drawn at once: for the whole grid and for a
    // region of ragged pieces across cells and grid lines.
    QFETCH(int, zoom);
    auto window = gridWindow();
    TGridImage *grid = window->GridImage;
    QImage &picture = grid->picture();
    const TCellLook looks[] = {{FillStyle::Solid, 0xFF0000u},
                               {FillStyle::Cross, 0x0000FFu},
                               {FillStyle::DiagonalCross, 0x008000u},
                               {FillStyle::Solid, 0xFFFFFFu},
                               {FillStyle::Cross, 0x800080u}};
    for (int row = 1; row <= 30; ++row)
        for (int col = 1; col <= 30; ++col)
            DrawCell(picture, col, row, looks[(col * 7 + row * 3) % 5]);
    grid->pictureChanged(picture.rect());
    window->setGridZoom(zoom);
    window->EditLevelTitle->setFocus(); // no cell cursor
    dragTo(*window, {5000, 5000}, Qt::NoButton); // no pointer outline
    const QSize size = shownPictureSize(zoom);
    const QImage whole = zoomedGridArea(picture, zoom, 1.0, QRect(QPoint(0, 0), size));
    QCOMPARE(grid->grab().toImage().convertToFormat(QImage::Format_RGB32), whole);
    // Pieces that cut cells and grid lines anywhere, the last line too.
    const int pitch = zoomedPitch(zoom);
    QRegion ragged;
    ragged += QRect(pitch / 2, pitch / 3, pitch * 2, 3);
    ragged += QRect(pitch * 5 - 1, pitch * 7 + 1, 2, pitch + 5);
    ragged += QRect(size.width() - 3, 0, 3, size.height());
    ragged += QRect(pitch * 11 + 2, pitch * 12 - 2, pitch * 3 + 1, pitch * 2 + 3);
    QImage painted(size, QImage::Format_RGB32);
    painted.fill(0xFF123456u);
    grid->render(&painted, ragged.boundingRect().topLeft(), ragged); // placed where it stands
    int compared = 0;
    for (const QRect &piece : ragged)
        for (int y = piece.top(); y <= piece.bottom(); ++y)
            for (int x = piece.left(); x <= piece.right(); ++x, ++compared)
                QVERIFY2(painted.pixel(x, y) == whole.pixel(x, y),
                         qPrintable(QStringLiteral("zoom %1 at (%2, %3)").arg(zoom).arg(x).arg(y)));
    QVERIFY(compared > 0);
}

QTEST_MAIN(TestGridZoom)
#include "tst_gridzoom.moc"
