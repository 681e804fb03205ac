// SPDX-License-Identifier: MIT
// The grid at every zoom: the shown pixel -> cell mapping on both sides of
// cell borders, the steps, the largest zoom that fits a room, whole cells
// between the steps, the picture drawn for a zoom and a device pixel ratio
// (literal colours at chosen device pixels), and the window: keys, menu,
// Ctrl+wheel, tools at 200% and 50%, frames between the steps, the scroll
// area and a drag resting at its edge, the status bar and the zoom kept
// with the window.
#include "cellselection.h"
#include "gridimage.h"
#include "gridmouse.h"
#include "gridpicture.h"
#include "gridzoom.h"
#include "editorpicture.h"
#include "windowfixture.h"
#include "windowmemory.h"
#include "support/windowdriver.h"

#include <QAccessible>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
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
    void fitChoosesTheLargestZoomThatFits_data();
    void fitChoosesTheLargestZoomThatFits();
    void cellsWholeBetweenTheSteps_data();
    void cellsWholeBetweenTheSteps();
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
    void overlaysMeetTheCellsBetweenTheSteps();
    void dragScrollsOnlyAsTimePasses_data();
    void dragScrollsOnlyAsTimePasses();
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
    // Between the steps, at the boundaries round(16 k z / 100): 173% puts
    // them at 0, 28, 55, ... 415 (k = 15) ... 830; 437% at 0, 70, ... 2098.
    QTest::newRow("173% first border, left") << 173 << QPoint(27, 0) << QPoint(1, 1);
    QTest::newRow("173% first border, right") << 173 << QPoint(28, 0) << QPoint(2, 1);
    QTest::newRow("173% second border, left") << 173 << QPoint(54, 54) << QPoint(2, 2);
    QTest::newRow("173% second border, right") << 173 << QPoint(55, 55) << QPoint(3, 3);
    QTest::newRow("173% row 15 | 16, above") << 173 << QPoint(0, 414) << QPoint(1, 15);
    QTest::newRow("173% row 15 | 16, below") << 173 << QPoint(0, 415) << QPoint(1, 16);
    QTest::newRow("173% last column") << 173 << QPoint(829, 829) << QPoint(30, 30);
    QTest::newRow("173% last line") << 173 << QPoint(830, 830) << QPoint(31, 31);
    QTest::newRow("173% one pixel left") << 173 << QPoint(-1, -1) << QPoint(1, 1);
    QTest::newRow("437% column 7 | 8, left") << 437 << QPoint(488, 0) << QPoint(7, 1);
    QTest::newRow("437% column 7 | 8, right") << 437 << QPoint(489, 0) << QPoint(8, 1);
    QTest::newRow("437% last column") << 437 << QPoint(2097, 2097) << QPoint(30, 30);
    QTest::newRow("437% last line") << 437 << QPoint(2098, 2099) << QPoint(31, 31);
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

