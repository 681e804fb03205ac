// SPDX-License-Identifier: MIT
#include "gridpicture.h"
#include "testadventures.h"

#include <QtTest>

// Checks the drawing of a 30 by 30 level grid by reading pixels back from the image. Most tests
// start from emptyGridPicture, set codes or markers in a level from clearLevel, call RedrawGrid
// and look at the colours inside one cell. Others draw the same content by two routes, such as
// DrawCells against repeated DrawCell, and require equal images. Cells are numbered from 1 and are
// 16 pixels apart, with neighbours sharing a one-pixel black line, so cell (col, row) begins at
// ((col - 1) * 16, (row - 1) * 16).
class TestGridPicture : public QObject {
    Q_OBJECT
private slots:
    void emptyGridGeometry();
    void allClearLevelIsTheEmptyGrid();
    void drawCellsGivesDrawCellsPixels();
    void looksOfEveryCode_data();
    void looksOfEveryCode();
    void hatchShowsOnWhiteAfterSolid();
    void crossHatchHasBothDirections();
    void p1SourceMarker();
    void secondMarkerCoversP1Source();
    void codeP1SourceWithoutMarkerIsSilver();
    void markersOutsideThePictureAreClipped();
    void redrawEqualsDrawingEachCell();
};

namespace {

constexpr QRgb Black = 0xFF000000;

// Collects the distinct colours of the 15 by 15 pixels between a cell's lines. Comparing the whole
// set also catches a stray third colour, such as a blended edge or a remnant of an earlier look.
// The cell must lie within the grid, since each pixel is read without a bounds check.
QSet<QRgb> insideColors(const QImage &picture, int col, int row)
{
    QSet<QRgb> colors;
    const int left = (col - 1) * 16, top = (row - 1) * 16;
    for (int y = top + 1; y < top + 16; ++y)
        for (int x = left + 1; x < left + 16; ++x)
            colors.insert(picture.pixel(x, y));
    return colors;
}

// Walks 17 pixels along each side, because the right and bottom lines at offset 16 belong to the
// cell's outline as well as to its neighbours. Cell (5, 5) is checked from 64 to 80 both ways.
bool outlineIsBlack(const QImage &picture, int col, int row)
{
    const int left = (col - 1) * 16, top = (row - 1) * 16;
    for (int i = 0; i <= 16; ++i)
        if (picture.pixel(left + i, top) != Black || picture.pixel(left + i, top + 16) != Black
            || picture.pixel(left, top + i) != Black || picture.pixel(left + 16, top + i) != Black)
            return false;
    return true;
}

// Colour constants here are plain RRGGBB, while QImage::pixel returns a value with alpha, so
// 0xFF0000 has to become 0xFFFF0000 before the two can be compared.
QRgb opaque(quint32 rgb) { return 0xFF000000u | rgb; }

// Callers rely on the result having clear cells and no marker: they set just the cells and markers
// they test, and anything else left over would alter the picture.
TLevel clearLevel()
{
    TLevel level;
    std::memset(&level, 0, sizeof(level));
    resetLevelToNew(level);
    return level;
}

} // namespace

void TestGridPicture::emptyGridGeometry()
{
    const QImage picture = emptyGridPicture();
    QCOMPARE(picture.size(), QSize(481, 481));
    for (int y = 0; y < 481; ++y)
        for (int x = 0; x < 481; ++x) {
            // Lines fall on 0, 16, ... 480, which is 31 each way for 30 cells; that closing line
            // is why the side is 30 * 16 + 1 = 481.
            const bool line = x % 16 == 0 || y % 16 == 0;
            if (picture.pixel(x, y) != (line ? Black : opaque(CellColor::White)))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is wrong").arg(x).arg(y)));
        }
}

void TestGridPicture::allClearLevelIsTheEmptyGrid()
{
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    // Painting a red cell first makes the second redraw do real work: a redraw that skipped clear
    // cells would leave the red behind.
    cellAt(level, 3, 3).Code = ccSolid;
    RedrawGrid(picture, level);
    cellAt(level, 3, 3).Code = ccClear;
    RedrawGrid(picture, level);
    QCOMPARE(picture, emptyGridPicture());
}

void TestGridPicture::drawCellsGivesDrawCellsPixels()
{
    // Every look, at corners and edges, one after the other on a drawn level.
    TLevel level = clearLevel();
    // The 30 rows of a column run through consecutive values modulo 21, so each column holds every
    // code from 0 to 20. Column 1 starts at code 4.
    for (int col = 1; col <= 30; ++col)
        for (int row = 1; row <= 30; ++row)
            cellAt(level, col, row).Code = quint8((col * 3 + row) % 21);
    QImage fast = emptyGridPicture();
    RedrawGrid(fast, level);
    // Copied before the draws are applied, so both routes start from the same pixels.
    QImage slow = fast;
    CellDraws draws;
    const QPoint places[] = {{1, 1}, {30, 1}, {1, 30}, {30, 30}, {15, 16}, {2, 29}};
    // Each place is listed 21 times with different looks, so a later entry must win over an
    // earlier one for the same cell.
    for (int code = 0; code <= 20; ++code)
        for (const QPoint &place : places)
            draws.append({place.x(), place.y(), CellLook(quint8(code))});
    draws.append({7, 7, SolidLime});
    draws.append({31, 7, SolidFuchsia}); // outside the grid: not drawn
    DrawCells(fast, draws);
    for (const CellDraw &draw : draws)
        if (isGridCell(draw.col, draw.row))
            DrawCell(slow, draw.col, draw.row, draw.look);
    QCOMPARE(fast, slow);
}

