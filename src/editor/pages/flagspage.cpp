// SPDX-License-Identifier: MIT
#include "flagspage.h"

#include "fieldsteps.h"

#include "adventureops.h"
#include "pictures.h"
#include "recordparts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The letter items' names, on their cards in big letters.
const char *const LetterNames[LetterItemCount] = {
    QT_TRANSLATE_NOOP("TFlagsPage", "Carrot"),           QT_TRANSLATE_NOOP("TFlagsPage", "Tablet"),
    QT_TRANSLATE_NOOP("TFlagsPage", "Net"),              QT_TRANSLATE_NOOP("TFlagsPage", "Repair kit"),
    QT_TRANSLATE_NOOP("TFlagsPage", "Antivirus"),        QT_TRANSLATE_NOOP("TFlagsPage", "Finish"),
    QT_TRANSLATE_NOOP("TFlagsPage", "Laser beam"),       QT_TRANSLATE_NOOP("TFlagsPage", "Magnifying glass"),
    QT_TRANSLATE_NOOP("TFlagsPage", "Wine"),             QT_TRANSLATE_NOOP("TFlagsPage", "Genie"),
    QT_TRANSLATE_NOOP("TFlagsPage", "Destroy kit"),
    //: A letter item's name, shortened to fit its card
    QT_TRANSLATE_NOOP("TFlagsPage", "Self-destr. virus"),
};
// The one card whose name is shortened; said in words, it is named in full.
constexpr int ShortenedLetter = 11;

QPushButton *newButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

QCheckBox *newGameBox(QWidget *parent, const QString &name, const QPoint &place)
{
    //: Check box under every element and letter item
    auto *box = new QCheckBox(QCoreApplication::translate("TFlagsPage", "I'm in the game!"), parent);
    box->setObjectName(name);
    box->move(place);
    box->adjustSize();
    return box;
}

} // namespace

QWidget *TFlagsPage::buildElementsTab(QTabWidget *tabs)
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("Tab4"));
    QWidget *panel = newTabPanel(tab);
    const int lefts[] = {8, 134, 260, 386, 512};
    const int tops[] = {8, 128, 248, 368};
    for (int i = 0; i < ElementCount; ++i) {
        auto *box = new QGroupBox(panel);
        box->setObjectName(QStringLiteral("GroupElement%1").arg(i + 1));
        box->setGeometry(lefts[i % 5], tops[i / 5], 113, 113);
        auto *shape = new QLabel(box);
        shape->setObjectName(QStringLiteral("ImageElement%1").arg(i + 1));
        const QPixmap picture = elementPicture(i + 1);
        shape->setPixmap(picture);
        shape->setGeometry((113 - picture.width()) / 2, 6 + (72 - picture.height()) / 2, picture.width(), picture.height());
        CBElement[i] = newGameBox(box, QStringLiteral("CBElement%1").arg(i + 1), {8, 88});
        //: Name read by screen readers for an element's check box: %1 is the element's number
        CBElement[i]->setAccessibleName(tr("Element %1 is in the game").arg(i + 1));
        const int element = i + 1;
        connect(CBElement[i], &QCheckBox::toggled, this, [this, element] { elementClicked(element); });
    }
    auto *sets = new QGroupBox(panel);
    sets->setObjectName(QStringLiteral("GroupElementSets"));
    sets->setGeometry(386, 368, 241, 113);
    BtnDeselectAllElements = newButton(sets, "BtnDeselectAllElements", tr("Deselect all"), {45, 10, 150, 25});
    //: Button ticking the elements of the classic game only
    BtnSelectClassicElements = newButton(sets, "BtnSelectClassicElements", tr("Classic set"), {45, 44, 150, 25});
    BtnSelectAllElements = newButton(sets, "BtnSelectAllElements", tr("Select all"), {45, 78, 150, 25});
    connect(BtnDeselectAllElements, &QPushButton::clicked, this, &TFlagsPage::deselectAllElements);
    connect(BtnSelectClassicElements, &QPushButton::clicked, this, &TFlagsPage::selectClassicElements);
    connect(BtnSelectAllElements, &QPushButton::clicked, this, &TFlagsPage::selectAllElements);
    return tab;
}

