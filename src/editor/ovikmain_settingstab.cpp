// SPDX-License-Identifier: MIT
// The "Level settings" tab: title, type and goal, speciality, letter
// appearance, speeds, preview count and speed increase of the level on show.
#include "ovikmain.h"

#include "codepage.h"
#include "codepagevalidator.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "radiogroup.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Both ends are included, so last = 16 gives 17 items, "0" to "16". Each item's index equals the
// number it shows, and the handlers below rely on this when they store the index as the value.
QStringList numberItems(int last)
{
    QStringList items;
    for (int i = 0; i <= last; ++i)
        items << QString::number(i);
    return items;
}

// The box and its caption label are both children of parent, which places and deletes them
// together. The label's object name is derived from the box's: "CBStartSpeed" gives
// "el_CBStartSpeed".
TLblComboBox *newSpeedBox(QWidget *parent, const char *name, const char *caption, const QRect &place)
{
    auto *box = new TLblComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // Items, geometry, label and margin are all set between beginLoading() and endLoading(), so a
    // further setting of the box or its label belongs inside this pair too.
    box->labelLink().beginLoading();
    box->addItems(numberItems(16));
    box->setGeometry(place);
    auto *label = new TEnhLabel(QLatin1String(caption), parent);
    label->setObjectName(QStringLiteral("el_") + QLatin1String(name));
    label->setFocusControl(box);
    box->setLabelComponent(label);
    box->setLabelMargin(5);
    box->labelLink().endLoading();
    return box;
}

// No validator or length limit is set, so the field can hold text that is no number.
// storeLevelNumber() sorts that out at each change.
QLineEdit *newNumberEdit(QWidget *parent, const char *name, const QRect &place)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    return edit;
}

// Item indices are stored as their low byte: no item (-1) becomes 255.
quint8 itemByte(int index) { return quint8(index); }

} // namespace

