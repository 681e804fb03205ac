// SPDX-License-Identifier: MIT
// What showing a level stores back, as a plain function: a literal table,
// and the same chain of shows made through the real window.
#include "levelshow.h"
#include "windowfixture.h"

#include <functional>

using LevelBytes = std::function<void(TLevel &)>;
// QTest::addColumn and QFETCH pass cells through Qt's metatype system, so the function type has to
// be registered before a table uses it. The macro specialises a global template and so must stand
// outside any namespace.
Q_DECLARE_METATYPE(LevelBytes)

class TestLevelShow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its table by name: a slot ending in _data runs first, then the
    // slot without the suffix runs once per row.
    void storedBack_data();
    void storedBack();
    void theWindowStoresTheSameBack();
    void headerStoredBack_data();
    void headerStoredBack();
    void headerAsSaved_data();
    void headerAsSaved();
};

namespace {

// A level every control shows as it is: title "Plain", normal, no
// speciality, no letters, elements 1 to 4.
TLevel plainLevel()
{
    TLevel level;
    // Records are compared as raw bytes, so title characters past Length and any padding must
    // start out equal too. Setting the members alone would leave those bytes undefined.
    std::memset(&level, 0, sizeof level);
    level.Title.Length = 5;
    std::memcpy(level.Title.Chars, "Plain", 5);
    for (int i = 0; i < 4; ++i)
        level.Elements[i] = 1;
    return level;
}

// Covers the whole record, including title characters beyond Length, so a change to a field no row
// mentions still fails the comparison.
QByteArray bytesOf(const TLevel &level) { return QByteArray(reinterpret_cast<const char *>(&level), sizeof level); }

} // namespace

void TestLevelShow::storedBack_data()
{
    QTest::addColumn<LevelBytes>("before"); // the level shown before, for what the controls show
    QTest::addColumn<LevelBytes>("shown"); // the level being shown
    // This is applied to a fresh plain level, not to the result of "shown", so a row must repeat
    // every change that is meant to survive.
    QTest::addColumn<LevelBytes>("expected"); // its bytes changed by hand as the handlers store them
    const LevelBytes nothing = [](TLevel &) {};
    QTest::newRow("values that fit") << nothing << nothing << nothing;
    // The plain level leaves the box unchecked. Showing 2 checks it, and that change stores 1 over
    // the 2.
    QTest::newRow("flag 2, box turns checked") << nothing << LevelBytes([](TLevel &l) { l.Elements[10] = 2; })
                                               << LevelBytes([](TLevel &l) { l.Elements[10] = 1; });
    // The box was checked by the previous level, so showing 2 changes nothing in the control,
    // nothing is stored, and the 2 survives. The same byte thus ends as 1 or 2 depending on the
    // level shown before.
    QTest::newRow("flag 2, box already checked") << LevelBytes([](TLevel &l) { l.Elements[10] = 1; })
                                                 << LevelBytes([](TLevel &l) { l.Elements[10] = 2; })
                                                 << LevelBytes([](TLevel &l) { l.Elements[10] = 2; });
    QTest::newRow("flag 0, box turns unchecked") << LevelBytes([](TLevel &l) { l.Elements[0] = 1; })
                                                 << LevelBytes([](TLevel &l) { l.Elements[0] = 0; })
                                                 << LevelBytes([](TLevel &l) { l.Elements[0] = 0; });
    QTest::newRow("letter byte 5, box turns checked") << nothing << LevelBytes([](TLevel &l) { l.Letters[0] = 5; })
                                                      << LevelBytes([](TLevel &l) { l.Letters[0] = 1; });
    // Index 12 is the thirteenth letter. With no control to change, its 5 stays, whereas the 5 at
    // index 0 in the row above becomes 1.
    QTest::newRow("letter 13 has no box") << nothing << LevelBytes([](TLevel &l) { l.Letters[12] = 5; })
                                          << LevelBytes([](TLevel &l) { l.Letters[12] = 5; });
    // 9 is shown as the last item, 3. The selection moves there from 0, so 3 replaces the 9; in
    // the next row it already stands on 3 and the 9 is kept.
    QTest::newRow("speciality 9, selection moves") << nothing << LevelBytes([](TLevel &l) { l.Speciality = 9; })
                                                   << LevelBytes([](TLevel &l) { l.Speciality = 3; });
    QTest::newRow("speciality 9, last item already") << LevelBytes([](TLevel &l) { l.Speciality = 3; })
                                                     << LevelBytes([](TLevel &l) { l.Speciality = 9; })
                                                     << LevelBytes([](TLevel &l) { l.Speciality = 9; });
    // The selection moves here as well, but 2 has its own item, so storing it back leaves the byte
    // as it was.
    QTest::newRow("speciality 3 to 2") << LevelBytes([](TLevel &l) { l.Speciality = 3; })
                                       << LevelBytes([](TLevel &l) { l.Speciality = 2; })
                                       << LevelBytes([](TLevel &l) { l.Speciality = 2; });
    QTest::newRow("letter appearance 4") << nothing << LevelBytes([](TLevel &l) { l.LetterAppearance = 4; })
                                         << LevelBytes([](TLevel &l) { l.LetterAppearance = 3; });
    QTest::newRow("type 7 after a normal level") << nothing << LevelBytes([](TLevel &l) { l.LevelType = 7; })
                                                 << LevelBytes([](TLevel &l) { l.LevelType = 1; });
    QTest::newRow("type 7 after a bonus level") << LevelBytes([](TLevel &l) { l.LevelType = 1; })
                                                << LevelBytes([](TLevel &l) { l.LevelType = 7; })
                                                << LevelBytes([](TLevel &l) { l.LevelType = 7; });
    // All 30 characters are filled whatever the length, so levels made with 30 and 40 differ in
    // the Length byte alone. The length is captured by value because the function runs long after
    // this call has returned.
    const auto longTitle = [](quint8 length) {
        return LevelBytes([length](TLevel &l) {
            l.Title.Length = length;
            std::memset(l.Title.Chars, 'L', 30);
        });
    };
    QTest::newRow("title length 40 after another text") << nothing << longTitle(40) << longTitle(30);
    // Length 40 shows the same 30 letters the box already holds. The text does not change, so the
    // length is not cut to 30 as in the row above.
    QTest::newRow("title length 40 after the same text") << longTitle(30) << longTitle(40) << longTitle(40);
    QTest::newRow("speeds and goals are never stored back")
        << nothing << LevelBytes([](TLevel &l) {
               l.StartSpeed = 99;
               l.NextElements = 200;
               l.IncSpeedLines = -5;
           })
        << LevelBytes([](TLevel &l) {
               l.StartSpeed = 99;
               l.NextElements = 200;
               l.IncSpeedLines = -5;
           });
}