QWidget *TFlagsPage::buildLettersTab(QTabWidget *tabs)
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("Tab5"));
    QWidget *panel = newTabPanel(tab);
    // Pairs side by side (first member lime, partner red), the standalone items on the right.
    const QPoint places[LetterItemCount] = {{8, 8},     {8, 104},   {8, 200},  {8, 296},   {8, 392},   {432, 8},
                                            {432, 104}, {213, 8},   {213, 104}, {213, 200}, {213, 296}, {213, 392}};
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPixelSize(21);
    nameFont.setBold(true);
    for (int i = 0; i < LetterItemCount; ++i) {
        auto *box = new QGroupBox(panel);
        box->setObjectName(QStringLiteral("GroupLetter%1").arg(QChar('A' + i)));
        box->setGeometry(places[i].x(), places[i].y(), 193, 89);
        box->setAutoFillBackground(true);
        QPalette colors = box->palette();
        colors.setColor(QPalette::Window, i < 7 ? QColor(0, 255, 0) : QColor(255, 0, 0));
        box->setPalette(colors);
        auto *image = new QLabel(box);
        image->setObjectName(QStringLiteral("ImageLetter%1").arg(QChar('A' + i)));
        image->setGeometry(6, 6, 32, 32);
        image->setPixmap(QPixmap::fromImage(letterPicture(i + 1)));
        auto *name = new QLabel(tr(LetterNames[i]), box);
        name->setObjectName(QStringLiteral("NameLetter%1").arg(QChar('A' + i)));
        name->setFont(nameFont);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(42, 4, 147, 58);
        CBLetter[i] = newGameBox(box, QStringLiteral("CBLetter%1").arg(QChar('A' + i)), {8, 66});
        // Said in words, the card's one shortened name in full.
        // A long name may carry a soft hyphen where its card breaks it; not said.
        const QString spoken =
            (i == ShortenedLetter ? tr("Self-destructive virus") : tr(LetterNames[i])).remove(QChar(0x00AD));
        //: Name read by screen readers for a letter item's check box: %1 is the item's name
        CBLetter[i]->setAccessibleName(tr("%1 is in the game").arg(spoken));
        const int letter = i + 1;
        connect(CBLetter[i], &QCheckBox::toggled, this, [this, letter] { letterClicked(letter); });
    }
    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameStyle(QFrame::VLine | QFrame::Raised);
    line->setGeometry(411, 8, 4, 473);
    auto *connections = new QLabel(
        //: The pairs of letter items and the standalone ones, one to a line; name them as on their cards
        tr("Letter connections :\nCarrot - Magnifying glass\nTablet - Wine\nNet - Genie\n"
           "Repair kit - Destroy kit\nAntivirus - Self-destructive virus\nStandalone letters :\n"
           "Finish\nLaser beam"),
        panel);
    connections->setObjectName(QStringLiteral("LabelConnections"));
    connections->setWordWrap(true);
    connections->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connections->setGeometry(432, 200, 193, 180);
    auto *sets = new QGroupBox(panel);
    sets->setObjectName(QStringLiteral("GroupLetterSets"));
    sets->setGeometry(432, 392, 193, 89);
    BtnDeselectAllLetters = newButton(sets, "BtnDeselectAllLetters", tr("Deselect all"), {21, 14, 150, 25});
    BtnSelectAllLetters = newButton(sets, "BtnSelectAllLetters", tr("Select all"), {21, 50, 150, 25});
    connect(BtnDeselectAllLetters, &QPushButton::clicked, this, &TFlagsPage::deselectAllLetters);
    connect(BtnSelectAllLetters, &QPushButton::clicked, this, &TFlagsPage::selectAllLetters);
    return tab;
}

void TFlagsPage::elementClicked(int element)
{
    const quint8 flag = flagByte(CBElement[element - 1]->isChecked());
    //: Step name in the History panel and Edit > Undo: %1 is the element's number
    m_steps->changeLevelOnShow(tr("Tick element %1").arg(element), TRecordPart::Elements,
                      [&](TLevel &level) { level.Elements[element - 1] = flag; });
}

void TFlagsPage::letterClicked(int letter)
{
    const quint8 flag = flagByte(CBLetter[letter - 1]->isChecked());
    //: Step name in the History panel and Edit > Undo: %1 is a letter item's name
    m_steps->changeLevelOnShow(tr("Tick %1").arg(tr(LetterNames[letter - 1])), TRecordPart::Letters,
                      [&](TLevel &level) { level.Letters[letter - 1] = flag; });
}

void TFlagsPage::applyElementSet(int set, const QString &name)
{
    m_steps->document()->setModified(true);
    const auto elementSet = ElementSet(set);
    m_steps->changeLevelOnShow(name, TRecordPart::Elements, [&](TLevel &level) { setElements(level, elementSet); });
    displayElements(m_steps->document()->levelOnShowRecord());
}

void TFlagsPage::applyLetterSet(bool on, const QString &name)
{
    m_steps->document()->setModified(true);
    m_steps->changeLevelOnShow(name, TRecordPart::Letters, [&](TLevel &level) { setAllLetters(level, on); });
    displayLetters(m_steps->document()->levelOnShowRecord());
}

// The steps' names in the History panel and Edit > Undo.
void TFlagsPage::deselectAllElements() { applyElementSet(int(ElementSet::None), tr("Deselect all elements")); }
void TFlagsPage::selectClassicElements() { applyElementSet(int(ElementSet::Classic), tr("Classic set")); }
void TFlagsPage::selectAllElements() { applyElementSet(int(ElementSet::All), tr("Select all elements")); }
void TFlagsPage::deselectAllLetters() { applyLetterSet(false, tr("Deselect all letters")); }
void TFlagsPage::selectAllLetters() { applyLetterSet(true, tr("Select all letters")); }

TFlagsPage::TFlagsPage(TFieldSteps *steps) : QObject(steps), m_steps(steps)
{
    connect(steps->document(), &TAdventureDocument::changed, this, &TFlagsPage::follow);
}

void TFlagsPage::follow(const ByteSpans &spans)
{
    // A box ticked keeps what it shows.
    if (!CBElement[0] || !CBLetter[0] || m_steps->storing())
        return;
    const TAdventureDocument &document = *m_steps->document();
    const int parts = recordPartsOf(spans).levelParts(document.levelOnShow());
    if (parts & LevelElements)
        displayElements(document.levelOnShowRecord());
    if (parts & LevelLetters)
        displayLetters(document.levelOnShowRecord());
}

void TFlagsPage::displayElements(const TLevel &level)
{
    for (int i = 0; i < ElementCount; ++i) {
        const QSignalBlocker quietly(CBElement[i]);
        CBElement[i]->setChecked(flagSet(level.Elements[i]));
    }
}

void TFlagsPage::displayLetters(const TLevel &level)
{
    for (int i = 0; i < LetterItemCount; ++i) {
        const QSignalBlocker quietly(CBLetter[i]);
        CBLetter[i]->setChecked(flagSet(level.Letters[i]));
    }
}

void TFlagsPage::addShown(TShownLevel &shown) const
{
    for (int i = 0; i < ElementCount; ++i)
        shown.elements[i] = CBElement[i]->isChecked();
    for (int i = 0; i < LetterItemCount; ++i)
        shown.letters[i] = CBLetter[i]->isChecked();
}