void TestGridZoom::fitChoosesTheLargestZoomThatFits_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("zoom");
    // The grid at z% is round(480 z / 100) pixels to its last line, and
    // that line's width: 1, 2 from 400%, 3 from 600%, 4 at 800%. Any whole
    // percentage from 50 to 800.
    QTest::newRow("design room") << QSize(481, 481) << 100;
    // 99%: 475.2 -> 475, + 1 = 476.
    QTest::newRow("a pixel short") << QSize(481, 480) << 99;
    QTest::newRow("99% exactly") << QSize(476, 476) << 99;
    // 98%: 470.4 -> 470, + 1 = 471.
    QTest::newRow("99% a pixel short") << QSize(475, 475) << 98;
    QTest::newRow("200% exactly") << QSize(961, 1000) << 200;
    // 199%: 955.2 -> 955, + 1 = 956.
    QTest::newRow("200% a pixel short") << QSize(960, 1000) << 199;
    // 124%: 595.2 -> 595, + 1 = 596; 125%: 600 + 1 = 601. The smaller side rules.
    QTest::newRow("wide") << QSize(1000, 600) << 124;
    QTest::newRow("tall") << QSize(600, 1000) << 124;
    // 400%: 1920 + 2 = 1922; 399%: 1915.2 -> 1915, + 1 = 1916.
    QTest::newRow("400% exactly") << QSize(1922, 1922) << 400;
    QTest::newRow("400% a pixel short") << QSize(1921, 1921) << 399;
    // 50%: 240 + 1 = 241; 51%: 244.8 -> 245, + 1 = 246.
    QTest::newRow("51% exactly") << QSize(246, 246) << 51;
    QTest::newRow("51% a pixel short") << QSize(245, 245) << 50;
    QTest::newRow("50% exactly") << QSize(241, 241) << 50;
    QTest::newRow("smaller than 50%") << QSize(240, 240) << 50;
    QTest::newRow("tiny") << QSize(100, 100) << 50;
    // 800%: 3840 + 4 = 3844; 799%: 3835.2 -> 3835, + 3 = 3838.
    QTest::newRow("800% exactly") << QSize(3844, 3844) << 800;
    QTest::newRow("800% a pixel short") << QSize(3843, 3843) << 799;
    QTest::newRow("huge") << QSize(5000, 5000) << 800;
}

void TestGridZoom::fitChoosesTheLargestZoomThatFits()
{
    QFETCH(QSize, room);
    QFETCH(int, zoom);
    QCOMPARE(fitZoom(room), zoom);
}

void TestGridZoom::cellsWholeBetweenTheSteps_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("line"); // the grid lines' width
    QTest::addColumn<QList<int>>("boundaries"); // where line k begins, k = 0 to 30
    // round(16 k z / 100), worked out by hand. 99%: 15.84 pixels a cell,
    // 15 or 16 wide.
    QTest::newRow("99") << 99 << 1
                        << QList<int>{0,   16,  32,  48,  63,  79,  95,  111, 127, 143, 158, 174, 190, 206, 222, 238,
                                      253, 269, 285, 301, 317, 333, 348, 364, 380, 396, 412, 428, 444, 459, 475};
    // 173%: 27.68, 27 or 28 wide.
    QTest::newRow("173") << 173 << 1
                         << QList<int>{0,   28,  55,  83,  111, 138, 166, 194, 221, 249, 277, 304, 332, 360, 388, 415,
                                       443, 471, 498, 526, 554, 581, 609, 637, 664, 692, 720, 747, 775, 803, 830};
    // 437%: 69.92, 69 or 70 wide, the lines 2 wide (from 400%).
    QTest::newRow("437") << 437 << 2
                         << QList<int>{0,    70,   140,  210,  280,  350,  420,  489,  559,  629,  699,
                                       769,  839,  909,  979,  1049, 1119, 1189, 1259, 1328, 1398, 1468,
                                       1538, 1608, 1678, 1748, 1818, 1888, 1958, 2028, 2098};
}

