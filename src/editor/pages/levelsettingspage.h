// SPDX-License-Identifier: MIT
#pragma once
// The "Level settings" tab: title, type and goal, speciality, letter
// appearance, speeds, preview count and speed increase of the level on show.
#include "adventuredocument.h"
#include "levelshow.h"
#include "recordspans.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TComboBox;
class TFieldSteps;
class TLblComboBox;
class TLblEdit;
class TRadioGroup;

class TLevelSettingsPage : public QObject {
    Q_OBJECT
public:
    explicit TLevelSettingsPage(TFieldSteps *steps);
    QWidget *build(QTabWidget *tabs);

    // The controls show level; nothing is stored.
    void displayTitle(const TLevel &level);
    void displaySettings(const TLevel &level);
    // What the title and the radio groups show.
    void addShown(TShownLevel &shown) const;
    // Lines or seconds to finish, as the level type says.
    void goalSwitch(int itemIndex);

    // The handlers of the controls.
    void titleChanged();
    void levelTypeClicked();
    void specialityClicked();
    void letterAppearanceClicked();
    void startSpeedChanged();
    void endSpeedChanged();
    void nextElementsChanged();
    void incSpeedChanged();
    void linesToFinishChanged();
    void timeToFinishChanged();

    TLblEdit *EditLevelTitle = nullptr;
    TRadioGroup *RGLevelType = nullptr;
    TRadioGroup *RGThemeSpeciality = nullptr;
    TRadioGroup *RGLetterAppearance = nullptr;
    TLblComboBox *CBStartSpeed = nullptr;
    TLblComboBox *CBEndSpeed = nullptr;
    TComboBox *CBNextElements = nullptr;
    QLineEdit *EditIncSpeed = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditLinesToFinish = nullptr;
    QLineEdit *EditTimeToFinish = nullptr;

signals:
    void charactersLeftOut(const QStringList &runs);

private:
    // The title and settings of the level on show follow a change of their bytes.
    void follow(const ByteSpans &spans);
    void storeLevelNumber(QLineEdit *field, TRecordField which, const QString &name, void (*store)(TLevel &, qint32));

    TFieldSteps *m_steps;
};