// Builds the widgets with neutral starting values and reads nothing from a level.
// buildPageControl() calls it through its tab table and adds the returned page, so PageControl
// must exist before this runs.
QWidget *TOvikMain::buildLevelSettingsTab()
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(PageControl);
    tab->setObjectName(QStringLiteral("Tab2"));
    QWidget *panel = newTabPanel(tab);

    auto *titleGroup = new QGroupBox(QStringLiteral(" Level title : "), panel);
    titleGroup->setGeometry(8, 8, 617, 56);
    EditLevelTitle = new TLblEdit(titleGroup);
    EditLevelTitle->setObjectName(QStringLiteral("EditLevelTitle"));
    EditLevelTitle->setGeometry(16, 22, 585, 21);
    // The limit counts characters of the typed text, while the record receives the bytes that
    // encodeText() makes of them.
    EditLevelTitle->setMaxLength(30);
    auto *validator = new TCodePageValidator(EditLevelTitle);
    EditLevelTitle->setValidator(validator);
    connect(validator, &TCodePageValidator::charactersLeftOut, this, &TOvikMain::showLeftOutCharacters);

    RGLevelType = new TRadioGroup(QStringLiteral(" Level type : "),
                                  {QStringLiteral("Normal level"), QStringLiteral("Bonus level")}, panel);
    RGLevelType->setObjectName(QStringLiteral("RGLevelType"));
    RGLevelType->setGeometry(8, 72, 150, 130);
    // The order of the captions is the stored value: "Normal level" is 0 and "Bonus level" is 1.
    // goalSwitch() depends on 0 being the normal level.
    RGLevelType->setItemIndex(0);

    // Both groups below share this list, and the position in it is what the record stores: None 0,
    // Low 1, Medium 2, High 3. Reordering it would change the meaning of levels already saved.
    const QStringList amounts = {QStringLiteral("None"), QStringLiteral("Low"), QStringLiteral("Medium"),
                                 QStringLiteral("High")};
    auto *specialityGroup = new QGroupBox(QStringLiteral(" Level speciality manager : "), panel);
    specialityGroup->setGeometry(166, 72, 225, 130);
    RGThemeSpeciality = new TRadioGroup(QStringLiteral(" Specialitys : "), amounts, specialityGroup);
    RGThemeSpeciality->setObjectName(QStringLiteral("RGThemeSpeciality"));
    RGThemeSpeciality->setGeometry(8, 20, 209, 102);
    RGThemeSpeciality->setItemIndex(0);

    auto *letterGroup = new QGroupBox(QStringLiteral(" Level letter manager : "), panel);
    letterGroup->setGeometry(399, 72, 226, 130);
    RGLetterAppearance = new TRadioGroup(QStringLiteral(" Letter appearance : "), amounts, letterGroup);
    RGLetterAppearance->setObjectName(QStringLiteral("RGLetterAppearance"));
    RGLetterAppearance->setGeometry(8, 20, 210, 102);
    RGLetterAppearance->setItemIndex(0);

    auto *basic = new QGroupBox(QStringLiteral(" Basic level settings : "), panel);
    basic->setGeometry(8, 210, 617, 104);
    CBStartSpeed = newSpeedBox(basic, "CBStartSpeed", "Start speed :", {96, 26, 50, 21});
    CBEndSpeed = newSpeedBox(basic, "CBEndSpeed", "End speed :", {236, 26, 50, 21});
    auto *nextGroup = new QGroupBox(QStringLiteral(" Next el. : "), basic);
    // Below the frame of the group around it, so that its title stays whole.
    nextGroup->setGeometry(310, 18, 90, 50);
    CBNextElements = new TComboBox(nextGroup);
    CBNextElements->setObjectName(QStringLiteral("CBNextElements"));
    // Six items, 0 to 5, whose index is stored as the count.
    CBNextElements->addItems(numberItems(5));
    CBNextElements->setGeometry(12, 22, 50, 21);
    // The run of spaces leaves a gap in the sentence, and EditIncSpeed is laid over it. A change
    // of the wording has to be repeated in the text measured for gapLeft.
    const QString increaseCaption = QStringLiteral("Increase game speed every                        lines.");
    auto *increaseLabel = new QLabel(increaseCaption, basic);
    increaseLabel->setObjectName(QStringLiteral("Label3"));
    increaseLabel->move(16, 74);
    increaseLabel->adjustSize();
    // Measured in the label's own font, so that the gap fits whatever font the window uses. The 16
    // is the label's x: if the words before the gap take 140 pixels, the field starts at 156.
    const QFontMetrics metrics(increaseLabel->font());
    const int gapLeft = 16 + metrics.horizontalAdvance(QStringLiteral("Increase game speed every "));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("                      "));
    // Created after the label, so it is stacked above this sibling; the other order would put the
    // label on top of the field.
    EditIncSpeed = newNumberEdit(basic, "EditIncSpeed", {gapLeft, 70, gapWidth, 21});

    auto *finish = new QGroupBox(QStringLiteral(" Finish level settings : "), panel);
    finish->setGeometry(8, 322, 617, 60);
    Label1 = new QLabel(QStringLiteral("Lines to finish level :"), finish);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 28, 150, 16);
    // The two goal fields overlap, x 170 to 249 and 178 to 257, so just one may be visible at a
    // time. goalSwitch() sees to that.
    EditLinesToFinish = newNumberEdit(finish, "EditLinesToFinish", {170, 24, 80, 21});
    EditTimeToFinish = newNumberEdit(finish, "EditTimeToFinish", {178, 24, 80, 21});

    // Connected last, so that the starting values set above do not run the handlers. textChanged,
    // unlike textEdited, also fires when code sets the text, so the four text handlers do not run
    // for typing alone.
    connect(EditLevelTitle, &QLineEdit::textChanged, this, &TOvikMain::EditLevelTitleChange);
    connect(RGLevelType, &TRadioGroup::clicked, this, &TOvikMain::RGLevelTypeClick);
    connect(RGThemeSpeciality, &TRadioGroup::clicked, this, &TOvikMain::RGThemeSpecialityClick);
    connect(RGLetterAppearance, &TRadioGroup::clicked, this, &TOvikMain::RGLetterAppearanceClick);
    connect(CBStartSpeed, &TComboBox::changed, this, &TOvikMain::CBStartSpeedChange);
    connect(CBEndSpeed, &TComboBox::changed, this, &TOvikMain::CBEndSpeedChange);
    connect(CBNextElements, &TComboBox::changed, this, &TOvikMain::CBNextElementsChange);
    connect(EditIncSpeed, &QLineEdit::textChanged, this, &TOvikMain::EditIncSpeedChange);
    connect(EditLinesToFinish, &QLineEdit::textChanged, this, &TOvikMain::EditLinesToFinishChange);
    connect(EditTimeToFinish, &QLineEdit::textChanged, this, &TOvikMain::EditTimeToFinishChange);
    return tab;
}

