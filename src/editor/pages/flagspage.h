// SPDX-License-Identifier: MIT
#pragma once
// The " Elements" and "Letters" tabs: which falling elements and letter items
// take part in the level on show, a box each, and the set buttons.
#include "adventure.h"
#include "levelshow.h"
#include "recordspans.h"

#include <QObject>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TFieldSteps;

class TFlagsPage : public QObject {
    Q_OBJECT
public:
    explicit TFlagsPage(TFieldSteps *steps);
    QWidget *buildElementsTab(QTabWidget *tabs);
    QWidget *buildLettersTab(QTabWidget *tabs);

    // The boxes show level; nothing is stored.
    void displayElements(const TLevel &level);
    void displayLetters(const TLevel &level);
    // What the boxes show.
    void addShown(TShownLevel &shown) const;

    // The handlers of the boxes and buttons.
    void elementClicked(int element);
    void letterClicked(int letter);
    void deselectAllElements();
    void selectClassicElements();
    void selectAllElements();
    void deselectAllLetters();
    void selectAllLetters();

    QCheckBox *CBElement[ElementCount] = {};
    QPushButton *BtnDeselectAllElements = nullptr;
    QPushButton *BtnSelectClassicElements = nullptr;
    QPushButton *BtnSelectAllElements = nullptr;
    QCheckBox *CBLetter[LetterItemCount] = {};
    QPushButton *BtnDeselectAllLetters = nullptr;
    QPushButton *BtnSelectAllLetters = nullptr;

private:
    // The ticks of the level on show follow a change of their bytes.
    void follow(const ByteSpans &spans);

    void applyElementSet(int set, const QString &name);
    void applyLetterSet(bool on, const QString &name);

    TFieldSteps *m_steps;
};
