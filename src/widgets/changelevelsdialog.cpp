// SPDX-License-Identifier: MIT
#include "changelevelsdialog.h"

#include "errorbox.h"
#include "levelorder.h"
#include "messagedialog.h"
#include "wholenumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How much of the speciality or of letters, in the order the record counts them.
const char *const Amounts[AmountLast + 1] = {
    //: How much of the speciality or of letters a level has.
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "None"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Low"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Medium"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "High"),
};
// As the Letters tab names them, letter 1 to 12.
const char *const LetterNames[LetterItemCount] = {
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Carrot"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Tablet"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Net"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Repair kit"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Antivirus"),
    //: The letter that ends the level.
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Finish"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Laser beam"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Magnifying glass"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Wine"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Genie"),
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Destroy kit"),
    //: Shortened from "Self-destruction virus" to fit a check box.
    QT_TRANSLATE_NOOP("TChangeLevelsDialog", "Self-destr. virus"),
};

// The table holds untranslated texts, looked up on each call so that the language in use then
// applies. The context must stay the same as in the QT_TRANSLATE_NOOP marks, or the translations
// are not found. A text's position in the list is the value it stands for.
QStringList translatedAmounts()
{
    QStringList amounts;
    for (const char *amount : Amounts)
        amounts << QCoreApplication::translate("TChangeLevelsDialog", amount);
    return amounts;
}

QCheckBox *tick(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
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
    // Without this, pressing Enter after typing a number would add it to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i <= last; ++i)
        list->addItem(QString::number(i));
    // Setting the text rather than an index lets a value beyond last be shown as it is: with a
    // list up to 9, a value of 12 still reads 12.
    list->setEditText(QString::number(value));
    return list;
}

QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &items, int value)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    // A value past the last item selects nothing instead of a wrong item: among four items 3 picks
    // the last, and 4 leaves the list blank.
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
    // activated comes only from the user's choice, not from setCurrentIndex or setEditText, so
    // filling the controls in the constructor ticks nothing.
    QObject::connect(list, &QComboBox::activated, box, [box] { box->setChecked(true); });
    // lineEdit() is null for a list that cannot be edited, so this test must come before the
    // connection.
    if (list->isEditable())
        QObject::connect(list->lineEdit(), &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
}
void tickOnEdit(QLineEdit *edit, QCheckBox *box)
{
    // textEdited, unlike textChanged, is not sent when the program sets the text.
    QObject::connect(edit, &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
}

} // namespace