// Qt Test pairs this with looksOfEveryCode by the _data suffix and runs that test once per row.
// Inks are written as literals rather than CellColor names, so a changed constant shows up as a
// failure.
void TestGridPicture::looksOfEveryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style"); // 0 solid, 1 diagonal cross hatch, 2 cross hatch
    QTest::addColumn<quint32>("ink");
    QTest::newRow("1 background") << 1 << 0 << 0xC0C0C0u;
    QTest::newRow("2 breakable") << 2 << 0 << 0xFFFF00u;
    QTest::newRow("3 solid") << 3 << 0 << 0xFF0000u;
    QTest::newRow("4 clear") << 4 << 0 << 0xFFFFFFu;
    QTest::newRow("5 carrot") << 5 << 1 << 0x00FF00u;
    QTest::newRow("6 tablet") << 6 << 1 << 0xFF0000u;
    QTest::newRow("7 net") << 7 << 1 << 0xFF00FFu;
    QTest::newRow("8 repair kit") << 8 << 1 << 0x800080u;
    QTest::newRow("9 antivirus") << 9 << 1 << 0x0000FFu;
    QTest::newRow("10 finish") << 10 << 1 << 0xFFFF00u;
    QTest::newRow("11 laser beam") << 11 << 1 << 0x00FFFFu;
    QTest::newRow("12 magnifying glass") << 12 << 2 << 0x00FF00u;
    QTest::newRow("13 wine") << 13 << 2 << 0xFF0000u;
    QTest::newRow("14 genie") << 14 << 2 << 0xFF00FFu;
    QTest::newRow("15 destroy kit") << 15 << 2 << 0x800080u;
    QTest::newRow("16 self-destructive virus") << 16 << 2 << 0x0000FFu;
    QTest::newRow("17 yellow cross") << 17 << 2 << 0xFFFF00u;
    QTest::newRow("18 aqua cross") << 18 << 2 << 0x00FFFFu;
    QTest::newRow("19 without marker") << 19 << 0 << 0xC0C0C0u;
    QTest::newRow("0 unknown") << 0 << 0 << 0x808080u;
    QTest::newRow("20 unknown") << 20 << 0 << 0x808080u;
    QTest::newRow("255 unknown") << 255 << 0 << 0x808080u;
}

void TestGridPicture::looksOfEveryCode()
{
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(quint32, ink);
    // The cell before it is red: an unknown code must not borrow that look.
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    cellAt(level, 5, 4).Code = ccSolid;
    cellAt(level, 5, 5).Code = quint8(code);
    RedrawGrid(picture, level);
    QSet<QRgb> expected{opaque(ink)};
    // Hatched cells show their ink over white, so both colours must appear; a solid cell has its
    // ink alone.
    if (style != 0)
        expected.insert(opaque(0xFFFFFF));
    QCOMPARE(insideColors(picture, 5, 5), expected);
    QVERIFY(outlineIsBlack(picture, 5, 5));
    if (style == 0)
        return;
    // A cross hatch has whole rows of ink inside the cell; a diagonal one has none.
    bool wholeRow = false;
    // The inside of cell (5, 5) runs from 65 to 79, as its lines are at 64 and 80.
    for (int y = 65; y < 80; ++y) {
        bool all = true;
        for (int x = 65; x < 80; ++x)
            all = all && picture.pixel(x, y) == opaque(ink);
        wholeRow = wholeRow || all;
    }
    QCOMPARE(wholeRow, style == 2);
}

void TestGridPicture::hatchShowsOnWhiteAfterSolid()
{
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    cellAt(level, 10, 10).Code = ccSolid;
    RedrawGrid(picture, level);
    cellAt(level, 10, 10).Code = ccTablet;
    RedrawGrid(picture, level);
    // Tablet's ink is red like the solid look before it, so unpainted gaps would leave red as the
    // only colour.
    QCOMPARE(insideColors(picture, 10, 10), (QSet<QRgb>{opaque(CellColor::Red), opaque(CellColor::White)}));
    // Drawn alone with the same look, the cell shows the same pixels.
    QImage single = emptyGridPicture();
    // Fuchsia is in neither picture's final look, so any of it left under the hatch makes the
    // comparison fail.
    DrawCell(single, 10, 10, SolidFuchsia);
    DrawCell(single, 10, 10, CellLook(ccTablet));
    // Cell (10, 10) begins at 9 * 16 = 144, and 17 pixels take in the lines on both sides.
    QCOMPARE(single.copy(144, 144, 17, 17), picture.copy(144, 144, 17, 17));
}

