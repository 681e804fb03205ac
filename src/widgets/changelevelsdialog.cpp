// SPDX-License-Identifier: MIT
#include "changelevelsdialog.h"

#include "errorbox.h"
#include "levelorder.h"
#include "messagedialog.h"
#include "wholenumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList Amounts = {QStringLiteral("None"), QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")};
// As the Letters tab names them, letter 1 to 12.
const char *const LetterNames[LetterItemCount] = {"Carrot", "Tablet", "Net", "Repair kit", "Antivirus", "Finish",
                                                  "Laser beam", "Magnifying glass", "Wine", "Genie", "Destroy kit",
                                                  "Self-destr. virus"};


QCheckBox *tick(QWidget *parent, const char *name, const char *caption)
{
    auto *box = new QCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A list of numbers 0..last that also takes a typed number, as the speed
// selectors of the Level settings tab do.
QComboBox *numberList(QWidget *parent, const char *name, int last, int value)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i <= last; ++i)
        list->addItem(QString::number(i));
    list->setEditText(QString::number(value));
    return list;
}

QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &items, int value)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setCurrentIndex(value < items.size() ? value : -1);
    return list;
}

QLineEdit *numberEdit(QWidget *parent, const char *name, qint32 value)
{
    auto *edit = new QLineEdit(wholeNumberText(value), parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Changing a value ticks its setting: what the author touched is meant to change.
void tickOnEdit(QComboBox *list, QCheckBox *box)
{
    QObject::connect(list, &QComboBox::activated, box, [box] { box->setChecked(true); });
    if (list->isEditable())
        QObject::connect(list->lineEdit(), &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
}
void tickOnEdit(QLineEdit *edit, QCheckBox *box)
{
    QObject::connect(edit, &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
}

} // namespace

TChangeLevelsDialog::TChangeLevelsDialog(const TLevel &shown, const QList<int> &levels, QWidget *parent)
    : QDialog(parent), m_levels(levels)
{
    setObjectName(QStringLiteral("ChangeLevelsDialog"));
    setWindowTitle(QStringLiteral("Change selected levels"));
    setModal(true);

    auto *intro = new QLabel(levels.size() == 1
                                 ? QStringLiteral("Level %1: the ticked settings change.").arg(levels.first())
                                 : QStringLiteral("Levels %1: the ticked settings change in each of them.").arg(levelListText(levels)),
                             this);
    intro->setObjectName(QStringLiteral("LblChangeLevels"));
    intro->setWordWrap(true);

    CheckLevelType = tick(this, "CheckLevelType", "Level type :");
    ComboLevelType = choiceList(this, "ComboLevelType", {QStringLiteral("Normal level"), QStringLiteral("Bonus level")},
                                shown.LevelType);
    CheckGoalLines = tick(this, "CheckGoalLines", "Lines to finish level :");
    EditGoalLines = numberEdit(this, "EditGoalLines", shown.LinesToFinish);
    CheckGoalSeconds = tick(this, "CheckGoalSeconds", "Seconds to finish level :");
    EditGoalSeconds = numberEdit(this, "EditGoalSeconds", shown.TimeToFinish);
    CheckStartSpeed = tick(this, "CheckStartSpeed", "Start speed :");
    EditStartSpeed = numberList(this, "EditStartSpeed", SpeedLast, shown.StartSpeed);
    CheckEndSpeed = tick(this, "CheckEndSpeed", "End speed :");
    EditEndSpeed = numberList(this, "EditEndSpeed", SpeedLast, shown.EndSpeed);
    CheckSpeedUpLines = tick(this, "CheckSpeedUpLines", "Increase game speed every (lines) :");
    EditSpeedUpLines = numberEdit(this, "EditSpeedUpLines", shown.IncSpeedLines);
    CheckNextElements = tick(this, "CheckNextElements", "Next elements :");
    EditNextElements = numberList(this, "EditNextElements", NextElementsLast, shown.NextElements);
    CheckSpeciality = tick(this, "CheckSpeciality", "Speciality :");
    ComboSpeciality = choiceList(this, "ComboSpeciality", Amounts, shown.Speciality);
    CheckLetterAppearance = tick(this, "CheckLetterAppearance", "Letter appearance :");
    ComboLetterAppearance = choiceList(this, "ComboLetterAppearance", Amounts, shown.LetterAppearance);

    auto *settings = new QGridLayout;
    const QList<QPair<QCheckBox *, QWidget *>> rows = {
        {CheckLevelType, ComboLevelType},   {CheckGoalLines, EditGoalLines},       {CheckGoalSeconds, EditGoalSeconds},
        {CheckStartSpeed, EditStartSpeed},  {CheckEndSpeed, EditEndSpeed},         {CheckSpeedUpLines, EditSpeedUpLines},
        {CheckNextElements, EditNextElements}, {CheckSpeciality, ComboSpeciality}, {CheckLetterAppearance, ComboLetterAppearance}};
    for (int row = 0; row < rows.size(); ++row) {
        settings->addWidget(rows[row].first, row, 0);
        settings->addWidget(rows[row].second, row, 1);
    }
    for (QComboBox *list : {ComboLevelType, EditStartSpeed, EditEndSpeed, EditNextElements, ComboSpeciality, ComboLetterAppearance})
        for (const auto &[box, control] : rows)
            if (control == list)
                tickOnEdit(list, box);
    tickOnEdit(EditGoalLines, CheckGoalLines);
    tickOnEdit(EditGoalSeconds, CheckGoalSeconds);
    tickOnEdit(EditSpeedUpLines, CheckSpeedUpLines);

    CheckElements = tick(this, "CheckElements", "Elements in the game (exactly those marked) :");
    auto *elements = new QGridLayout;
    for (int i = 0; i < ElementCount; ++i) {
        auto *box = new QCheckBox(QString::number(i + 1), this);
        box->setObjectName(QStringLiteral("BoxElement%1").arg(i + 1));
        box->setChecked(shown.Elements[i] != 0);
        connect(box, &QCheckBox::clicked, CheckElements, [this] { CheckElements->setChecked(true); });
        BoxElements[i] = box;
        elements->addWidget(box, i / 9, i % 9);
    }
    CheckLetters = tick(this, "CheckLetters", "Letters in the game (exactly those marked) :");
    auto *letters = new QGridLayout;
    for (int i = 0; i < LetterItemCount; ++i) {
        auto *box = new QCheckBox(QLatin1String(LetterNames[i]), this);
        box->setObjectName(QStringLiteral("BoxLetter%1").arg(QChar(u'A' + i)));
        box->setChecked(shown.Letters[i] != 0);
        connect(box, &QCheckBox::clicked, CheckLetters, [this] { CheckLetters->setChecked(true); });
        BoxLetters[i] = box;
        letters->addWidget(box, i / 4, i % 4);
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(ok, &QPushButton::clicked, this, &TChangeLevelsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TChangeLevelsDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(settings);
    layout->addWidget(CheckElements);
    layout->addLayout(elements);
    layout->addWidget(CheckLetters);
    layout->addLayout(letters);
    layout->addLayout(buttons);
}

void TChangeLevelsDialog::refuse(QWidget *control, const QString &message)
{
    MessageDialog(message, QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
    control->setFocus();
}

bool TChangeLevelsDialog::readChange(TLevelSettingsChange &change)
{
    // A typed value that is no whole number gets the Level settings tab's
    // conversion error.
    const auto number = [this](QCheckBox *box, const QString &text, QWidget *control, auto &out) {
        if (!box->isChecked())
            return true;
        const std::optional<qint32> value = parseWholeNumber(text);
        if (!value) {
            showErrorBox(this, conversionErrorText(text));
            control->setFocus();
            return false;
        }
        out = *value;
        return true;
    };
    if (CheckLevelType->isChecked())
        change.levelType = ComboLevelType->currentIndex();
    if (!number(CheckGoalLines, EditGoalLines->text(), EditGoalLines, change.linesToFinish)
        || !number(CheckGoalSeconds, EditGoalSeconds->text(), EditGoalSeconds, change.secondsToFinish)
        || !number(CheckStartSpeed, EditStartSpeed->currentText(), EditStartSpeed, change.startSpeed)
        || !number(CheckEndSpeed, EditEndSpeed->currentText(), EditEndSpeed, change.endSpeed)
        || !number(CheckSpeedUpLines, EditSpeedUpLines->text(), EditSpeedUpLines, change.incSpeedLines)
        || !number(CheckNextElements, EditNextElements->currentText(), EditNextElements, change.nextElements))
        return false;
    if (CheckSpeciality->isChecked())
        change.speciality = ComboSpeciality->currentIndex();
    if (CheckLetterAppearance->isChecked())
        change.letterAppearance = ComboLetterAppearance->currentIndex();
    if (CheckElements->isChecked()) {
        std::array<bool, ElementCount> on{};
        for (int i = 0; i < ElementCount; ++i)
            on[i] = BoxElements[i]->isChecked();
        change.elements = on;
    }
    if (CheckLetters->isChecked()) {
        std::array<bool, LetterItemCount> on{};
        for (int i = 0; i < LetterItemCount; ++i)
            on[i] = BoxLetters[i]->isChecked();
        change.letters = on;
    }
    return true;
}

void TChangeLevelsDialog::accept()
{
    TLevelSettingsChange change;
    if (!readChange(change))
        return;
    const QString problem = levelSettingsProblem(change, m_levels);
    if (!problem.isEmpty()) {
        // Which box it is, from the words the check uses.
        QWidget *control = problem.startsWith(QLatin1String("The start speed"))  ? EditStartSpeed
                           : problem.startsWith(QLatin1String("The end speed"))  ? EditEndSpeed
                           : problem.startsWith(QLatin1String("Next elements"))  ? EditNextElements
                           : problem.startsWith(QLatin1String("The speciality")) ? static_cast<QWidget *>(ComboSpeciality)
                           : problem.startsWith(QLatin1String("The letter"))     ? ComboLetterAppearance
                                                                                 : ComboLevelType;
        refuse(control, problem);
        return;
    }
    m_change = change;
    QDialog::accept();
}