void TestLevelShow::storedBack()
{
    QFETCH(LevelBytes, before);
    QFETCH(LevelBytes, shown);
    QFETCH(LevelBytes, expected);
    // The previous level matters only through shownLevel(), which gives the state of the controls
    // just before the show.
    TLevel previous = plainLevel();
    before(previous);
    TLevel level = plainLevel();
    shown(level);
    TLevel want = plainLevel();
    expected(want);
    QVERIFY(bytesOf(storedBackLevel(level, shownLevel(previous))) == bytesOf(want));
}

void TestLevelShow::theWindowStoresTheSameBack()
{
    // Five levels shown one after the other, each holding values that some
    // control cannot show; the window's record after each show is what the
    // function says, given what the controls showed before.
    auto adventure = validAdventure(5);
    levelAt(*adventure, 2).Elements[10] = 2;
    levelAt(*adventure, 2).Speciality = 9;
    levelAt(*adventure, 3).Elements[10] = 3;
    levelAt(*adventure, 3).LevelType = 4;
    levelAt(*adventure, 4).Letters[2] = 7;
    levelAt(*adventure, 4).LetterAppearance = 200;
    levelAt(*adventure, 5).Title.Length = 60;
    QTemporaryDir dir;
    auto window = shownWindow();
    openCrafted(*window, dir.filePath("chain.zdv"), *adventure);
    TLevel expected = levelAt(window->adventure(), 1);
    // The chain starts from level 1 as the level on show after opening, so the first pick below is
    // already a change of level.
    TShownLevel controls = shownLevel(expected);
    // Picks count from 0 while levelAt() counts from 1. The chain returns to level 1 and then
    // shows level 3 a second time, now from a record that has already been stored back once.
    for (const int index : {1, 2, 3, 4, 0, 2}) {
        // Copied before the pick, since showing the level may rewrite this very record.
        const TLevel before = levelAt(window->adventure(), index + 1);
        pickLevel(*window, index);
        const TLevel want = storedBackLevel(before, controls);
        QVERIFY2(bytesOf(levelAt(window->adventure(), index + 1)) == bytesOf(want),
                 qPrintable(QStringLiteral("level %1").arg(index + 1)));
        // The controls now show this level, and they are the starting state for the next pick. The
        // check above returns on a mismatch, so here the window's record equals "want".
        controls = shownLevel(want);
    }
}

