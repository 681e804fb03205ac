// SPDX-License-Identifier: MIT
#include "wholenumber.h"

#include <QtTest>

// Pins down how text becomes a signed 32-bit number and back, and how the error for bad text is
// worded. parse runs once for each row that parse_data adds; in rows marked invalid the value is
// only a filler and is not compared.
class TestWholeNumber : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void errorTextQuotesTheTextAsTyped();
    void writesDecimal();
};

void TestWholeNumber::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    // 2147483648 does not fit an int, so the lowest value cannot be written as a plain int literal
    // with a minus in front.
    const qint32 lowest = -2147483647 - 1;
    QTest::newRow("plain") << "25" << true << 25;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("minus") << "-5" << true << -5;
    // Spaces are allowed in front only: a space behind the number or a tab before it makes the
    // text invalid, as rows below show.
    QTest::newRow("leading spaces") << "   42" << true << 42;
    QTest::newRow("highest") << "2147483647" << true << 2147483647;
    QTest::newRow("lowest") << "-2147483648" << true << lowest;
    QTest::newRow("above highest") << "2147483648" << false << 0;
    QTest::newRow("below lowest") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    QTest::newRow("dollar hex") << "$10" << true << 16;
    QTest::newRow("x hex") << "xff" << true << 255;
    QTest::newRow("X hex") << "XFF" << true << 255;
    QTest::newRow("0x hex") << "0x1A" << true << 26;
    QTest::newRow("0X hex") << "0X1a" << true << 26;
    // Hex digits give the 32 bits themselves, so $FFFFFFFF is -1, while the same size in decimal
    // is refused as too high.
    QTest::newRow("hex bit pattern") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex high bit") << "$80000000" << true << lowest;
    // Nine digits are fine when the extra ones are zeros; $100000000 needs a 33rd bit and fails.
    QTest::newRow("hex leading zeros") << "$000000010" << true << 16;
    QTest::newRow("hex over 32 bits") << "$100000000" << false << 0;
    QTest::newRow("hex after spaces") << "  $a" << true << 10;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("spaces only") << "   " << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("lone plus") << "+" << false << 0;
    QTest::newRow("lone dollar") << "$" << false << 0;
    QTest::newRow("lone 0x") << "0x" << false << 0;
    QTest::newRow("signed hex") << "-$10" << false << 0;
    QTest::newRow("trailing space") << "5 " << false << 0;
    QTest::newRow("trailing letter") << "5a" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("bad hex digit") << "$1g" << false << 0;
    QTest::newRow("double sign") << "--5" << false << 0;
    QTest::newRow("tab before") << "\t5" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    // U+0665 is a digit five to Unicode, but only the ASCII digits count here.
    QTest::newRow("arabic digit") << QString::fromUtf8("\u0665") << false << 0;
}

void TestWholeNumber::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    const std::optional<qint32> parsed = parseWholeNumber(text);
    // A failed QCOMPARE leaves the function, so the value below is read only when there is one.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestWholeNumber::errorTextQuotesTheTextAsTyped()
{
    QCOMPARE(conversionErrorText(QStringLiteral(" 1a")), QStringLiteral("' 1a' is not a valid integer value"));
    QCOMPARE(conversionErrorText(QString()), QStringLiteral("'' is not a valid integer value"));
    // Text that looks like a QString::arg placeholder must come through unchanged.
    QCOMPARE(conversionErrorText(QStringLiteral("%1")), QStringLiteral("'%1' is not a valid integer value"));
}

void TestWholeNumber::writesDecimal()
{
    QCOMPARE(wholeNumberText(-5), QStringLiteral("-5"));
    QCOMPARE(wholeNumberText(1000000), QStringLiteral("1000000"));
    // The lowest value has no positive counterpart in 32 bits, so negating it before writing would
    // overflow.
    QCOMPARE(wholeNumberText(-2147483647 - 1), QStringLiteral("-2147483648"));
}

QTEST_APPLESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
