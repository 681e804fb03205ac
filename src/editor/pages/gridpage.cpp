// SPDX-License-Identifier: MIT
#include "gridpage.h"

#include "fieldsteps.h"

#include "editorsession.h"

#include "adventureops.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "messagedialog.h"
#include "pictures.h"
#include "radiogroup.h"
#include "recordparts.h"
#include "strokes.h"
#include "toolcontroller.h"
#include "toolregistry.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <iterator>

namespace {

constexpr int LogicalSchemeTab = TEditorSession::tabOf(TEditorPart::Grid);

struct Swatch {
    const char *name;
    int top;
    int height;
    quint8 code;
};

const Swatch LegendSwatches[] = {
    {"ShapeColor1", 29, 17, ccSolid},    {"ShapeColor2", 52, 17, ccBreakable},  {"ShapeColor3", 74, 17, ccBackground},
    {"ShapeColor4", 96, 18, ccClear},    {"Shape1", 119, 18, ccCarrot},         {"Shape2", 142, 18, ccTablet},
    {"Shape3", 165, 18, ccNet},          {"Shape4", 189, 18, ccRepairKit},      {"Shape5", 212, 18, ccAntivirus},
    {"Shape6", 236, 18, ccFinish},       {"Shape7", 260, 18, ccLaserBeam},      {"Shape8", 282, 18, ccMagnifGlass},
    {"Shape9", 305, 18, ccWine},         {"Shape10", 328, 18, ccGenie},         {"Shape11", 351, 18, ccDestroyKit},
    {"Shape12", 375, 18, ccSelfDestrVirus}, {"Shape74", 397, 17, 0},
};

} // namespace

QWidget *TGridPage::build(QTabWidget *tabs, QWidget *window, QLabel *pointerStatus, TToolRegistry &tools,
                         TEditorSession &session)
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("Tab3"));
    QWidget *panel = newTabPanel(tab);

    GridImage = new TGridImage(panel);
    GridImage->setObjectName(QStringLiteral("GridImage"));
    GridImage->move(143, 4);

    QStringList items;
    for (int i = 0; i < DrawItemCount; ++i)
        items << drawItemText(i);
    //: Caption of the list of items to draw with; keep the spaces around it and before the colon
    RGDrawCube = new TRadioGroup(tr(" Draw : "), items, panel);
    RGDrawCube->setObjectName(QStringLiteral("RGDrawCube"));
    RGDrawCube->setGeometry(32, 8, 105, 420);
    RGDrawCube->setItemIndex(0);

    const QColor face = panel->palette().color(QPalette::Window);
    for (const Swatch &swatch : LegendSwatches) {
        auto *shape = new QLabel(panel);
        shape->setObjectName(QLatin1String(swatch.name));
        shape->setGeometry(8, swatch.top, 17, swatch.height);
        const TCellLook look = swatch.code ? CellLook(swatch.code) : SolidLime;
        shape->setPixmap(swatchPicture(shape->size(), look, face));
    }

    // The tab's panel has room for two tool buttons under the items; the
    // others sit in the tab row, right of the tabs, and show only with this tab.
    const QPoint onPanel[] = {{7, 433}, {36, 433}};
    constexpr int PanelRoom = int(std::size(onPanel));
    auto *moreTools = new QWidget(tabs);
    moreTools->setObjectName(QStringLiteral("MoreTools"));
    // A layout gives the corner the size hint the tab control places it by.
    auto *row = new QHBoxLayout(moreTools);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(2);
    tools.placeButtons([panel, moreTools](int index) { return index < PanelRoom ? panel : moreTools; },
                       [onPanel, row, tabs](QToolButton *button, int index) {
                           if (index < PanelRoom) {
                               button->move(onPanel[index]);
                               return;
                           }
                           button->setFixedSize(23, 23);
                           QSizePolicy keepRoom = button->sizePolicy();
                           keepRoom.setRetainSizeWhenHidden(true);
                           button->setSizePolicy(keepRoom);
                           row->addWidget(button);
                           button->setVisible(tabs->currentIndex() == LogicalSchemeTab);
                       });
    // The corner keeps its room on every tab (the tab row is laid out once);
    // the buttons show only with this tab.
    tabs->setCornerWidget(moreTools, Qt::TopRightCorner);
    connect(tabs, &QTabWidget::currentChanged, this, [&tools](int index) {
        for (int tool = PanelRoom; tool < tools.count(); ++tool)
            tools.button(tool)->setVisible(index == LogicalSchemeTab);
    });

    //: Button emptying the level's grid; its room is narrow
    BtnClearAllBricks = new QPushButton(tr("Clear grid"), panel);
    BtnClearAllBricks->setObjectName(QStringLiteral("BtnClearAllBricks"));
    BtnClearAllBricks->setGeometry(64, 432, 73, 25);
    EditCopyGrid = new QLineEdit(panel);
    EditCopyGrid->setObjectName(QStringLiteral("EditCopyGrid"));
    EditCopyGrid->setGeometry(112, 462, 25, 21);
    EditCopyGrid->setMaxLength(2);
    //: Button left of the box with the number of the level to copy from; its room is narrow
    BtnCopyGrid = new QPushButton(tr("Copy grid from level"), panel);
    BtnCopyGrid->setObjectName(QStringLiteral("BtnCopyGrid"));
    BtnCopyGrid->setGeometry(5, 460, 105, 25);
    QWidget::setTabOrder(RGDrawCube, BtnClearAllBricks);
    QWidget::setTabOrder(BtnClearAllBricks, EditCopyGrid);
    QWidget::setTabOrder(EditCopyGrid, BtnCopyGrid);

    Tools = new TToolController(session, window, m_steps->document(), GridImage, RGDrawCube, pointerStatus, tabs, tools);
    connect(GridImage, &TGridImage::mouseDown, Tools,
            [this](Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers) {
                Tools->setPointerModifiers(modifiers);
                Tools->mouseDown(buttons, position);
            });
    connect(GridImage, &TGridImage::mouseMove, Tools,
            [this](Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers) {
                Tools->setPointerModifiers(modifiers);
                Tools->mouseMove(buttons, position);
            });
    connect(GridImage, &TGridImage::mouseUp, Tools, &TToolController::mouseUp);
    connect(BtnClearAllBricks, &QPushButton::clicked, this, &TGridPage::clearGrid);
    connect(BtnCopyGrid, &QPushButton::clicked, this, &TGridPage::copyGridFromLevel);
    return tab;
}