void TestGridZoom::cellsWholeBetweenTheSteps()
{
    // Every cell whole, no gap, no half cell: its lines where they belong,
    // its colour right up to them on both sides, and the pointer in the
    // cell drawn there.
    QFETCH(int, zoom);
    QFETCH(int, line);
    QFETCH(QList<int>, boundaries);
    const int end = boundaries.last() + line;
    QCOMPARE(shownPictureSize(zoom), QSize(end, end));
    for (int k = 1; k <= 30; ++k) {
        const QRect cell(boundaries[k - 1], boundaries[30 - k], boundaries[k] - boundaries[k - 1] + 1,
                         boundaries[31 - k] - boundaries[30 - k] + 1);
        QCOMPARE(shownCellRect(k, 31 - k, zoom), cell);
        QCOMPARE(cellAtShownPoint(QPoint(boundaries[k] - 1, boundaries[k - 1]), zoom), QPoint(k, k));
        QCOMPARE(cellAtShownPoint(QPoint(boundaries[k], boundaries[k]), zoom), QPoint(k + 1, k + 1));
    }
    // Red and blue cells, as a chessboard, drawn by the window.
    auto window = gridWindow();
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    const auto colour = [](int col, int row) { return (col + row) % 2 ? Red : Blue; };
    for (int row = 1; row <= 30; ++row)
        for (int col = 1; col <= 30; ++col)
            DrawCell(grid->picture(), col, row, {FillStyle::Solid, colour(col, row) & 0xFFFFFFu});
    grid->pictureChanged(grid->picture().rect());
    window->setGridZoom(zoom);
    QCOMPARE(control<QLabel>(window, "LblZoom")->text(), QStringLiteral("%1%").arg(zoom));
    control<TLblEdit>(window, "EditLevelTitle")->setFocus(); // no cell cursor
    dragTo(*window, {5000, 5000}, Qt::NoButton); // no pointer outline
    const QImage shown = grid->grab().toImage();
    QCOMPARE(shown.size(), QSize(end, end));
    int checked = 0;
    for (int across = 1; across <= 30; ++across) {
        // Through the middle of row (or column) across, along the other way.
        const int middle = (boundaries[across - 1] + line + boundaries[across]) / 2;
        for (const bool alongRows : {true, false}) {
            const auto at = [&](int position) {
                return alongRows ? shown.pixel(position, middle) : shown.pixel(middle, position);
            };
            const auto cellColour = [&](int k) { return alongRows ? colour(k, across) : colour(across, k); };
            for (int k = 0; k <= 30; ++k) {
                const QString where =
                    QStringLiteral("line %1 %2 %3").arg(k).arg(alongRows ? "in row" : "in column").arg(across);
                for (int x = boundaries[k]; x < boundaries[k] + line; ++x)
                    QVERIFY2(at(x) == Black, qPrintable(where));
                if (k > 0)
                    QVERIFY2(at(boundaries[k] - 1) == cellColour(k), qPrintable(where + QStringLiteral(", before")));
                if (k < 30)
                    QVERIFY2(at(boundaries[k] + line) == cellColour(k + 1),
                             qPrintable(where + QStringLiteral(", after")));
                ++checked;
            }
        }
    }
    QCOMPARE(checked, 30 * 2 * 31);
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
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    return window;
}

