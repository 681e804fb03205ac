// SPDX-License-Identifier: MIT
#pragma once
// What showing a level in the level controls stores back into it. Setting a
// control runs its handler only when what it shows changes (a text box's
// text, a radio group's item, a check box's state; the speed and preview
// boxes never), and each handler stores the value just shown. So the bytes
// that change depend on what the controls showed before: a flag byte of 2
// becomes 1 only when its box turns from unchecked to checked, a radio value
// past the last item becomes that item only when the selection moves, a title
// whose length byte is over 30 is cut to 30 only when the text differs.
#include "adventure.h"

#include <QString>

// What the header's boxes show: the three texts and the number of levels
// as typed.
struct TShownHeader {
    QString title;
    QString author;
    QString authorMail;
    QString levelCount;
};

// What the header's boxes show for adventure.
TShownHeader shownHeader(const TAdventure &adventure);

// The header texts once shown after boxes that showed before: a text is
// stored back only when its box's text changes (the number of levels always
// stores the value it was read from).
void storeBackHeader(TAdventure &adventure, const TShownHeader &before);

// The header texts as their boxes show them, as Save stores them: a length
// byte over the capacity becomes the capacity. typedCount, when it reads as a
// whole number, becomes the number of levels.
void storeHeaderAsShown(TAdventure &adventure, const QString &typedCount);

// What the level controls show.
struct TShownLevel {
    QString title;
    int levelType = 0;
    int speciality = 0;
    int letterAppearance = 0;
    bool elements[ElementCount] = {};
    bool letters[LetterItemCount] = {};
};

// What the controls show for level.
TShownLevel shownLevel(const TLevel &level);

// level as it is once shown after controls that showed before.
TLevel storedBackLevel(const TLevel &level, const TShownLevel &before);
