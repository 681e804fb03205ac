// SPDX-License-Identifier: MIT
#include "levelsettingspage.h"

#include "fieldsteps.h"

#include "codepage.h"
#include "codepagevalidator.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "radiogroup.h"
#include "wholenumber.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

QStringList numberItems(int last)
{
    QStringList items;
    for (int i = 0; i <= last; ++i)
        items << QString::number(i);
    return items;
}

TLblComboBox *newSpeedBox(QWidget *parent, const char *name, const char *caption, const QRect &place)
{
    auto *box = new TLblComboBox(parent);
    box->setObjectName(QLatin1String(name));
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

QWidget *TLevelSettingsPage::build(QTabWidget *tabs)
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("Tab2"));
    QWidget *panel = newTabPanel(tab);

    auto *titleGroup = new QGroupBox(QStringLiteral(" Level title : "), panel);
    titleGroup->setGeometry(8, 8, 617, 56);
    EditLevelTitle = new TLblEdit(titleGroup);
    EditLevelTitle->setObjectName(QStringLiteral("EditLevelTitle"));
    EditLevelTitle->setGeometry(16, 22, 585, 21);
    EditLevelTitle->setMaxLength(30);
    auto *validator = new TCodePageValidator(EditLevelTitle);
    EditLevelTitle->setValidator(validator);
    connect(validator, &TCodePageValidator::charactersLeftOut, this, &TLevelSettingsPage::charactersLeftOut);

    RGLevelType = new TRadioGroup(QStringLiteral(" Level type : "),
                                  {QStringLiteral("Normal level"), QStringLiteral("Bonus level")}, panel);
    RGLevelType->setObjectName(QStringLiteral("RGLevelType"));
    RGLevelType->setGeometry(8, 72, 150, 130);
    RGLevelType->setItemIndex(0);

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
    CBNextElements->addItems(numberItems(5));
    CBNextElements->setGeometry(12, 22, 50, 21);
    const QString increaseCaption = QStringLiteral("Increase game speed every                        lines.");
    auto *increaseLabel = new QLabel(increaseCaption, basic);
    increaseLabel->setObjectName(QStringLiteral("Label3"));
    increaseLabel->move(16, 74);
    increaseLabel->adjustSize();
    const QFontMetrics metrics(increaseLabel->font());
    const int gapLeft = 16 + metrics.horizontalAdvance(QStringLiteral("Increase game speed every "));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("                      "));
    EditIncSpeed = newNumberEdit(basic, "EditIncSpeed", {gapLeft, 70, gapWidth, 21});

    auto *finish = new QGroupBox(QStringLiteral(" Finish level settings : "), panel);
    finish->setGeometry(8, 322, 617, 60);
    Label1 = new QLabel(QStringLiteral("Lines to finish level :"), finish);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 28, 150, 16);
    EditLinesToFinish = newNumberEdit(finish, "EditLinesToFinish", {170, 24, 80, 21});
    EditTimeToFinish = newNumberEdit(finish, "EditTimeToFinish", {178, 24, 80, 21});

    connect(EditLevelTitle, &QLineEdit::textChanged, this, &TLevelSettingsPage::titleChanged);
    connect(RGLevelType, &TRadioGroup::clicked, this, &TLevelSettingsPage::levelTypeClicked);
    connect(RGThemeSpeciality, &TRadioGroup::clicked, this, &TLevelSettingsPage::specialityClicked);
    connect(RGLetterAppearance, &TRadioGroup::clicked, this, &TLevelSettingsPage::letterAppearanceClicked);
    connect(CBStartSpeed, &TComboBox::changed, this, &TLevelSettingsPage::startSpeedChanged);
    connect(CBEndSpeed, &TComboBox::changed, this, &TLevelSettingsPage::endSpeedChanged);
    connect(CBNextElements, &TComboBox::changed, this, &TLevelSettingsPage::nextElementsChanged);
    connect(EditIncSpeed, &QLineEdit::textChanged, this, &TLevelSettingsPage::incSpeedChanged);
    connect(EditLinesToFinish, &QLineEdit::textChanged, this, &TLevelSettingsPage::linesToFinishChanged);
    connect(EditTimeToFinish, &QLineEdit::textChanged, this, &TLevelSettingsPage::timeToFinishChanged);
    return tab;
}

void TLevelSettingsPage::titleChanged()
{
    const int level = m_steps->document()->levelOnShow();
    m_steps->storeTyped(EditLevelTitle, TRecordField::LevelTitle, TRecordPart::Settings, level, levelRange(level),
               QStringLiteral("Edit level title"),
               [&](TAdventure &record) {
                   setShortStringBytes(levelAt(record, level).Title, encodeText(EditLevelTitle->text()));
               });
}