void TestGridZoom::keysAndMenuStepTheZoom()
{
    auto window = gridWindow();
    QCOMPARE(control<QLabel>(window, "LblZoom")->text(), QStringLiteral("100%"));
    QVERIFY(control<QLabel>(window, "LblZoom")->isVisible());
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control<TGridImage>(window, "GridImage")->setFocus();
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 150);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 200);
    QCOMPARE(control<QLabel>(window, "LblZoom")->text(), QStringLiteral("200%"));
    QCOMPARE(control<TGridImage>(window, "GridImage")->size(), QSize(961, 961));
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 150);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->gridZoom(), 100);
    action(window, "ZoomOut1")->trigger();
    action(window, "ZoomOut1")->trigger();
    QCOMPARE(window->gridZoom(), 50);
    QVERIFY(!action(window, "ZoomOut1")->isEnabled());
    for (int i = 0; i < 10; ++i)
        action(window, "ZoomIn1")->trigger();
    QCOMPARE(window->gridZoom(), 800);
    QVERIFY(!action(window, "ZoomIn1")->isEnabled());
    // Fit: at the design size the grid's room is 481 x 481.
    action(window, "ZoomFit1")->trigger();
    QCOMPARE(window->gridZoom(), 100);
    // Typing a minus sign in a text box stays the box's.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    QTest::keyClick(control<QLineEdit>(window, "EditCopyGrid"), Qt::Key_Minus);
    QCOMPARE(control<QLineEdit>(window, "EditCopyGrid")->text(), QStringLiteral("-"));
    QCOMPARE(window->gridZoom(), 100);
    // Closed: the items rest and the percentage hides.
    DialogAnswerer answers;
    answers.button(2); // "No": not saved
    click(window, "BtnClose");
    QVERIFY(answers.allAnswered());
    QVERIFY(!action(window, "ZoomIn1")->isEnabled() && !action(window, "ZoomFit1")->isEnabled());
    QVERIFY(!control<QLabel>(window, "LblZoom")->isVisible());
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
    // 173%: boundaries 0, 28, 55, 83 (cells 28, 27, 28 wide).
    QTest::newRow("173% last pixel of (2, 1)") << 173 << QPoint(54, 27) << QPoint(2, 1);
    QTest::newRow("173% first pixel of (3, 2)") << 173 << QPoint(55, 28) << QPoint(3, 2);
    QTest::newRow("173% last pixel of (3, 3)") << 173 << QPoint(82, 82) << QPoint(3, 3);
    // 437%: boundaries 420, 489, 559 round column 7 and 8 (69, 70 wide).
    QTest::newRow("437% last pixel of (7, 7)") << 437 << QPoint(488, 488) << QPoint(7, 7);
    QTest::newRow("437% first pixel of (8, 8)") << 437 << QPoint(489, 489) << QPoint(8, 8);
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
    QVERIFY2(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("column %1, row %2").arg(cell.x()).arg(cell.y())),
             qPrintable(control<QLabel>(window, "PointerStatus")->text()));
    // The picker, with the right button, on the cell just drawn.
    selectItem(*window, 3);
    press(*window, shown, Qt::RightButton);
    release(*window, shown, Qt::RightButton);
    QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), 0);
}

void TestGridZoom::shownPictureAtTwoHundred()
{
    auto window = gridWindow();
    window->setGridZoom(200);
    selectItem(*window, 0); // Solid, red
    press(*window, {70, 40});
    release(*window, {70, 40});
    dragTo(*window, {2000, 2000}, Qt::NoButton); // no pointer outline over the cell
    const QImage shown = control<TGridImage>(window, "GridImage")->grab().toImage();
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
    QScrollArea *scroll = control<QScrollArea>(window, "GridScroll");
    QVERIFY(scroll->isVisible());
    QCOMPARE(control<TGridImage>(window, "GridImage")->parentWidget(), scroll->viewport());
    // The pointer over the middle of cell (12, 9), at 200% shown (368, 272).
    const QPoint shown(368, 272);
    const QPoint screen = control<TGridImage>(window, "GridImage")->mapToGlobal(shown);
    QWheelEvent up(QPointF(shown), QPointF(screen), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(control<TGridImage>(window, "GridImage"), &up);
    QCOMPARE(window->gridZoom(), 300);
    // The same screen point shows the same cell, now 48 pixels wide.
    const QPoint after = control<TGridImage>(window, "GridImage")->mapFromGlobal(screen);
    QCOMPARE(cellAtShownPoint(after, 300), QPoint(12, 9));
    QVERIFY(scroll->horizontalScrollBar()->value() > 0 && scroll->verticalScrollBar()->value() > 0);
    // The wheel alone is left to the scroll area around (a synthetic event
    // does not travel up to it, so only the grid's part is seen here).
    QWheelEvent down(QPointF(shown), QPointF(screen), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(control<TGridImage>(window, "GridImage"), &down);
    QCOMPARE(window->gridZoom(), 300);
    QVERIFY(!down.isAccepted());
}

void TestGridZoom::backToActualSizeStandsWhereItAlwaysStood()
{
    auto window = gridWindow();
    QWidget *panel = control<TGridImage>(window, "GridImage")->parentWidget();
    window->setGridZoom(400);
    QVERIFY(control<TGridImage>(window, "GridImage")->parentWidget() != panel);
    QCOMPARE(control<QScrollArea>(window, "GridScroll")->geometry(), QRect(143, 4, 481, 481));
    window->setGridZoom(100);
    QCOMPARE(control<TGridImage>(window, "GridImage")->parentWidget(), panel);
    QCOMPARE(control<TGridImage>(window, "GridImage")->geometry(), QRect(143, 4, 481, 481));
    QVERIFY(control<TGridImage>(window, "GridImage")->isVisible());
    QVERIFY(!control<QScrollArea>(window, "GridScroll")->isVisible());
    window->setGridZoom(50);
    QCOMPARE(control<TGridImage>(window, "GridImage")->geometry(), QRect(143, 4, 241, 241));
}

void TestGridZoom::cursorScrolledIntoView()
{
    auto window = gridWindow();
    window->setGridZoom(400);
    control<TGridImage>(window, "GridImage")->setFocus();
    QScrollArea *scroll = control<QScrollArea>(window, "GridScroll");
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_End); // column 30
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_PageDown);
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), QPoint(30, 6));
    const QRect cell = control<TGridImage>(window, "GridImage")->shownCell({30, 6});
    const QRect inView(control<TGridImage>(window, "GridImage")->mapTo(scroll->viewport(), cell.topLeft()), cell.size());
    QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(QStringLiteral("%1,%2").arg(inView.x()).arg(inView.y())));
    QVERIFY(scroll->horizontalScrollBar()->value() > 0);
}