// Runs at every change of the text. The level number is taken once, so that the step, its range
// and the write all mean the same level. The lambda captures that local by reference and must
// therefore run before this method returns.
void TOvikMain::EditLevelTitleChange()
{
    const int level = levelOnShow();
    storeTyped(EditLevelTitle, TRecordField::LevelTitle, TRecordPart::Settings, level, levelRange(level),
               QStringLiteral("Edit level title"),
               [&](TAdventure &record) {
                   setShortStringBytes(levelAt(record, level).Title, encodeText(EditLevelTitle->text()));
               });
}

// Stores the type first, then swaps the goal field on show. The goal numbers in the record are
// left alone, so switching to bonus and back keeps the lines to finish.
void TOvikMain::RGLevelTypeClick()
{
    const quint8 type = itemByte(RGLevelType->itemIndex());
    changeLevelOnShow(QStringLiteral("Set level type"), TRecordPart::Settings, [&](TLevel &level) { level.LevelType = type; });
    goalSwitch(RGLevelType->itemIndex());
}

// Touches widgets only, never the record. Index 0 alone counts as normal; 1, and also -1 for no
// choice, shows the seconds field.
void TOvikMain::goalSwitch(int itemIndex)
{
    const bool normal = itemIndex == 0;
    Label1->setText(normal ? QStringLiteral("Lines to finish level :") : QStringLiteral("Seconds to finish level :"));
    EditTimeToFinish->setVisible(!normal);
    EditLinesToFinish->setVisible(normal);
}

// The index goes into the record unchanged: choosing "High" writes 3.
void TOvikMain::RGThemeSpecialityClick()
{
    const quint8 amount = itemByte(RGThemeSpeciality->itemIndex());
    changeLevelOnShow(QStringLiteral("Set speciality"), TRecordPart::Settings, [&](TLevel &level) { level.Speciality = amount; });
}

void TOvikMain::RGLetterAppearanceClick()
{
    const quint8 amount = itemByte(RGLetterAppearance->itemIndex());
    changeLevelOnShow(QStringLiteral("Set letter appearance"), TRecordPart::Settings,
                      [&](TLevel &level) { level.LetterAppearance = amount; });
}

// The item showing 16 has index 16, so StartSpeed becomes 16 without conversion.
void TOvikMain::CBStartSpeedChange()
{
    const quint8 speed = itemByte(CBStartSpeed->itemIndex());
    changeLevelOnShow(QStringLiteral("Set start speed"), TRecordPart::Settings, [&](TLevel &level) { level.StartSpeed = speed; });
}

// Start and end speed are stored independently; neither handler reads the other's box.
void TOvikMain::CBEndSpeedChange()
{
    const quint8 speed = itemByte(CBEndSpeed->itemIndex());
    changeLevelOnShow(QStringLiteral("Set end speed"), TRecordPart::Settings, [&](TLevel &level) { level.EndSpeed = speed; });
}

void TOvikMain::CBNextElementsChange()
{
    const quint8 count = itemByte(CBNextElements->itemIndex());
    changeLevelOnShow(QStringLiteral("Set next elements"), TRecordPart::Settings,
                      [&](TLevel &level) { level.NextElements = count; });
}

// Shared by the three number fields. The callback is a plain function pointer, so callers can pass
// only lambdas without captures; the level and the value reach it as arguments.
void TOvikMain::storeLevelNumber(QLineEdit *field, TRecordField which, const QString &name,
                                 void (*store)(TLevel &, qint32))
{
    const std::optional<qint32> value = readWholeNumber(field);
    // Text that gives no number, such as a field in the middle of being retyped, leaves the record
    // with the last number stored.
    if (!value)
        return;
    const int level = levelOnShow();
    storeTyped(field, which, TRecordPart::Settings, level, levelRange(level), name,
               [&](TAdventure &record) { store(levelAt(record, level), *value); });
}

void TOvikMain::EditIncSpeedChange()
{
    storeLevelNumber(EditIncSpeed, TRecordField::IncSpeed, QStringLiteral("Edit speed increase"),
                     [](TLevel &level, qint32 value) { level.IncSpeedLines = value; });
}

void TOvikMain::EditLinesToFinishChange()
{
    storeLevelNumber(EditLinesToFinish, TRecordField::LinesToFinish, QStringLiteral("Edit lines to finish"),
                     [](TLevel &level, qint32 value) { level.LinesToFinish = value; });
}

// Lines and seconds have separate record fields, so editing one goal leaves the other's number in
// place.
void TOvikMain::EditTimeToFinishChange()
{
    storeLevelNumber(EditTimeToFinish, TRecordField::TimeToFinish, QStringLiteral("Edit seconds to finish"),
                     [](TLevel &level, qint32 value) { level.TimeToFinish = value; });
}
