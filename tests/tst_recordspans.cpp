// SPDX-License-Identifier: MIT
// The byte spans an undo step keeps: only what changed, merged exactly.
#include "recordspans.h"
#include "testadventures.h"

#include <QTest>

// Checks the offsets of an adventure record and the byte spans that undo and redo work with. The
// fixed numbers pin the layout: levels of 1892 bytes each start at byte 116, and the high score
// table follows the last of them. The other tests copy a level's bytes, change the record, let
// changedSpan compare the two, then run applySpans backwards and forwards to see the record return
// to each state. The copy has to be taken before the edit it is compared with.
class TestRecordSpans : public QObject {
    Q_OBJECT
private slots:
    void rangesOfTheRecord();
    void changedSpan_data();
    void changedSpan();
    void mergedSpanKeepsTheOldestBefore_data();
    void mergedSpanKeepsTheOldestBefore();
};

void TestRecordSpans::rangesOfTheRecord()
{
    // Level n starts at 116 + (n - 1) * 1892, so level 100 starts at 116 + 99 * 1892 = 187424.
    // Bytes 115 and 189316 lie just outside the levels and give level 0.
    QCOMPARE(levelRange(1).offset, 116);
    QCOMPARE(levelRange(100).offset, 187424);
    QCOMPARE(levelRange(100).end(), 189316);
    QCOMPARE(HighScoreTableRange.offset, 189316);
    QCOMPARE(HighScoreTableRange.end(), 190756);
    QCOMPARE(levelOfOffset(115), 0);
    QCOMPARE(levelOfOffset(116), 1);
    QCOMPARE(levelOfOffset(2007), 1);
    QCOMPARE(levelOfOffset(2008), 2);
    QCOMPARE(levelOfOffset(189315), 100);
    QCOMPARE(levelOfOffset(189316), 0);
}

void TestRecordSpans::changedSpan_data()
{
    QTest::addColumn<QList<int>>("changedOffsets"); // inside level 2
    QTest::addColumn<int>("expectedOffset");        // -1: no span
    QTest::addColumn<int>("expectedLength");
    QTest::newRow("nothing") << QList<int>{} << -1 << 0;
    QTest::newRow("one byte") << QList<int>{56} << 2008 + 56 << 1;
    QTest::newRow("first and last byte") << QList<int>{0, 1891} << 2008 << 1892;
    // A span is one unbroken run, so the unchanged bytes between two changes are part of it: 40 to
    // 44 makes 5 bytes.
    QTest::newRow("two apart") << QList<int>{40, 44} << 2008 + 40 << 5;
}

void TestRecordSpans::changedSpan()
{
    QFETCH(QList<int>, changedOffsets);
    QFETCH(int, expectedOffset);
    QFETCH(int, expectedLength);
    auto adventure = randomAdventure(7);
    const QByteArray before = rangeBytes(*adventure, levelRange(2));
    // XOR with a value other than zero changes a byte whatever it held, so each listed offset
    // really differs from the copy.
    for (int offset : changedOffsets)
        recordData(*adventure)[2008 + offset] ^= 0x5A;
    const std::optional<ByteSpan> span = ::changedSpan(*adventure, levelRange(2), before);
    QCOMPARE(span.has_value(), expectedOffset >= 0);
    if (!span)
        return;
    QCOMPARE(span->offset, expectedOffset);
    QCOMPARE(int(span->before.size()), expectedLength);
    QCOMPARE(span->before, before.mid(expectedOffset - 2008, expectedLength));
    QCOMPARE(span->after, rangeBytes(*adventure, {expectedOffset, expectedLength}));
    // Undo and redo write exactly those bytes.
    const QByteArray changed = recordBytes(*adventure);
    applySpans(*adventure, {*span}, true);
    QCOMPARE(rangeBytes(*adventure, levelRange(2)), before);
    applySpans(*adventure, {*span}, false);
    QVERIFY(recordBytes(*adventure) == changed);
}

void TestRecordSpans::mergedSpanKeepsTheOldestBefore_data()
{
    QTest::addColumn<int>("olderOffset");
    QTest::addColumn<int>("newerOffset");
    QTest::newRow("same byte") << 100 << 100;
    QTest::newRow("overlapping") << 100 << 102;
    // With 116 added the edits start at 416 and 236, so the merged span runs from 236 up to 420:
    // 184 bytes, the untouched gap included.
    QTest::newRow("newer before older, apart") << 300 << 120;
}

void TestRecordSpans::mergedSpanKeepsTheOldestBefore()
{
    QFETCH(int, olderOffset);
    QFETCH(int, newerOffset);
    olderOffset += levelRange(1).offset;
    newerOffset += levelRange(1).offset;
    auto adventure = randomAdventure(9);
    const QByteArray original = recordBytes(*adventure);
    const ByteRange level = levelRange(1);
    // Two edits of four bytes each, one after the other.
    QByteArray before = rangeBytes(*adventure, level);
    std::memset(recordData(*adventure) + olderOffset, 0x11, 4);
    const ByteSpan older = *::changedSpan(*adventure, level, before);
    // Copied again after the first edit, so where the two edits overlap the newer span's before
    // holds 0x11 and not the original bytes. The merged span has to take those from the older one.
    before = rangeBytes(*adventure, level);
    std::memset(recordData(*adventure) + newerOffset, 0x22, 4);
    const ByteSpan newer = *::changedSpan(*adventure, level, before);
    const QByteArray edited = recordBytes(*adventure);

    const ByteSpan merged = mergedSpan(*adventure, older, newer);
    QCOMPARE(merged.offset, qMin(olderOffset, newerOffset));
    QCOMPARE(int(merged.before.size()), qMax(olderOffset, newerOffset) + 4 - merged.offset);
    applySpans(*adventure, {merged}, true);
    QVERIFY2(recordBytes(*adventure) == original, "undo of the merged step gives the state before both");
    applySpans(*adventure, {merged}, false);
    QVERIFY2(recordBytes(*adventure) == edited, "redo gives the state after both");
}

QTEST_MAIN(TestRecordSpans)
#include "tst_recordspans.moc"
