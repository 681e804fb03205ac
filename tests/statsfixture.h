// SPDX-License-Identifier: MIT
#pragma once
// Five levels with chosen settings and cell counts, and what the adventure
// overview must say about them, written out by hand.
#include "testadventures.h"

#include <QStringList>

// Builds an adventure of five hand-set levels and holds the report expected for it in four forms:
// cells, aligned table, CSV and JSON. The expected forms are literals and nothing in them is
// computed from the levels, so a change to a level must be carried into all four by hand. Levels
// are painted with fillCells, where a later call overwrites an earlier one, so the order of the
// calls decides the counts.
inline void fillCells(TLevel &level, int firstCol, int lastCol, int firstRow, int lastRow, quint8 code)
{
    // Both ends of each range are included and count from 1, while Grid is indexed from 0 with the
    // column first. Equal ends paint a single column or row, and a first greater than its last
    // paints nothing.
    for (int c = firstCol; c <= lastCol; ++c)
        for (int r = firstRow; r <= lastRow; ++r)
            level.Grid[c - 1][r - 1].Code = code;
}

// Fields not set here keep what zeroAdventure gave them, and the expected rows depend on that:
// level 1 sets no Speciality and is listed as "None". The caller owns the result.
inline std::unique_ptr<TAdventure> statsFixture()
{
    auto adventure = zeroAdventure();
    // An index counted from 0, so 4 means five levels, Levels[0] to Levels[4].
    adventure->LastLevelIndex = 4;

    // 1: a plain normal level. Solid 30, Breakable 10, P1 source 1, Clear 859.
    TLevel &one = adventure->Levels[0];
    setShortStringBytes(one.Title, "Intro");
    one.LevelType = 0;
    // The goal column shows this 50 for type 0 and leaves out the 500 of TimeToFinish; the two
    // differ so that a mix-up shows.
    one.LinesToFinish = 50;
    one.TimeToFinish = 500;
    one.StartSpeed = 5;
    one.EndSpeed = 10;
    one.IncSpeedLines = 10;
    one.NextElements = 1;
    for (int i = 0; i < 7; ++i)
        one.Elements[i] = 1;
    // Code 4 first covers all 900 cells, then 30, 10 and 1 of them are painted over, which leaves
    // the 859 clear ones.
    fillCells(one, 1, 30, 1, 30, 4);
    fillCells(one, 1, 1, 1, 30, 3);
    fillCells(one, 2, 2, 1, 10, 2);
    fillCells(one, 15, 15, 15, 15, 19);
    // Counted from 1 like the fillCells arguments, so it names the cell just given code 19.
    one.P1Source = {15, 15};

    // 2: a bonus level, a title CSV must quote, an element flag of 2, letter
    // flag 14. Breakable 90, Carrot and Wine, codes 17, 0 and 200, Background 805.
    TLevel &two = adventure->Levels[1];
    setShortStringBytes(two.Title, "Bricks, \"big\" ones");
    two.LevelType = 1;
    two.LinesToFinish = 60;
    // For the bonus level the goal is this 120, not the 60 lines above.
    two.TimeToFinish = 120;
    two.StartSpeed = 7;
    two.EndSpeed = 7;
    two.IncSpeedLines = 15;
    two.NextElements = 3;
    two.Speciality = 2;
    two.LetterAppearance = 1;
    for (int i = 0; i < 18; ++i)
        two.Elements[i] = 1;
    // Still counted as a chosen element, so the expected total stays 18: a flag counts when it is
    // not zero, not only when it is 1.
    two.Elements[4] = 2;
    two.Letters[0] = 1;
    two.Letters[1] = 1;
    // Index 13 is the fourteenth flag, and it counts too, making three letters.
    two.Letters[13] = 1;
    fillCells(two, 1, 30, 1, 30, 1);
    fillCells(two, 1, 3, 1, 30, 2);
    // Five single cells at the end of row 30 take five different codes. 5 and 13 count as letter
    // cells; 17, 0 and 200 fall under other cells. That leaves 900 - 90 - 5 = 805 for the
    // background.
    fillCells(two, 30, 30, 30, 30, 5);
    fillCells(two, 29, 29, 30, 30, 13);
    fillCells(two, 28, 28, 30, 30, 17);
    fillCells(two, 27, 27, 30, 30, 0);
    fillCells(two, 26, 26, 30, 30, 200);

    // 3: fails all four level checks. Twelve letters, three P1 source cells, Solid 885.
    TLevel &three = adventure->Levels[2];
    // The title is left unset on purpose, as the missing title is the first of the four expected
    // problems.
    three.LevelType = 0;
    three.LinesToFinish = -5;
    three.TimeToFinish = 30;
    three.StartSpeed = 12;
    three.EndSpeed = 3;
    three.IncSpeedLines = 0;
    three.NextElements = 5;
    three.Speciality = 3;
    // Level 1 has no letters either but is expected to have no problems; there the letter
    // appearance is 0, while here it is 3.
    three.LetterAppearance = 3;
    fillCells(three, 1, 30, 1, 30, 3);
    // Gives columns 1 to 12 of row 1 the codes 5 to 16, one cell for each letter code. With the
    // three cells of code 19 below, 900 - 12 - 3 = 885 solid cells remain.
    for (int c = 1; c <= 12; ++c)
        fillCells(three, c, c, 1, 1, quint8(4 + c));
    fillCells(three, 1, 3, 2, 2, 19);

    // 4: values no control writes: type 7, speciality 9, element flag 255;
    // letter flag 13 only. Clear 900.
    TLevel &four = adventure->Levels[3];
    setShortStringBytes(four.Title, "Wide open");
    // Shown as "7 (unknown)", and the goal is then taken from TimeToFinish: 300, not 40.
    four.LevelType = 7;
    four.LinesToFinish = 40;
    four.TimeToFinish = 300;
    four.StartSpeed = 0;
    four.EndSpeed = 16;
    // The largest signed 32-bit value, which must come out whole and which sets the width of its
    // table column.
    four.IncSpeedLines = 2147483647;
    four.NextElements = 0;
    four.Speciality = 9;
    four.Elements[0] = 255;
    four.Letters[12] = 1;
    fillCells(four, 1, 30, 1, 30, 4);

    // 5: a title in the code page ("Úzká cesta"). Breakable 450, Background 450.
    TLevel &five = adventure->Levels[4];
    // One byte for each accented letter here; the expected texts spell the same title in UTF-8 or
    // with JSON escapes.
    setShortStringBytes(five.Title, "\xDAzk\xE1 cesta");
    five.LevelType = 0;
    five.LinesToFinish = 100;
    five.TimeToFinish = 90;
    five.StartSpeed = 9;
    five.EndSpeed = 9;
    five.IncSpeedLines = 20;
    five.NextElements = 2;
    five.Speciality = 1;
    five.LetterAppearance = 2;
    for (int i = 0; i < 7; ++i)
        five.Elements[i] = 1;
    for (int i = 0; i < 12; ++i)
        five.Letters[i] = 1;
    // The two halves meet without overlap at rows 15 and 16, 30 x 15 = 450 cells each.
    fillCells(five, 1, 30, 1, 15, 2);
    fillCells(five, 1, 30, 16, 30, 1);

    // 6: beyond the number of levels, so in no row.
    setShortStringBytes(adventure->Levels[5].Title, "Hidden");
    return adventure;
}

