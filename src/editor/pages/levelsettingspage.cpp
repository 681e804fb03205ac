// SPDX-License-Identifier: MIT
#include "levelsettingspage.h"

#include "fieldsteps.h"

#include "codepage.h"
#include "codepagevalidator.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "radiogroup.h"
#include "recordparts.h"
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

TLblComboBox *newSpeedBox(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *box = new TLblComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->labelLink().beginLoading();
    box->addItems(numberItems(16));
    box->setGeometry(place);
    auto *label = new TEnhLabel(caption, parent);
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

    //: Group caption; keep the spaces around it and before the colon
    auto *titleGroup = new QGroupBox(tr(" Level title : "), panel);
    titleGroup->setGeometry(8, 8, 617, 56);
    EditLevelTitle = new TLblEdit(titleGroup);
    EditLevelTitle->setObjectName(QStringLiteral("EditLevelTitle"));
    EditLevelTitle->setGeometry(16, 22, 585, 21);
    EditLevelTitle->setMaxLength(30);
    auto *validator = new TCodePageValidator(EditLevelTitle);
    EditLevelTitle->setValidator(validator);
    connect(validator, &TCodePageValidator::charactersLeftOut, this, &TLevelSettingsPage::charactersLeftOut);

    //: Group caption; keep the spaces around it and before the colon
    RGLevelType = new TRadioGroup(tr(" Level type : "),
                                  //: A level type
                                  {tr("Normal level"),
                                   //: A level type: the goal is a time, not a number of lines
                                   tr("Bonus level")},
                                  panel);
    RGLevelType->setObjectName(QStringLiteral("RGLevelType"));
    RGLevelType->setGeometry(8, 72, 150, 130);
    RGLevelType->setItemIndex(0);

    //: How much of a speciality or of letters a level has
    const QStringList amounts = {tr("None"),
                                 //: How much of a speciality or of letters a level has
                                 tr("Low"),
                                 //: How much of a speciality or of letters a level has
                                 tr("Medium"),
                                 //: How much of a speciality or of letters a level has
                                 tr("High")};
    //: Group caption; keep the spaces around it and before the colon
    auto *specialityGroup = new QGroupBox(tr(" Level speciality manager : "), panel);
    specialityGroup->setGeometry(166, 72, 225, 130);
    //: Group caption; keep the spaces around it and before the colon. The English text is exact, typo included
    RGThemeSpeciality = new TRadioGroup(tr(" Specialitys : "), amounts, specialityGroup);
    RGThemeSpeciality->setObjectName(QStringLiteral("RGThemeSpeciality"));
    RGThemeSpeciality->setGeometry(8, 20, 209, 102);
    RGThemeSpeciality->setItemIndex(0);

    //: Group caption; keep the spaces around it and before the colon
    auto *letterGroup = new QGroupBox(tr(" Level letter manager : "), panel);
    letterGroup->setGeometry(399, 72, 226, 130);
    //: Group caption; keep the spaces around it and before the colon
    RGLetterAppearance = new TRadioGroup(tr(" Letter appearance : "), amounts, letterGroup);
    RGLetterAppearance->setObjectName(QStringLiteral("RGLetterAppearance"));
    RGLetterAppearance->setGeometry(8, 20, 210, 102);
    RGLetterAppearance->setItemIndex(0);

    //: Group caption; keep the spaces around it and before the colon
    auto *basic = new QGroupBox(tr(" Basic level settings : "), panel);
    basic->setGeometry(8, 210, 617, 104);
    //: Label of the game's speed at the level's start
    CBStartSpeed = newSpeedBox(basic, "CBStartSpeed", tr("Start speed :"), {96, 26, 50, 21});
    //: Label of the game's speed at the level's end
    CBEndSpeed = newSpeedBox(basic, "CBEndSpeed", tr("End speed :"), {236, 26, 50, 21});
    //: Group caption: how many next elements the game shows ahead; its room is narrow.
    //: Keep the spaces around it and before the colon
    auto *nextGroup = new QGroupBox(tr(" Next el. : "), basic);
    // Below the frame of the group around it, so that its title stays whole.
    nextGroup->setGeometry(310, 18, 90, 50);
    CBNextElements = new TComboBox(nextGroup);
    CBNextElements->setObjectName(QStringLiteral("CBNextElements"));
    CBNextElements->addItems(numberItems(5));
    CBNextElements->setGeometry(12, 22, 50, 21);
    //: One line with a number box in its gap, which starts after the text "Increase game speed every "
    //: (translated alike just below); keep the twenty-four spaces of the gap
    const QString increaseCaption = tr("Increase game speed every                        lines.");
    auto *increaseLabel = new QLabel(increaseCaption, basic);
    increaseLabel->setObjectName(QStringLiteral("Label3"));
    increaseLabel->move(16, 74);
    increaseLabel->adjustSize();
    const QFontMetrics metrics(increaseLabel->font());
    //: The start of "Increase game speed every                        lines." up to its gap, with the space before it
    const int gapLeft = 16 + metrics.horizontalAdvance(tr("Increase game speed every "));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("                      "));
    EditIncSpeed = newNumberEdit(basic, "EditIncSpeed", {gapLeft, 70, gapWidth, 21});

    //: Group caption; keep the spaces around it and before the colon
    auto *finish = new QGroupBox(tr(" Finish level settings : "), panel);
    finish->setGeometry(8, 322, 617, 60);
    //: Label of the goal of a normal level
    Label1 = new QLabel(tr("Lines to finish level :"), finish);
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
               //: Step name in the History panel and Edit > Undo
               tr("Edit level title"),
               [&](TAdventure &record) {
                   setShortStringBytes(levelAt(record, level).Title, encodeText(EditLevelTitle->text()));
               });
}

