// SPDX-License-Identifier: MIT
#include "levelshow.h"

#include "codepage.h"
#include "wholenumber.h"

namespace {

// Works out what the editor's controls display for a level or a header, and which stored bytes
// change as a result of displaying it. A snapshot of what is shown now is compared with the
// snapshot from before, and a field is rewritten from its displayed form only where the two
// differ. Saving a header skips that comparison and rewrites its texts regardless.
constexpr int LastLevelType = 1;
constexpr int LastAmount = 3;

// A radio group shows a value past its last item as the last item.
int radioItem(quint8 value, int last) { return qMin(int(value), last); }

} // namespace

TShownLevel shownLevel(const TLevel &level)
{
    TShownLevel shown;
    shown.title = decodeText(shortStringBytes(level.Title));
    shown.levelType = radioItem(level.LevelType, LastLevelType);
    shown.speciality = radioItem(level.Speciality, LastAmount);
    shown.letterAppearance = radioItem(level.LetterAppearance, LastAmount);
    for (int i = 0; i < ElementCount; ++i)
        shown.elements[i] = flagSet(level.Elements[i]);
    for (int i = 0; i < LetterItemCount; ++i)
        shown.letters[i] = flagSet(level.Letters[i]);
    return shown;
}

TLevel storedBackLevel(const TLevel &level, const TShownLevel &before)
{
    // Starts as a full copy, so bytes no control shows, such as the grid, come through unchanged.
    TLevel after = level;
    const TShownLevel shown = shownLevel(level);
    if (shown.title != before.title)
        setShortStringBytes(after.Title, encodeText(shown.title));
    if (shown.levelType != before.levelType)
        after.LevelType = quint8(shown.levelType);
    // A stored 7 shows as 3. If the group showed 3 before, the 7 stays; if it showed 1, the byte
    // becomes 3.
    if (shown.speciality != before.speciality)
        after.Speciality = quint8(shown.speciality);
    if (shown.letterAppearance != before.letterAppearance)
        after.LetterAppearance = quint8(shown.letterAppearance);
    for (int i = 0; i < ElementCount; ++i)
        if (shown.elements[i] != before.elements[i])
            after.Elements[i] = flagByte(shown.elements[i]);
    for (int i = 0; i < LetterItemCount; ++i)
        if (shown.letters[i] != before.letters[i])
            after.Letters[i] = flagByte(shown.letters[i]);
    return after;
}

namespace {

template <int Capacity>
QString shownText(const TShortString<Capacity> &text)
{
    return decodeText(shortStringBytes(text));
}

template <int Capacity>
void storeShownText(TShortString<Capacity> &text)
{
    // A round trip through the displayed text: the field is rewritten with the encoding of its own
    // decoded content.
    setShortStringBytes(text, encodeText(shownText(text)));
}

} // namespace

TShownHeader shownHeader(const TAdventure &adventure)
{
    TShownHeader shown;
    shown.title = shownText(adventure.Title);
    shown.author = shownText(adventure.Author);
    shown.authorMail = shownText(adventure.AuthorMail);
    // The index counts from 0, so an index of 9 shows as 10.
    shown.levelCount = wholeNumberText(adventure.LastLevelIndex + 1);
    return shown;
}

void storeBackHeader(TAdventure &adventure, const TShownHeader &before)
{
    const TShownHeader shown = shownHeader(adventure);
    if (shown.title != before.title)
        storeShownText(adventure.Title);
    if (shown.author != before.author)
        storeShownText(adventure.Author);
    if (shown.authorMail != before.authorMail)
        storeShownText(adventure.AuthorMail);
}

void storeHeaderAsShown(TAdventure &adventure, const QString &typedCount)
{
    storeShownText(adventure.Title);
    storeShownText(adventure.Author);
    storeShownText(adventure.AuthorMail);
    // Text that is not a whole number leaves the stored count as it was.
    if (const std::optional<qint32> count = parseWholeNumber(typedCount))
        adventure.LastLevelIndex = lastLevelIndexFor(*count);
}