// The cells of each row, column by column.
inline const QList<QStringList> &statsFixtureCells()
{
    // Built on the first call and kept, so the returned reference stays valid. Each row has 20
    // cells in the order of the CSV header, and the seven cell counts, Solid to Other cells, add
    // up to 900. Problems share one cell, joined by "; ".
    static const QList<QStringList> cells = {
        {"1", "Intro", "Normal level", "50", "5", "10", "10", "1", "None", "None", "7", "0", "30", "10", "0", "859",
         "0", "1", "0", ""},
        {"2", "Bricks, \"big\" ones", "Bonus level", "120", "7", "7", "15", "3", "Medium", "Low", "18", "3", "0", "90",
         "805", "0", "2", "0", "3", ""},
        {"3", "", "Normal level", "-5", "12", "3", "0", "5", "High", "High", "0", "0", "885", "0", "0", "0", "12", "3",
         "0",
         "Level 3 title is missing!; Level 3. Start speed greated than end speed.; Level 3. No elements selected!; "
         "Level 3. No letters selected!"},
        {"4", "Wide open", "7 (unknown)", "300", "0", "16", "2147483647", "0", "9 (unknown)", "None", "1", "1", "0",
         "0", "0", "900", "0", "0", "0", ""},
        {"5", QString::fromUtf8("\xC3\x9Azk\xC3\xA1 cesta"), "Normal level", "100", "9", "9", "20", "2", "Low",
         "Medium", "7", "12", "0", "450", "450", "0", "0", "0", "0", ""},
    };
    return cells;
}