void TLevelSettingsPage::levelTypeClicked()
{
    const quint8 type = itemByte(RGLevelType->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set level type"), TRecordPart::Settings, [&](TLevel &level) { level.LevelType = type; });
    goalSwitch(RGLevelType->itemIndex());
}

void TLevelSettingsPage::goalSwitch(int itemIndex)
{
    const bool normal = itemIndex == 0;
    //: Label of the goal of a normal level
    Label1->setText(normal ? tr("Lines to finish level :")
                           //: Label of the goal of a bonus level
                           : tr("Seconds to finish level :"));
    EditTimeToFinish->setVisible(!normal);
    EditLinesToFinish->setVisible(normal);
}

void TLevelSettingsPage::specialityClicked()
{
    const quint8 amount = itemByte(RGThemeSpeciality->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set speciality"), TRecordPart::Settings, [&](TLevel &level) { level.Speciality = amount; });
}

void TLevelSettingsPage::letterAppearanceClicked()
{
    const quint8 amount = itemByte(RGLetterAppearance->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set letter appearance"), TRecordPart::Settings,
                      [&](TLevel &level) { level.LetterAppearance = amount; });
}

void TLevelSettingsPage::startSpeedChanged()
{
    const quint8 speed = itemByte(CBStartSpeed->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set start speed"), TRecordPart::Settings, [&](TLevel &level) { level.StartSpeed = speed; });
}

void TLevelSettingsPage::endSpeedChanged()
{
    const quint8 speed = itemByte(CBEndSpeed->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set end speed"), TRecordPart::Settings, [&](TLevel &level) { level.EndSpeed = speed; });
}

void TLevelSettingsPage::nextElementsChanged()
{
    const quint8 count = itemByte(CBNextElements->itemIndex());
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Set next elements"), TRecordPart::Settings,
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
    //: Step name in the History panel and Edit > Undo
    storeLevelNumber(EditIncSpeed, TRecordField::IncSpeed, tr("Edit speed increase"),
                     [](TLevel &level, qint32 value) { level.IncSpeedLines = value; });
}

void TLevelSettingsPage::linesToFinishChanged()
{
    //: Step name in the History panel and Edit > Undo
    storeLevelNumber(EditLinesToFinish, TRecordField::LinesToFinish, tr("Edit lines to finish"),
                     [](TLevel &level, qint32 value) { level.LinesToFinish = value; });
}

void TLevelSettingsPage::timeToFinishChanged()
{
    //: Step name in the History panel and Edit > Undo
    storeLevelNumber(EditTimeToFinish, TRecordField::TimeToFinish, tr("Edit seconds to finish"),
                     [](TLevel &level, qint32 value) { level.TimeToFinish = value; });
}

TLevelSettingsPage::TLevelSettingsPage(TFieldSteps *steps) : QObject(steps), m_steps(steps)
{
    connect(steps->document(), &TAdventureDocument::changed, this, &TLevelSettingsPage::follow);
}

void TLevelSettingsPage::follow(const ByteSpans &spans)
{
    // A control storing its value keeps what it shows, a box its caret.
    if (!EditLevelTitle || m_steps->storing())
        return;
    const TAdventureDocument &document = *m_steps->document();
    const int parts = recordPartsOf(spans).levelParts(document.levelOnShow());
    if (parts & LevelTitle)
        displayTitle(document.levelOnShowRecord());
    if (parts & LevelSettings)
        displaySettings(document.levelOnShowRecord());
}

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
