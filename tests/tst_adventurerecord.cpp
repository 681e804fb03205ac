// SPDX-License-Identifier: MIT
#include "adventure.h"
#include "testadventures.h"

#include <QtTest>

// Checks the byte layout of the adventure record and the conversions that fill it: flags,
// length-prefixed strings and the level count. Each _data function builds named rows, and the test
// of the same name runs once per row, fetching the columns by name and type.
class TestAdventureRecord : public QObject {
    Q_OBJECT
private slots:
    void offsetsInTheFile_data();
    void offsetsInTheFile();
    void flagsReadAnyNonZeroAsTrue();
    void shortStringKeepsBytesAfterItsLength();
    void shortStringIsCutToCapacity();
    void levelCountIsStoredAsItsLowByte_data();
    void levelCountIsStoredAsItsLowByte();
};

namespace {
// Distance in bytes from the start of the record; field must point into that same adventure, or
// the subtraction means nothing.
qint64 offsetOf(const TAdventure &adventure, const void *field)
{
    return reinterpret_cast<const char *>(field) - reinterpret_cast<const char *>(&adventure);
}
} // namespace

void TestAdventureRecord::offsetsInTheFile_data()
{
    QTest::addColumn<qint64>("actual");
    QTest::addColumn<qint64>("expected");
    static TAdventure a;
    // The parts add up without gaps: 116 bytes, then 100 levels of 1892 reach 189316, 40 scores of
    // 36 reach 190756, and the reserved tail runs to 191480.
    QTest::newRow("record size") << qint64(sizeof(TAdventure)) << qint64(191480);
    QTest::newRow("level size") << qint64(sizeof(TLevel)) << qint64(1892);
    QTest::newRow("level 1") << offsetOf(a, &levelAt(a, 1)) << qint64(116);
    QTest::newRow("level 100") << offsetOf(a, &levelAt(a, 100)) << qint64(187424);
    QTest::newRow("level 100 last byte") << offsetOf(a, &levelAt(a, 100)) + qint64(sizeof(TLevel)) - 1 << qint64(189315);
    QTest::newRow("cell (30, 30) of level 1") << offsetOf(a, &cellAt(levelAt(a, 1), 30, 30)) << qint64(1970);
    // The grid is stored column by column: one column right skips 30 cells of 2 bytes, one row
    // down skips 2. Swapped indexes fail here, while cell (30, 30) could not show them.
    QTest::newRow("cell (2, 1) of level 1") << offsetOf(a, &cellAt(levelAt(a, 1), 2, 1)) << qint64(116 + 56 + 60);
    QTest::newRow("cell (1, 2) of level 1") << offsetOf(a, &cellAt(levelAt(a, 1), 1, 2)) << qint64(116 + 56 + 2);
    QTest::newRow("high score 1") << offsetOf(a, &a.HighScores[0]) << qint64(189316);
    QTest::newRow("high score 40 score") << offsetOf(a, &a.HighScores[39].Score) << qint64(189316 + 39 * 36 + 32);
    QTest::newRow("reserved tail") << offsetOf(a, &a.Reserved) << qint64(190756);
    QTest::newRow("level 2 P1 source") << offsetOf(a, &levelAt(a, 2).P1Source) << qint64(116 + 1892 + 52);
}

void TestAdventureRecord::offsetsInTheFile()
{
    QFETCH(qint64, actual);
    QFETCH(qint64, expected);
    QCOMPARE(actual, expected);
}

void TestAdventureRecord::flagsReadAnyNonZeroAsTrue()
{
    QVERIFY(flagSet(2));
    QVERIFY(flagSet(255));
    QVERIFY(!flagSet(0));
    QCOMPARE(flagByte(true), quint8(1));
    QCOMPARE(flagByte(false), quint8(0));
}

void TestAdventureRecord::shortStringKeepsBytesAfterItsLength()
{
    TShortString<30> text;
    std::memset(&text, 'x', sizeof(text));
    setShortStringBytes(text, "abc");
    QCOMPARE(int(text.Length), 3);
    QCOMPARE(QByteArray(text.Chars, 30), QByteArray("abc") + QByteArray(27, 'x'));
    QCOMPARE(shortStringBytes(text), QByteArray("abc"));
    // An empty string sets only the length to 0; the earlier abc stays in the character area.
    setShortStringBytes(text, QByteArray());
    QCOMPARE(int(text.Length), 0);
    QCOMPARE(QByteArray(text.Chars, 3), QByteArray("abc"));
}

void TestAdventureRecord::shortStringIsCutToCapacity()
{
    TShortString<30> text;
    setShortStringBytes(text, QByteArray(40, 'q'));
    QCOMPARE(int(text.Length), 30);
    // A length byte above the capacity (a foreign file) never reads past the field.
    text.Length = 200;
    QCOMPARE(shortStringBytes(text).size(), 30);
}

void TestAdventureRecord::levelCountIsStoredAsItsLowByte_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<int>("stored");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("100") << 100 << 99;
    // The byte holds count - 1 modulo 256: 0 gives -1, stored as 255, and 300 gives 299 - 256 =
    // 43.
    QTest::newRow("0") << 0 << 255;
    QTest::newRow("300") << 300 << 43;
    // One less than the lowest int does not fit an int; 255 is the low byte of the wrapped result,
    // 2147483647.
    QTest::newRow("lowest int") << qint32(-2147483647 - 1) << 255;
}

void TestAdventureRecord::levelCountIsStoredAsItsLowByte()
{
    QFETCH(qint32, count);
    QFETCH(int, stored);
    QCOMPARE(int(lastLevelIndexFor(count)), stored);
}

QTEST_APPLESS_MAIN(TestAdventureRecord)
#include "tst_adventurerecord.moc"