namespace {

// A header whose boxes show it as it is: title "Tales", author "Ann", no
// e-mail, 3 levels.
std::unique_ptr<TAdventure> plainHeader()
{
    auto adventure = std::make_unique<TAdventure>();
    std::memset(adventure.get(), 0, sizeof(TAdventure));
    adventure->Title.Length = 5;
    std::memcpy(adventure->Title.Chars, "Tales", 5);
    adventure->Author.Length = 3;
    std::memcpy(adventure->Author.Chars, "Ann", 3);
    adventure->LastLevelIndex = 2;
    return adventure;
}

// Stops at LevelsOffset, so the level records take no part in the header comparisons.
QByteArray headerBytes(const TAdventure &adventure) { return QByteArray(reinterpret_cast<const char *>(&adventure), LevelsOffset); }

using HeaderBytes = std::function<void(TAdventure &)>;

// A "which" of 0 fills the title, any other value the e-mail. The whole character array is filled,
// so two results for the same field differ only in length.
HeaderBytes longText(int which, quint8 length)
{
    return [which, length](TAdventure &a) {
        if (which == 0) {
            a.Title.Length = length;
            std::memset(a.Title.Chars, 'T', sizeof a.Title.Chars);
        } else {
            a.AuthorMail.Length = length;
            std::memset(a.AuthorMail.Chars, 'm', sizeof a.AuthorMail.Chars);
        }
    };
}

} // namespace

// Stands after the unnamed namespace closes, because the macro needs global scope, and before the
// first table that uses the type.
Q_DECLARE_METATYPE(HeaderBytes)

void TestLevelShow::headerStoredBack_data()
{
    QTest::addColumn<HeaderBytes>("before");
    QTest::addColumn<HeaderBytes>("shown");
    QTest::addColumn<HeaderBytes>("expected");
    const HeaderBytes nothing = [](TAdventure &) {};
    QTest::newRow("texts that fit") << nothing << nothing << nothing;
    QTest::newRow("title length 31 after another text") << nothing << longText(0, 31) << longText(0, 30);
    QTest::newRow("title length 30") << nothing << longText(0, 30) << longText(0, 30);
    // As with level titles, a box that already holds the same 30 characters does not change, so
    // the 40 stays.
    QTest::newRow("title length 40 after the same text") << longText(0, 30) << longText(0, 40) << longText(0, 40);
    QTest::newRow("e-mail length 51 after another text") << nothing << longText(1, 51) << longText(1, 50);
    QTest::newRow("e-mail length 50") << nothing << longText(1, 50) << longText(1, 50);
    QTest::newRow("a count of 300 is shown, never stored")
        << nothing << HeaderBytes([](TAdventure &a) { a.LastLevelIndex = 255; })
        << HeaderBytes([](TAdventure &a) { a.LastLevelIndex = 255; });
}

void TestLevelShow::headerStoredBack()
{
    QFETCH(HeaderBytes, before);
    QFETCH(HeaderBytes, shown);
    QFETCH(HeaderBytes, expected);
    auto previous = plainHeader();
    before(*previous);
    auto adventure = plainHeader();
    shown(*adventure);
    auto want = plainHeader();
    expected(*want);
    // Changes the header in place, unlike storedBackLevel(), which returns its result.
    storeBackHeader(*adventure, shownHeader(*previous));
    QVERIFY(headerBytes(*adventure) == headerBytes(*want));
}

void TestLevelShow::headerAsSaved_data()
{
    // There is no "before" column: saving does not depend on what was shown earlier, so a title
    // length of 40 becomes 30 in every case.
    QTest::addColumn<HeaderBytes>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<HeaderBytes>("expected");
    const HeaderBytes nothing = [](TAdventure &) {};
    // Takes the last index, not the count, so a typed 12 is expected as 11.
    const auto count = [](quint8 last) { return HeaderBytes([last](TAdventure &a) { a.LastLevelIndex = last; }); };
    QTest::newRow("as shown") << nothing << "3" << nothing;
    QTest::newRow("title length 40 becomes 30") << longText(0, 40) << "3" << longText(0, 30);
    QTest::newRow("e-mail length 51 becomes 50") << longText(1, 51) << "3" << longText(1, 50);
    QTest::newRow("typed 12") << nothing << "12" << count(11);
    QTest::newRow("typed 100") << nothing << "100" << count(99);
    QTest::newRow("typed 101, checked by Save") << nothing << "101" << count(100);
    QTest::newRow("typed 1") << nothing << "1" << count(0);
    // One less than 0 wraps round to 255 in the unsigned byte.
    QTest::newRow("typed 0") << nothing << "0" << count(255);
    // Text that is not a number leaves the plain header's index of 2, and so does an empty box in
    // the next row.
    QTest::newRow("typed text keeps the count") << nothing << "abc" << nothing;
    QTest::newRow("typed nothing keeps the count") << nothing << "" << nothing;
}

void TestLevelShow::headerAsSaved()
{
    QFETCH(HeaderBytes, shown);
    QFETCH(QString, typed);
    QFETCH(HeaderBytes, expected);
    auto adventure = plainHeader();
    shown(*adventure);
    auto want = plainHeader();
    expected(*want);
    storeHeaderAsShown(*adventure, typed);
    QVERIFY(headerBytes(*adventure) == headerBytes(*want));
}

// Supplies main() with the application object that the window test needs. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestLevelShow)
#include "tst_levelshow.moc"
