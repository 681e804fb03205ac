// SPDX-License-Identifier: MIT
#pragma once
// The "Logical scheme" tab: the grid picture with its tool controller, the
// legend, the drawing items and tools, and the whole-grid operations.
#include "levelshow.h"
#include "recordspans.h"
#include "toolcontroller.h"

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TEditorSession;
class TFieldSteps;
class TGridImage;
class TRadioGroup;
class TToolRegistry;

class TGridPage : public QObject {
    Q_OBJECT
public:
    TGridPage(TFieldSteps *steps, QWidget *dialogParent);
    // window takes the tool keys; pointerStatus is the status line the tools
    // write; tools' buttons go on the tab; session says whether the grid is on show.
    QWidget *build(QTabWidget *tabs, QWidget *window, QLabel *pointerStatus, TToolRegistry &tools, TEditorSession &session);

    // The picture shows level's grid.
    void display(const TLevel &level);
    // What the level controls show, for Copy grid's showing of the level again.
    std::function<TShownLevel()> shownLevel;

    void clearGrid();
    void copyGridFromLevel();

    TToolController *Tools = nullptr;
    TGridImage *GridImage = nullptr;
    TRadioGroup *RGDrawCube = nullptr;
    QPushButton *BtnClearAllBricks = nullptr;
    QLineEdit *EditCopyGrid = nullptr;
    QPushButton *BtnCopyGrid = nullptr;

signals:
    // The level on show changed as a whole and is to be shown again.
    void levelOnShowChanged();

private:
    // The one painter of the grid after a change of the record, whoever made
    // it: the cells of the level on show whose bytes changed, or the whole
    // grid when a marker moved.
    void follow(const ByteSpans &spans);

    TFieldSteps *m_steps;
    QWidget *m_dialogParent;
};