void TestGridZoom::accessibleCellsFollowTheZoom()
{
    auto window = gridWindow();
    window->setGridZoom(200);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(control<TGridImage>(window, "GridImage"));
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(1, 2); // row 2, column 3
    QVERIFY(cell);
    QCOMPARE(cell->rect(), QRect(control<TGridImage>(window, "GridImage")->mapToGlobal(QPoint(64, 32)), QSize(33, 33)));
    QAccessibleInterface *hit = table->childAt(control<TGridImage>(window, "GridImage")->mapToGlobal(QPoint(95, 63)).x(),
                                               control<TGridImage>(window, "GridImage")->mapToGlobal(QPoint(95, 63)).y());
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
        QCOMPARE(control<TGridImage>(window, "GridImage")->size(), QSize(1441, 1441));
        QCOMPARE(control<QLabel>(window, "LblZoom")->text(), QStringLiteral("300%"));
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
    // Between the steps, as Fit chooses them.
    for (int zoom : {99, 173, 437})
        QTest::addRow("%d", zoom) << zoom;
}

void TestGridZoom::paintedAsTheAreaIsDrawn()
{
    // However the paint region is cut, the grid painted at a zoom has the
    // pixels of the whole area drawn at once: for the whole grid and for a
    // region of ragged pieces across cells and grid lines.
    QFETCH(int, zoom);
    auto window = gridWindow();
    TGridImage *grid = control<TGridImage>(window, "GridImage");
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
    control<TLblEdit>(window, "EditLevelTitle")->setFocus(); // no cell cursor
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

void TestGridZoom::overlaysMeetTheCellsBetweenTheSteps()
{
    // At 173% cell (2, 3) lies between the lines at x 28 and 55 (27 wide)
    // and y 55 and 83 (28 high). The pointer's two-tone outline and the cell
    // cursor's frame sit on those lines, whatever the cell's size.
    auto window = gridWindow();
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    for (int row = 1; row <= 30; ++row)
        for (int col = 1; col <= 30; ++col)
            DrawCell(grid->picture(), col, row, {FillStyle::Solid, 0xFF0000u});
    grid->pictureChanged(grid->picture().rect());
    window->setGridZoom(173);
    selectItem(*window, 0);
    control<TLblEdit>(window, "EditLevelTitle")->setFocus();
    dragTo(*window, {40, 70}, Qt::NoButton); // over (2, 3)
    QCOMPARE(grid->outlinedCells(), QVector<QPoint>{QPoint(2, 3)});
    QImage shown = grid->grab().toImage();
    // Black on the lines, white just inside them, red beyond.
    const struct {
        QPoint at;
        QRgb colour;
    } outline[] = {{{28, 70}, Black}, {{29, 70}, White}, {{30, 70}, Red},  {{53, 70}, Red},  {{54, 70}, White},
                   {{55, 70}, Black}, {{56, 70}, Red},   {{27, 70}, Red},  {{40, 55}, Black}, {{40, 56}, White},
                   {{40, 57}, Red},   {{40, 81}, Red},   {{40, 82}, White}, {{40, 83}, Black}, {{40, 84}, Red}};
    const auto seen = [&shown](QPoint at) {
        return QStringLiteral("(%1, %2): %3").arg(at.x()).arg(at.y()).arg(hex(shown.pixel(at)));
    };
    for (const auto &pixel : outline)
        QVERIFY2(shown.pixel(pixel.at) == pixel.colour, qPrintable(QStringLiteral("outline ") + seen(pixel.at)));
    // The cursor's frame: white, black, black, white across each line, from
    // two pixels before it to one after it.
    dragTo(*window, {5000, 5000}, Qt::NoButton);
    grid->setCursorCell({2, 3});
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    shown = grid->grab().toImage();
    const struct {
        QPoint at;
        QRgb colour;
    } cursor[] = {{{25, 70}, Red},   {{26, 70}, White}, {{27, 70}, Black}, {{28, 70}, Black}, {{29, 70}, White},
                  {{30, 70}, Red},   {{53, 70}, Red},   {{54, 70}, White}, {{55, 70}, Black}, {{56, 70}, Black},
                  {{57, 70}, White}, {{58, 70}, Red},   {{40, 52}, Red},   {{40, 53}, White}, {{40, 54}, Black},
                  {{40, 55}, Black}, {{40, 56}, White}, {{40, 57}, Red},   {{40, 81}, Red},   {{40, 82}, White},
                  {{40, 83}, Black}, {{40, 84}, Black}, {{40, 85}, White}, {{40, 86}, Red}};
    for (const auto &pixel : cursor)
        QVERIFY2(shown.pixel(pixel.at) == pixel.colour, qPrintable(QStringLiteral("cursor ") + seen(pixel.at)));
}

void TestGridZoom::dragScrollsOnlyAsTimePasses_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QPoint>("scrolled"); // the view's scroll bars before
    QTest::addColumn<QPoint>("pointer"); // in the view; x from its right edge, y from its bottom edge where asked
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<QPoint>("tick"); // what one tick scrolls
    // At 400% a cell is 64 pixels: a tick scrolls one. The band is the 16
    // pixels inside each edge (0 to 15 from the left, the width - 16 to the
    // width - 1 from the right) and all beyond.
    const struct {
        const char *name;
        const char *tool;
        QPoint scrolled;
        QPoint pointer;
        bool fromRight;
        bool fromBottom;
        QPoint tick;
    } rows[] = {
        {"pencil, right edge, 16 in", "BtnPencil", {0, 0}, {-16, 200}, true, false, {64, 0}},
        {"pencil, right edge, 17 in", "BtnPencil", {0, 0}, {-17, 200}, true, false, {0, 0}},
        {"pencil, beyond the right edge", "BtnPencil", {0, 0}, {40, 200}, true, false, {64, 0}},
        {"select, bottom edge, 16 in", "BtnSelect", {0, 0}, {200, -16}, false, true, {0, 64}},
        {"select, bottom edge, 17 in", "BtnSelect", {0, 0}, {200, -17}, false, true, {0, 0}},
        {"line, bottom right corner", "BtnLine", {0, 0}, {-1, -1}, true, true, {64, 64}},
        {"rectangle, left edge, 15 in", "BtnRect", {640, 640}, {15, 200}, false, false, {-64, 0}},
        {"rectangle, left edge, 16 in", "BtnRect", {640, 640}, {16, 200}, false, false, {0, 0}},
        {"brush, top edge, 0 in", "BtnBrush", {640, 640}, {200, 0}, false, false, {0, -64}},
        {"pencil, above the top edge", "BtnPencil", {640, 640}, {200, -300}, false, false, {0, -64}},
        {"pencil, top edge, nothing above", "BtnPencil", {640, 0}, {200, 3}, false, false, {0, 0}},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.tool) << row.scrolled << row.pointer << row.fromRight
                                << row.fromBottom << row.tick;
}