// The values of shown are only where the controls start; levels are what the change is checked
// against in accept(). The boxes that choose a setting all start unticked, so a setting the author
// leaves alone stays out of the change even though its control shows a value.
TChangeLevelsDialog::TChangeLevelsDialog(const TLevel &shown, const QList<int> &levels, QWidget *parent)
    : QDialog(parent), m_levels(levels)
{
    setObjectName(QStringLiteral("ChangeLevelsDialog"));
    setWindowTitle(tr("Change selected levels"));
    setModal(true);

    //: %1 is the number of the one level to change.
    const QString one = tr("Level %1: the ticked settings change.");
    //: %1 lists the numbers of the levels to change, such as "3, 5 and 7"; the form follows how many there are.
    const QString many = tr("Levels %1: the ticked settings change in each of them.", nullptr, int(levels.size()));
    auto *intro = new QLabel(levels.size() == 1 ? one.arg(levels.first()) : many.arg(levelListText(levels)), this);
    intro->setObjectName(QStringLiteral("LblChangeLevels"));
    intro->setWordWrap(true);

    CheckLevelType = tick(this, "CheckLevelType", tr("Level type :"));
    // The order of the items is fixed by the record: LevelType picks the item by its position, and
    // readChange() gives the position back as the new value. 0 is a normal level and 1 a bonus
    // level.
    ComboLevelType = choiceList(this, "ComboLevelType", {tr("Normal level"), tr("Bonus level")}, shown.LevelType);
    CheckGoalLines = tick(this, "CheckGoalLines", tr("Lines to finish level :"));
    EditGoalLines = numberEdit(this, "EditGoalLines", shown.LinesToFinish);
    CheckGoalSeconds = tick(this, "CheckGoalSeconds", tr("Seconds to finish level :"));
    EditGoalSeconds = numberEdit(this, "EditGoalSeconds", shown.TimeToFinish);
    CheckStartSpeed = tick(this, "CheckStartSpeed", tr("Start speed :"));
    EditStartSpeed = numberList(this, "EditStartSpeed", SpeedLast, shown.StartSpeed);
    CheckEndSpeed = tick(this, "CheckEndSpeed", tr("End speed :"));
    EditEndSpeed = numberList(this, "EditEndSpeed", SpeedLast, shown.EndSpeed);
    CheckSpeedUpLines = tick(this, "CheckSpeedUpLines", tr("Increase game speed every (lines) :"));
    EditSpeedUpLines = numberEdit(this, "EditSpeedUpLines", shown.IncSpeedLines);
    //: How many of the coming elements the game shows ahead.
    CheckNextElements = tick(this, "CheckNextElements", tr("Next elements :"));
    EditNextElements = numberList(this, "EditNextElements", NextElementsLast, shown.NextElements);
    const QStringList amounts = translatedAmounts();
    CheckSpeciality = tick(this, "CheckSpeciality", tr("Speciality :"));
    ComboSpeciality = choiceList(this, "ComboSpeciality", amounts, shown.Speciality);
    CheckLetterAppearance = tick(this, "CheckLetterAppearance", tr("Letter appearance :"));
    ComboLetterAppearance = choiceList(this, "ComboLetterAppearance", amounts, shown.LetterAppearance);

    auto *settings = new QGridLayout;
    // This table pairs each tick box with its control. It gives the grid its rows and is searched
    // below to find the box that belongs to a list.
    const QList<QPair<QCheckBox *, QWidget *>> rows = {
        {CheckLevelType, ComboLevelType},   {CheckGoalLines, EditGoalLines},       {CheckGoalSeconds, EditGoalSeconds},
        {CheckStartSpeed, EditStartSpeed},  {CheckEndSpeed, EditEndSpeed},         {CheckSpeedUpLines, EditSpeedUpLines},
        {CheckNextElements, EditNextElements}, {CheckSpeciality, ComboSpeciality}, {CheckLetterAppearance, ComboLetterAppearance}};
    for (int row = 0; row < rows.size(); ++row) {
        settings->addWidget(rows[row].first, row, 0);
        settings->addWidget(rows[row].second, row, 1);
    }
    // A list gets its tick box by being looked up in rows, so a new list has to be added both here
    // and there. The line edits are connected one by one because rows holds plain QWidget
    // pointers, while tickOnEdit needs the exact type.
    for (QComboBox *list : {ComboLevelType, EditStartSpeed, EditEndSpeed, EditNextElements, ComboSpeciality, ComboLetterAppearance})
        for (const auto &[box, control] : rows)
            if (control == list)
                tickOnEdit(list, box);
    tickOnEdit(EditGoalLines, CheckGoalLines);
    tickOnEdit(EditGoalSeconds, CheckGoalSeconds);
    tickOnEdit(EditSpeedUpLines, CheckSpeedUpLines);

    CheckElements = tick(this, "CheckElements", tr("Elements in the game (exactly those marked) :"));
    auto *elements = new QGridLayout;
    for (int i = 0; i < ElementCount; ++i) {
        // Captions and object names count from 1, the arrays from 0: Elements[0] is the box marked
        // 1, BoxElement1.
        auto *box = new QCheckBox(QString::number(i + 1), this);
        box->setObjectName(QStringLiteral("BoxElement%1").arg(i + 1));
        box->setChecked(shown.Elements[i] != 0);
        // The marks are passed on as one whole set, so clicking any of them, to mark or to unmark,
        // ticks the setting. clicked is not sent by the setChecked() above, so loading the level's
        // own marks leaves it unticked.
        connect(box, &QCheckBox::clicked, CheckElements, [this] { CheckElements->setChecked(true); });
        BoxElements[i] = box;
        // Nine boxes to a row: the tenth, with i = 9, starts the second row.
        elements->addWidget(box, i / 9, i % 9);
    }
    CheckLetters = tick(this, "CheckLetters", tr("Letters in the game (exactly those marked) :"));
    auto *letters = new QGridLayout;
    for (int i = 0; i < LetterItemCount; ++i) {
        auto *box = new QCheckBox(tr(LetterNames[i]), this);
        // The names run from BoxLetterA for i = 0 to BoxLetterL for i = 11.
        box->setObjectName(QStringLiteral("BoxLetter%1").arg(QChar(u'A' + i)));
        box->setChecked(shown.Letters[i] != 0);
        connect(box, &QCheckBox::clicked, CheckLetters, [this] { CheckLetters->setChecked(true); });
        BoxLetters[i] = box;
        // Four boxes to a row: i = 5, Finish, lands in the second row, second column.
        letters->addWidget(box, i / 4, i % 4);
    }

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    // OK goes to this class's accept(), which may refuse and leave the dialog open. Cancel goes
    // straight to reject() and reads none of the controls.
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

// Gives the message first and the focus afterwards, so that the author lands on the value to
// correct. It does not close the dialog; accept() returns right after calling it.
void TChangeLevelsDialog::refuse(QWidget *control, const QString &message)
{
    //: The title of the message that a value cannot be used.
    MessageDialog(message, tr("Error"), tr("&OK"), QString(), QString(), 48, 1, this);
    control->setFocus();
}

// Fills in only the ticked settings and leaves the others unset, which is how the change tells
// "leave alone" from a value of 0. It returns false at the first text that is no whole number,
// after the error has been shown, so the caller must not report it again. By then change may be
// partly filled and should not be used.
bool TChangeLevelsDialog::readChange(TLevelSettingsChange &change)
{
    // A typed value that is no whole number gets the Level settings tab's
    // conversion error.
    const auto number = [this](QCheckBox *box, const QString &text, QWidget *control, auto &out) {
        // An unticked setting passes without its text being read, so an unreadable number there
        // does not hold up OK.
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
    // When nothing is chosen in the list the index is -1, and it goes into the change as it is,
    // for levelSettingsProblem() to judge in accept().
    if (CheckLevelType->isChecked())
        change.levelType = ComboLevelType->currentIndex();
    // The chain stops at the first false, so one press of OK shows at most one conversion error,
    // for the topmost number at fault.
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
    // All marks are taken, the empty ones as false: with only 1 and 3 marked, on[0] and on[2] are
    // true and the rest false. With the setting ticked and nothing marked, the change still holds
    // a set, one that is all false, which differs from no set at all.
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

// Finds the control that a refused change should send the focus to. accept() calls it only once
// levelSettingsProblem() has refused the change as a whole, and the same function is asked again
// here, so the two cannot disagree about what is allowed.
QWidget *TChangeLevelsDialog::controlAtFault(const TLevelSettingsChange &change) const
{
    // The check is asked of each value alone, in the order it checks them:
    // the first refused is the one its message is about. Levels out of
    // range refuse every value, and the focus goes to the first box.
    const auto alone = [&change](std::optional<int> TLevelSettingsChange::*field) {
        // Every other field of this fresh change is unset, so a refusal can come only from the one
        // value or from the levels themselves.
        TLevelSettingsChange one;
        one.*field = change.*field;
        return one;
    };
    // The pairs are tried from the top, so their order must follow that of the checks in
    // levelSettingsProblem(); otherwise the focus could go to one control while the message speaks
    // of another. The member pointers fit only fields of type std::optional<int>.
    const QPair<std::optional<int> TLevelSettingsChange::*, QWidget *> values[] = {
        {&TLevelSettingsChange::levelType, ComboLevelType},
        {&TLevelSettingsChange::startSpeed, EditStartSpeed},
        {&TLevelSettingsChange::endSpeed, EditEndSpeed},
        {&TLevelSettingsChange::nextElements, EditNextElements},
        {&TLevelSettingsChange::speciality, ComboSpeciality},
        {&TLevelSettingsChange::letterAppearance, ComboLetterAppearance},
    };
    for (const auto &[field, control] : values)
        if (!levelSettingsProblem(alone(field), m_levels).isEmpty())
            return control;
    // Reached when no value in the table is refused on its own, so that the caller still gets a
    // control and never a null pointer.
    return ComboLevelType;
}

// Runs in a fixed order: read the controls, check the change against the levels, keep it, close.
// Each failure returns early with the dialog still open and its controls as the author left them.
void TChangeLevelsDialog::accept()
{
    // A new change for each press of OK: a setting unticked after a refusal does not linger from
    // the attempt before.
    TLevelSettingsChange change;
    if (!readChange(change))
        return;
    const QString problem = levelSettingsProblem(change, m_levels);
    if (!problem.isEmpty()) {
        refuse(controlAtFault(change), problem);
        return;
    }
    // m_change is set only after both checks have passed, so a refused attempt leaves it
    // untouched, and it is set before the base accept() so that it is ready for whoever reacts to
    // the dialog's closing.
    m_change = change;
    QDialog::accept();
}
