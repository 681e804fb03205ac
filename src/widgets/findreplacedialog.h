// SPDX-License-Identifier: MIT
#pragma once
// Find and replace cells: what to look for (an item, for Breakable perhaps
// one variant), what it becomes, and where to look. It only asks; the
// editor finds, marks, walks the matches and replaces, and writes back here
// what came of it. It stays open beside the window while the author looks
// at levels.
#include "cellsearch.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // The places CBScope lists, in its order.
    enum Scope { SelectionScope, LevelOnShowScope, SelectedLevelsScope, LevelRangeScope, AllLevelsScope };

    explicit TFindReplaceDialog(QWidget *parent = nullptr);

    TCellPattern pattern() const;
    TCellReplacement replacement() const;
    Scope scope() const;
    // As typed in EditLevelsFrom and EditLevelsTo.
    QString levelsFrom() const;
    QString levelsTo() const;
    // The range boxes start from 1 to the number of levels.
    void offerLevelRange(int from, int to);

    void setResultText(const QString &text);
    QString resultText() const;
    void setPlaceText(const QString &text);

    QComboBox *CBFindItem = nullptr;
    QComboBox *CBFindVariants = nullptr; // "Any variant" or "One variant:"
    QSpinBox *SpinFindVariant = nullptr;
    QComboBox *CBReplaceItem = nullptr;
    QComboBox *CBReplaceVariants = nullptr; // random, keep or one
    QSpinBox *SpinReplaceVariant = nullptr;
    QComboBox *CBScope = nullptr;
    QLineEdit *EditLevelsFrom = nullptr;
    QLineEdit *EditLevelsTo = nullptr;
    QPushButton *BtnFind = nullptr;
    QPushButton *BtnFindNext = nullptr;
    QPushButton *BtnFindPrevious = nullptr;
    QPushButton *BtnReplaceAll = nullptr;
    QPushButton *BtnFindClose = nullptr;
    QLabel *LblFindResult = nullptr;
    QLabel *LblFindPlace = nullptr;

signals:
    void findClicked();
    void nextClicked();
    void previousClicked();
    void replaceAllClicked();
    // Hidden by its Close button, its close box, Esc, or the window.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // Variants are asked for only where the item is Breakable, and the
    // range only for "Levels from - to".
    void enableChoices();
};