void TestGridZoom::dragScrollsOnlyAsTimePasses()
{
    // A drag resting near the view's edge scrolls the view on the timer's
    // ticks only, one cell a tick, and the drag reaches the cell that
    // comes under the pointer; the mouse's own moves never scroll.
    QFETCH(QString, tool);
    QFETCH(QPoint, scrolled);
    QFETCH(QPoint, pointer);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    QFETCH(QPoint, tick);
    auto window = gridWindow();
    window->setGridZoom(400);
    window->findChild<QToolButton *>(tool)->click();
    selectItem(*window, 0); // Solid
    QScrollArea *scroll = control<QScrollArea>(window, "GridScroll");
    QWidget *view = scroll->viewport();
    QScrollBar *across = scroll->horizontalScrollBar();
    QScrollBar *down = scroll->verticalScrollBar();
    across->setValue(scrolled.x());
    down->setValue(scrolled.y());
    auto *timer = window->findChild<QTimer *>(QStringLiteral("EdgeScrollTimer"));
    QVERIFY(timer);
    const auto onGrid = [&](QPoint inView) { return control<TGridImage>(window, "GridImage")->mapFrom(view, inView); };
    const QPoint inView(fromRight ? view->width() + pointer.x() : pointer.x(),
                        fromBottom ? view->height() + pointer.y() : pointer.y());
    press(*window, onGrid(QPoint(view->width() / 2, view->height() / 2)));
    // However many moves, nothing scrolls.
    for (int i = 0; i < 8; ++i)
        dragTo(*window, onGrid(inView + QPoint(0, fromBottom ? -(i % 2) : i % 2)));
    dragTo(*window, onGrid(inView));
    QCOMPARE(QPoint(across->value(), down->value()), scrolled);
    QCOMPARE(timer->isActive(), !tick.isNull());
    // A tick scrolls one cell; the drag reaches the cell now under the pointer.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(QPoint(across->value(), down->value()), scrolled + tick);
    const QPoint pointed = onGrid(inView);
    const QPoint cell(qBound(1, pointed.x() / 64 + 1, 30), qBound(1, pointed.y() / 64 + 1, 30));
    if (tool == QLatin1String("BtnSelect"))
        QCOMPARE(window->cellSelection()->area().bottomRight(), cell);
    else if (tool == QLatin1String("BtnPencil") || tool == QLatin1String("BtnBrush"))
        QCOMPARE(cellAt(window->currentLevelRecord(), cell.x(), cell.y()).Code, quint8(ccSolid));
    else
        QVERIFY(std::any_of(control<TGridImage>(window, "GridImage")->previewCells().cbegin(), control<TGridImage>(window, "GridImage")->previewCells().cend(),
                            [cell](const CellDraw &draw) { return QPoint(draw.col, draw.row) == cell; }));
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(QPoint(across->value(), down->value()), scrolled + 2 * tick);
    // Out of the band the next move stops it: a tick then scrolls nothing.
    if (!tick.isNull()) {
        dragTo(*window, onGrid(QPoint(view->width() / 2, view->height() / 2)));
        QVERIFY(!timer->isActive());
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(QPoint(across->value(), down->value()), scrolled + 2 * tick);
        // Back in it, the drag's end stops it.
        dragTo(*window, onGrid(inView));
        QVERIFY(timer->isActive());
        release(*window, onGrid(inView));
        QVERIFY(!timer->isActive());
    }
}

QTEST_MAIN(TestGridZoom)
#include "tst_gridzoom.moc"