inline QString statsFixtureTable()
{
    // Columns are as wide as their longest entry and two spaces apart, with numbers to the right
    // and text to the left. Width is counted in characters, not bytes: the title of level 5 has 10
    // characters in 12 bytes and gets 10 spaces to fill 18 + 2. A row without problems ends at its
    // last number, with no trailing spaces.
    return QString::fromUtf8(
        "Level  Title               Type          Goal  Start speed  End speed  Speed rise lines  Next elements  Speciality   Letter appearance  Elements  Letters  Solid  Breakable  Background  Clear  Letter cells  P1 source  Other cells  Problems\n"
        "    1  Intro               Normal level    50            5         10                10              1  None         None                      7        0     30         10           0    859             0          1            0\n"
        "    2  Bricks, \"big\" ones  Bonus level    120            7          7                15              3  Medium       Low                      18        3      0         90         805      0             2          0            3\n"
        "    3                      Normal level    -5           12          3                 0              5  High         High                      0        0    885          0           0      0            12          3            0  Level 3 title is missing!; Level 3. Start speed greated than end speed.; Level 3. No elements selected!; Level 3. No letters selected!\n"
        "    4  Wide open           7 (unknown)    300            0         16        2147483647              0  9 (unknown)  None                      1        1      0          0           0    900             0          0            0\n"
        "    5  \xC3\x9Azk\xC3\xA1 cesta          Normal level   100            9          9                20              2  Low          Medium                    7       12      0        450         450      0             0          0            0\n");
}

inline QString statsFixtureCsv()
{
    // Only the title of level 2 is quoted, having a comma and quotes, and its inner quotes are
    // doubled. Semicolons in the problems need no quoting. An empty last field leaves the comma at
    // the end of the row.
    return QString::fromUtf8(
        "Level,Title,Type,Goal,Start speed,End speed,Speed rise lines,Next elements,Speciality,Letter appearance,"
        "Elements,Letters,Solid,Breakable,Background,Clear,Letter cells,P1 source,Other cells,Problems\n"
        "1,Intro,Normal level,50,5,10,10,1,None,None,7,0,30,10,0,859,0,1,0,\n"
        "2,\"Bricks, \"\"big\"\" ones\",Bonus level,120,7,7,15,3,Medium,Low,18,3,0,90,805,0,2,0,3,\n"
        "3,,Normal level,-5,12,3,0,5,High,High,0,0,885,0,0,0,12,3,0,Level 3 title is missing!; Level 3. Start speed "
        "greated than end speed.; Level 3. No elements selected!; Level 3. No letters selected!\n"
        "4,Wide open,7 (unknown),300,0,16,2147483647,0,9 (unknown),None,1,1,0,0,0,900,0,0,0,\n"
        "5,\xC3\x9Azk\xC3\xA1 cesta,Normal level,100,9,9,20,2,Low,Medium,7,12,0,450,450,0,0,0,0,\n");
}

inline QByteArray statsFixtureJson()
{
    return R"json([
{"level": 1, "title": "Intro", "type": "Normal level", "goal": 50, "startSpeed": 5, "endSpeed": 10,
 "speedRiseLines": 10, "nextElements": 1, "speciality": "None", "letterAppearance": "None", "elements": 7,
 "letters": 0, "solid": 30, "breakable": 10, "background": 0, "clear": 859, "letterCells": 0, "p1Source": 1,
 "otherCells": 0, "problems": []},
{"level": 2, "title": "Bricks, \"big\" ones", "type": "Bonus level", "goal": 120, "startSpeed": 7, "endSpeed": 7,
 "speedRiseLines": 15, "nextElements": 3, "speciality": "Medium", "letterAppearance": "Low", "elements": 18,
 "letters": 3, "solid": 0, "breakable": 90, "background": 805, "clear": 0, "letterCells": 2, "p1Source": 0,
 "otherCells": 3, "problems": []},
{"level": 3, "title": "", "type": "Normal level", "goal": -5, "startSpeed": 12, "endSpeed": 3,
 "speedRiseLines": 0, "nextElements": 5, "speciality": "High", "letterAppearance": "High", "elements": 0,
 "letters": 0, "solid": 885, "breakable": 0, "background": 0, "clear": 0, "letterCells": 12, "p1Source": 3,
 "otherCells": 0, "problems": ["Level 3 title is missing!", "Level 3. Start speed greated than end speed.",
 "Level 3. No elements selected!", "Level 3. No letters selected!"]},
{"level": 4, "title": "Wide open", "type": "7 (unknown)", "goal": 300, "startSpeed": 0, "endSpeed": 16,
 "speedRiseLines": 2147483647, "nextElements": 0, "speciality": "9 (unknown)", "letterAppearance": "None",
 "elements": 1, "letters": 1, "solid": 0, "breakable": 0, "background": 0, "clear": 900, "letterCells": 0,
 "p1Source": 0, "otherCells": 0, "problems": []},
{"level": 5, "title": "\u00DAzk\u00E1 cesta", "type": "Normal level", "goal": 100, "startSpeed": 9, "endSpeed": 9,
 "speedRiseLines": 20, "nextElements": 2, "speciality": "Low", "letterAppearance": "Medium", "elements": 7,
 "letters": 12, "solid": 0, "breakable": 450, "background": 450, "clear": 0, "letterCells": 0, "p1Source": 0,
 "otherCells": 0, "problems": []}
])json";
}