void TestGridPicture::crossHatchHasBothDirections()
{
    QImage picture = emptyGridPicture();
    DrawCell(picture, 2, 2, CellLook(ccYellowCross));
    const QRgb ink = opaque(CellColor::Yellow);
    bool fullRow = false, fullColumn = false;
    // One pass tests both directions: i is the row for the first check and the column for the
    // second.
    for (int i = 17; i < 32; ++i) {
        bool row = true, column = true;
        for (int j = 17; j < 32; ++j) {
            row = row && picture.pixel(j, i) == ink;
            column = column && picture.pixel(i, j) == ink;
        }
        fullRow = fullRow || row;
        fullColumn = fullColumn || column;
    }
    QVERIFY(fullRow);
    QVERIFY(fullColumn);
}

void TestGridPicture::p1SourceMarker()
{
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    // The solid code lies under the marker, which must hide it completely.
    cellAt(level, 4, 7).Code = ccSolid;
    level.P1Source = {4, 7};
    RedrawGrid(picture, level);
    QCOMPARE(insideColors(picture, 4, 7), QSet<QRgb>{opaque(CellColor::Lime)});
    QCOMPARE(picture.pixel(48 + 8, 96 + 8), opaque(CellColor::Lime));
}

void TestGridPicture::secondMarkerCoversP1Source()
{
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    level.P1Source = {4, 7};
    // With both markers on one cell, the second is drawn last and only fuchsia remains.
    level.SecondMarker = {4, 7};
    RedrawGrid(picture, level);
    QCOMPARE(insideColors(picture, 4, 7), QSet<QRgb>{opaque(CellColor::Fuchsia)});
}

void TestGridPicture::codeP1SourceWithoutMarkerIsSilver()
{
    QImage picture = emptyGridPicture();
    TLevel level = clearLevel();
    cellAt(level, 8, 8).Code = ccP1Source;
    level.P1Source = {0, 5}; // only the column is tested
    RedrawGrid(picture, level);
    QCOMPARE(insideColors(picture, 8, 8), QSet<QRgb>{opaque(CellColor::Silver)});
    // Cell (1, 5) would turn lime if column 0 were moved to the nearest real column instead of
    // meaning no marker.
    QCOMPARE(insideColors(picture, 1, 5), QSet<QRgb>{opaque(CellColor::White)});
}

void TestGridPicture::markersOutsideThePictureAreClipped()
{
    TLevel level = clearLevel();
    QImage expected = emptyGridPicture();
    RedrawGrid(expected, level);
    // All columns here are non-zero, so the markers count as set and clipping alone keeps them
    // out. Position (31, 31) begins at pixel 480, the grid's last line, and {3, 0} ends on its
    // first.
    const TGridPos outside[] = {{255, 3}, {31, 31}, {3, 0}, {255, 255}, {1, 200}};
    for (const TGridPos &pos : outside) {
        QImage picture = emptyGridPicture();
        level.P1Source = pos;
        level.SecondMarker = pos;
        RedrawGrid(picture, level);
        QCOMPARE(picture, expected);
    }
    // A marker in row 0 touches only the grid's top line, which stays black.
    QImage picture = emptyGridPicture();
    DrawCell(picture, 0, 0, SolidLime);
    QCOMPARE(picture, emptyGridPicture());
}

void TestGridPicture::redrawEqualsDrawingEachCell()
{
    // The fast whole-grid redraw must give the very pixels of drawing each
    // cell with its look, then the markers, on any picture it starts from.
    const auto adventure = randomAdventure(31);
    for (int n : {1, 2, 50, 100}) {
        const TLevel &level = levelAt(*adventure, n);
        QImage expected = emptyGridPicture();
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row)
                DrawCell(expected, col, row, CellLook(cellAt(level, col, row).Code));
        // Mirrors the rule that column 0 means no marker. The order matters too: the second marker
        // has to follow P1Source to cover it when they share a cell.
        if (level.P1Source.Col != 0)
            DrawCell(expected, level.P1Source.Col, level.P1Source.Row, SolidLime);
        if (level.SecondMarker.Col != 0)
            DrawCell(expected, level.SecondMarker.Col, level.SecondMarker.Row, SolidFuchsia);
        QImage picture = emptyGridPicture();
        // A colour found in no look, so any pixel the redraw fails to write, grid lines included,
        // differs from the expected picture.
        picture.fill(qRgb(1, 2, 3));
        RedrawGrid(picture, level);
        QCOMPARE(picture, expected);
    }
}

// Runs without creating an application object, which is enough for drawing into QImage. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestGridPicture)
#include "tst_gridpicture.moc"
