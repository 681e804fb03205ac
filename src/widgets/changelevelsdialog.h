// SPDX-License-Identifier: MIT
#pragma once
// Level > Change selected levels...: every level setting with a tick; the
// ticked ones are to be given to each selected level. Values are held to
// what the Level settings tab stores, and refused with a message while the
// dialog stays open.
#include "adventure.h"
#include "levelsettingsbatch.h"

#include <QDialog>
#include <QList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class TChangeLevelsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the settings of shown (the level on show) to start from.
    TChangeLevelsDialog(const TLevel &shown, const QList<int> &levels, QWidget *parent = nullptr);

    // The ticked settings with their values, once accepted.
    const TLevelSettingsChange &change() const { return m_change; }

    void accept() override;

    QCheckBox *CheckLevelType, *CheckGoalLines, *CheckGoalSeconds, *CheckStartSpeed, *CheckEndSpeed,
        *CheckSpeedUpLines, *CheckNextElements, *CheckSpeciality, *CheckLetterAppearance, *CheckElements,
        *CheckLetters;
    QComboBox *ComboLevelType, *EditStartSpeed, *EditEndSpeed, *EditNextElements, *ComboSpeciality,
        *ComboLetterAppearance;
    QLineEdit *EditGoalLines, *EditGoalSeconds, *EditSpeedUpLines;
    std::array<QCheckBox *, ElementCount> BoxElements{};
    std::array<QCheckBox *, LetterItemCount> BoxLetters{};

private:
    // Reads the ticked values; a value that is no number is refused here.
    bool readChange(TLevelSettingsChange &change);
    void refuse(QWidget *control, const QString &message);
    // The box whose value the check refuses first.
    QWidget *controlAtFault(const TLevelSettingsChange &change) const;

    QList<int> m_levels;
    TLevelSettingsChange m_change;
};