void TLevelSettingsPage::levelTypeClicked()
{
    const quint8 type = itemByte(RGLevelType->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set level type"), TRecordPart::Settings, [&](TLevel &level) { level.LevelType = type; });
    goalSwitch(RGLevelType->itemIndex());
}

void TLevelSettingsPage::goalSwitch(int itemIndex)
{
    const bool normal = itemIndex == 0;
    Label1->setText(normal ? QStringLiteral("Lines to finish level :") : QStringLiteral("Seconds to finish level :"));
    EditTimeToFinish->setVisible(!normal);
    EditLinesToFinish->setVisible(normal);
}

void TLevelSettingsPage::specialityClicked()
{
    const quint8 amount = itemByte(RGThemeSpeciality->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set speciality"), TRecordPart::Settings, [&](TLevel &level) { level.Speciality = amount; });
}

void TLevelSettingsPage::letterAppearanceClicked()
{
    const quint8 amount = itemByte(RGLetterAppearance->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set letter appearance"), TRecordPart::Settings,
                      [&](TLevel &level) { level.LetterAppearance = amount; });
}

void TLevelSettingsPage::startSpeedChanged()
{
    const quint8 speed = itemByte(CBStartSpeed->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set start speed"), TRecordPart::Settings, [&](TLevel &level) { level.StartSpeed = speed; });
}

void TLevelSettingsPage::endSpeedChanged()
{
    const quint8 speed = itemByte(CBEndSpeed->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set end speed"), TRecordPart::Settings, [&](TLevel &level) { level.EndSpeed = speed; });
}

void TLevelSettingsPage::nextElementsChanged()
{
    const quint8 count = itemByte(CBNextElements->itemIndex());
    m_steps->changeLevelOnShow(QStringLiteral("Set next elements"), TRecordPart::Settings,
                      [&](TLevel &level) { level.NextElements = count; });
}

void TLevelSettingsPage::storeLevelNumber(QLineEdit *field, TRecordField which, const QString &name,
                                 void (*store)(TLevel &, qint32))
{
    const std::optional<qint32> value = m_steps->readWholeNumber(field);
    if (!value)
        return;
    const int level = m_steps->document()->levelOnShow();
    m_steps->storeTyped(field, which, TRecordPart::Settings, level, levelRange(level), name,
               [&](TAdventure &record) { store(levelAt(record, level), *value); });
}

void TLevelSettingsPage::incSpeedChanged()
{
    storeLevelNumber(EditIncSpeed, TRecordField::IncSpeed, QStringLiteral("Edit speed increase"),
                     [](TLevel &level, qint32 value) { level.IncSpeedLines = value; });
}

void TLevelSettingsPage::linesToFinishChanged()
{
    storeLevelNumber(EditLinesToFinish, TRecordField::LinesToFinish, QStringLiteral("Edit lines to finish"),
                     [](TLevel &level, qint32 value) { level.LinesToFinish = value; });
}

void TLevelSettingsPage::timeToFinishChanged()
{
    storeLevelNumber(EditTimeToFinish, TRecordField::TimeToFinish, QStringLiteral("Edit seconds to finish"),
                     [](TLevel &level, qint32 value) { level.TimeToFinish = value; });
}

TLevelSettingsPage::TLevelSettingsPage(TFieldSteps *steps) : QObject(steps), m_steps(steps) {}

void TLevelSettingsPage::displayTitle(const TLevel &level)
{
    const QSignalBlocker quietly(EditLevelTitle);
    EditLevelTitle->setText(decodeText(shortStringBytes(level.Title)));
    m_steps->rememberShownText(EditLevelTitle);
}

void TLevelSettingsPage::displaySettings(const TLevel &level)
{
    const QSignalBlocker type(RGLevelType), speciality(RGThemeSpeciality), letters(RGLetterAppearance),
        start(CBStartSpeed), end(CBEndSpeed), next(CBNextElements), increase(EditIncSpeed), lines(EditLinesToFinish),
        time(EditTimeToFinish);
    const int typeBefore = RGLevelType->itemIndex();
    RGLevelType->setItemIndex(level.LevelType);
    RGThemeSpeciality->setItemIndex(level.Speciality);
    RGLetterAppearance->setItemIndex(level.LetterAppearance);
    CBStartSpeed->setItemIndex(level.StartSpeed);
    CBEndSpeed->setItemIndex(level.EndSpeed);
    CBNextElements->setItemIndex(level.NextElements);
    EditIncSpeed->setText(wholeNumberText(level.IncSpeedLines));
    EditLinesToFinish->setText(wholeNumberText(level.LinesToFinish));
    EditTimeToFinish->setText(wholeNumberText(level.TimeToFinish));
    for (QLineEdit *box : {EditIncSpeed, EditLinesToFinish, EditTimeToFinish})
        m_steps->rememberShownText(box);
    // The goal's caption follows a change of type only, as a click does.
    if (RGLevelType->itemIndex() != typeBefore)
        goalSwitch(RGLevelType->itemIndex());
}

void TLevelSettingsPage::addShown(TShownLevel &shown) const
{
    shown.title = EditLevelTitle->text();
    shown.levelType = RGLevelType->itemIndex();
    shown.speciality = RGThemeSpeciality->itemIndex();
    shown.letterAppearance = RGLetterAppearance->itemIndex();
}