void TGridPage::clearGrid()
{
    if (MessageDialog(tr("You are about to clear the whole grid. Do you wish to proceed?"),
                      //: Caption of a question
                      tr("Question"),
                      //: Button of a question; the &-letters of Yes and No must differ
                      tr("&Yes"),
                      //: Button of a question; the &-letters of Yes and No must differ
                      tr("&No"), QString(), 32, 1, m_dialogParent, 2)
        != 1)
        return;
    m_steps->document()->setModified(true);
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Clear grid"), TRecordPart::Grid, [](TLevel &level) { ::clearGrid(level); });
}

void TGridPage::copyGridFromLevel()
{
    const std::optional<qint32> source = m_steps->readWholeNumber(EditCopyGrid);
    if (!source || *source < 1 || *source > LevelCount)
        return;
    const TShownLevel shown = shownLevel();
    m_steps->document()->setModified(true);
    //: Step name in the History panel and Edit > Undo
    m_steps->changeLevelOnShow(tr("Copy grid"), TRecordPart::Grid, [&](TLevel &target) {
        copyGrid(levelAt(m_steps->document()->record(), *source), target);
        target = storedBackLevel(target, shown);
    });
    emit levelOnShowChanged();
}

TGridPage::TGridPage(TFieldSteps *steps, QWidget *dialogParent)
    : QObject(steps), m_steps(steps), m_dialogParent(dialogParent)
{
    connect(steps->document(), &TAdventureDocument::changed, this, &TGridPage::follow);
}

void TGridPage::follow(const ByteSpans &spans)
{
    if (!GridImage)
        return;
    const TAdventureDocument &document = *m_steps->document();
    const int level = document.levelOnShow();
    const int parts = recordPartsOf(spans).levelParts(level);
    if (parts & LevelMarkers) {
        display(document.levelOnShowRecord());
    } else if (parts & LevelCells) {
        const QVector<QPoint> cells = changedCellsOf(spans, level);
        QRect changed;
        for (const QPoint &cell : cells)
            changed |= QRect(cell, QSize(1, 1));
        GridImage->pictureChanged(RedrawCells(GridImage->picture(), document.levelOnShowRecord(), cells));
        GridImage->announceCells(changed);
    }
}

void TGridPage::display(const TLevel &level)
{
    ::RedrawGrid(GridImage->picture(), level);
    GridImage->update();
    GridImage->announceCells(QRect(1, 1, GridColumns, GridRows));
}
