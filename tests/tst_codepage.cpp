// SPDX-License-Identifier: MIT
#include "codepage.h"

#include <QtTest>

// Checks the conversion between Unicode text and the single-byte Windows-1250 encoding in both
// directions. Sample words and a table of the upper 128 bytes pin down the exact mapping, while a
// pass over all 256 byte values shows that decoding and encoding again loses nothing. Characters
// the code page lacks are reported by canEncodeText, which a caller has to ask before encoding,
// because encodeText itself goes on and puts a question mark in their place.
class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void centralEuropeanLetters_data();
    void centralEuropeanLetters();
    void everyByteSurvivesAShowAndStore();
    void charactersOutsideTheCodePageAreRefused();
    void upperHalfIsWindows1250();
};

void TestCodePage::centralEuropeanLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Level 1" << QByteArray("Level 1");
    QTest::newRow("czech") << QString::fromUtf8("Žluťoučký kůň") << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    // The d is written as \x64 because a plain d right after \xF3 would be read as one more hex
    // digit of that escape.
    QTest::newRow("polish") << QString::fromUtf8("Łódź") << QByteArray("\xA3\xF3\x64\x9F");
    QTest::newRow("hungarian") << QString::fromUtf8("őű") << QByteArray("\xF5\xFB");
    QTest::newRow("euro") << QString::fromUtf8("€") << QByteArray("\x80");
}

void TestCodePage::centralEuropeanLetters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QVERIFY(canEncodeText(text));
    QCOMPARE(encodeText(text), bytes);
    QCOMPARE(decodeText(bytes), text);
}

void TestCodePage::everyByteSurvivesAShowAndStore()
{
    QByteArray all;
    // Byte 0 is among them, so the conversion has to go by length and not stop at a terminator.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString shown = decodeText(all);
    // One character per byte, with none dropped or merged, even for bytes the code page leaves
    // undefined.
    QCOMPARE(shown.size(), 256);
    QVERIFY(canEncodeText(shown));
    QCOMPARE(encodeText(shown), all);
}

void TestCodePage::charactersOutsideTheCodePageAreRefused()
{
    QVERIFY(!canEncodeText(QString::fromUtf8("日本")));
    QVERIFY(!canEncodeText(QString::fromUtf8("ñ"))); // Spanish, not in the Central European page
    // The character that fits is kept and the other becomes one question mark, so the loss is
    // silent.
    QCOMPARE(encodeText(QString::fromUtf8("a日")), QByteArray("a?"));
}

void TestCodePage::upperHalfIsWindows1250()
{
    // Bytes 0x80 to 0xFF as the published Windows-1250 table has them, row by
    // row of 16; the five bytes the table leaves undefined (0x81, 0x83, 0x88,
    // 0x90, 0x98) keep the control character of their own number, as
    // Windows does, so that they too survive.
    static const char16_t upper[128] = {
        0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
        0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
        0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
        0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
        0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
        0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
        0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
        0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
        0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
        0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
        0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
        0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
        0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
        0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
        0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
    };
    // Collects every mismatch before failing, so that one run shows all the wrong bytes.
    QStringList wrong;
    for (int i = 0; i < 128; ++i) {
        const QByteArray byte(1, char(0x80 + i));
        // The index is the byte less 0x80: entry 15 is byte 0x8F, which stands for U+0179.
        const QString expected = QString(QChar(upper[i]));
        const QString shown = decodeText(byte);
        if (shown != expected || encodeText(expected) != byte)
            wrong << QStringLiteral("0x%1: U+%2, expected U+%3")
                         .arg(0x80 + i, 2, 16)
                         .arg(shown.isEmpty() ? 0 : shown.at(0).unicode(), 4, 16, QLatin1Char('0'))
                         .arg(upper[i], 4, 16, QLatin1Char('0'));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// No application object is created; the conversions are tested without one.
QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
