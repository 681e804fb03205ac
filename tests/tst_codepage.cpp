// SPDX-License-Identifier: MIT
#include "codepage.h"

#include <QtTest>

class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void centralEuropeanLetters_data();
    void centralEuropeanLetters();
    void everyByteSurvivesAShowAndStore();
    void charactersOutsideTheCodePageAreRefused();
};

void TestCodePage::centralEuropeanLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Level 1" << QByteArray("Level 1");
    QTest::newRow("czech") << QString::fromUtf8("Žluťoučký kůň") << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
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
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString shown = decodeText(all);
    QCOMPARE(shown.size(), 256);
    QVERIFY(canEncodeText(shown));
    QCOMPARE(encodeText(shown), all);
}

void TestCodePage::charactersOutsideTheCodePageAreRefused()
{
    QVERIFY(!canEncodeText(QString::fromUtf8("日本")));
    QVERIFY(!canEncodeText(QString::fromUtf8("ñ"))); // Spanish, not in the Central European page
    QCOMPARE(encodeText(QString::fromUtf8("a日")), QByteArray("a?"));
}

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
