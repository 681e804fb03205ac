// SPDX-License-Identifier: MIT
#pragma once
// The "Adventure" tab: title, credits, number of levels, Copy level and
// Reset high scores, bound to the header of the document's record.
#include "levelshow.h"
#include "recordspans.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TFieldSteps;
class TLblEdit;

class TAdventurePage : public QObject {
    Q_OBJECT
public:
    TAdventurePage(TFieldSteps *steps, QWidget *dialogParent);
    QWidget *build(QTabWidget *tabs);

    // The boxes show the header and the count as typed; nothing is stored.
    void display();
    TShownHeader shown() const;
    // What the level controls show, for Copy level's showing of the level on show.
    std::function<TShownLevel()> shownLevel;

    // The handlers of the boxes and buttons.
    void titleChanged();
    void authorChanged();
    void authorMailChanged();
    void levelCountChanged();
    void copyLevel();
    void resetHighScores();

    TLblEdit *EditAdventureTitle = nullptr;
    TLblEdit *EditAuthor = nullptr;
    TLblEdit *EditAuthorMail = nullptr;
    TLblEdit *EditNoOfLevels = nullptr;
    TLblEdit *EditLevelSource = nullptr;
    TLblEdit *EditLevelDestination = nullptr;
    QPushButton *BtnCopyLevel = nullptr;
    QPushButton *BtnResetHighScores = nullptr;

signals:
    void charactersLeftOut(const QStringList &runs);

private:
    // The boxes whose values a change of the record touched show them again.
    void follow(const ByteSpans &spans);
    void showText(QLineEdit *box, const QString &text);

    TFieldSteps *m_steps;
    QWidget *m_dialogParent;
};
