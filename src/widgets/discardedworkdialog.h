// SPDX-License-Identifier: MIT
#pragma once
// File > Recover discarded work...: the work dropped in the last days, newest
// first, by file, time and what it changed. Open chooses one (the window
// shows it as unsaved work), Delete removes one for good after a question.
#include <QDialog>

class QPushButton;
class QTreeWidget;
class TDiscardedWork;

class TDiscardedWorkDialog : public QDialog {
    Q_OBJECT
public:
    TDiscardedWorkDialog(const TDiscardedWork &kept, QWidget *parent = nullptr);

    // The piece chosen with Open, once accepted.
    QString chosen() const { return m_chosen; }

    QTreeWidget *DiscardedWorkList = nullptr;
    QPushButton *BtnOpenDiscarded = nullptr;
    QPushButton *BtnDeleteDiscarded = nullptr;
    QPushButton *BtnCloseDiscarded = nullptr;

private:
    void fill();
    QString current() const;
    void openCurrent();
    void deleteCurrent();

    const TDiscardedWork &m_kept;
    QString m_chosen;
};
