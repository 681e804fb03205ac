// SPDX-License-Identifier: MIT
// Names for everything a user can reach, in words, for screen readers: the
// labelled boxes take their label's text, the swatches their items' (the
// tool buttons are named by their tools). The element and letter boxes are named by their page.
#include "ovikmain.h"

#include "cellcodes.h"
#include "gridshapes.h"
#include "labeledcontrol.h"
#include "levelspanel.h"
#include "radiogroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

void nameIt(QObject *parent, const char *objectName, const QString &name)
{
    if (auto *widget = parent->findChild<QWidget *>(QLatin1String(objectName)))
        widget->setAccessibleName(name);
}

} // namespace

void TOvikMain::nameFrameControls()
{
    const struct {
        const char *objectName;
        const char *name;
    } names[] = {
        //: Names read by screen readers for the toolbar's buttons, the level selector and the levels panel
        {"BtnNew", QT_TR_NOOP("New")},   {"BtnOpen", QT_TR_NOOP("Open")},   {"BtnClose", QT_TR_NOOP("Close")},
        {"BtnSave", QT_TR_NOOP("Save")}, {"BtnExit", QT_TR_NOOP("Exit")},   {"CBLevel", QT_TR_NOOP("Level")},
        {"LevelsPanel", QT_TR_NOOP("Levels")}, {"LevelsList", QT_TR_NOOP("Levels of the adventure")},
    };
    for (const auto &entry : names)
        nameIt(this, entry.objectName, tr(entry.name));
}

void TOvikMain::nameTabControls()
{
    const struct {
        const char *objectName;
        const char *name;
    } names[] = {
        //: Names read by screen readers for the controls of the tabs
        {"EditAdventureTitle", QT_TR_NOOP("Adventure title")},
        {"EditAuthor", QT_TR_NOOP("Author")},
        {"EditAuthorMail", QT_TR_NOOP("E-mail")},
        {"EditNoOfLevels", QT_TR_NOOP("Number of levels")},
        {"EditLevelSource", QT_TR_NOOP("Copy level number")},
        {"EditLevelDestination", QT_TR_NOOP("to level number")},
        {"BtnCopyLevel", QT_TR_NOOP("Copy level")},
        {"EditLevelTitle", QT_TR_NOOP("Level title")},
        {"CBStartSpeed", QT_TR_NOOP("Start speed")},
        {"CBEndSpeed", QT_TR_NOOP("End speed")},
        {"CBNextElements", QT_TR_NOOP("Next elements shown")},
        {"EditIncSpeed", QT_TR_NOOP("Increase game speed every so many lines")},
        {"EditLinesToFinish", QT_TR_NOOP("Lines to finish level")},
        {"EditTimeToFinish", QT_TR_NOOP("Seconds to finish level")},
        {"GridImage", QT_TR_NOOP("Level grid")},
        {"EditCopyGrid", QT_TR_NOOP("Copy grid from level number")},
        {"BtnCopyGrid", QT_TR_NOOP("Copy grid from level")},
    };
    for (const auto &entry : names)
        nameIt(PageControl, entry.objectName, tr(entry.name));
    //: Name read by screen readers for the row of tabs
    PageControl->setAccessibleName(tr("Parts of the adventure"));
    // The caption " Specialitys : " stays as it is; it is read in good English.
    //: Name read by screen readers for the speciality choice (None, Low, Medium, High)
    RGThemeSpeciality->nameItemsAfter(tr("Speciality"));
    // The legend's swatches show the items' looks.
    const struct {
        const char *objectName;
        quint8 code;
    } swatches[] = {
        {"ShapeColor1", ccSolid},     {"ShapeColor2", ccBreakable},  {"ShapeColor3", ccBackground},
        {"ShapeColor4", ccClear},     {"Shape1", ccCarrot},          {"Shape2", ccTablet},
        {"Shape3", ccNet},            {"Shape4", ccRepairKit},       {"Shape5", ccAntivirus},
        {"Shape6", ccFinish},         {"Shape7", ccLaserBeam},       {"Shape8", ccMagnifGlass},
        {"Shape9", ccWine},           {"Shape10", ccGenie},          {"Shape11", ccDestroyKit},
        {"Shape12", ccSelfDestrVirus}, {"Shape74", ccP1Source},
    };
    for (const auto &swatch : swatches) {
        const int item = drawItemForCode(swatch.code);
        //: A draw item's name, for the legend's swatch of the level's source
        const QString caption = item >= 0 ? drawItemText(item) : tr("P1 source");
        //: Name read by screen readers for a swatch of the legend: %1 is the draw item's name
        nameIt(PageControl, swatch.objectName, tr("%1 colour").arg(caption.trimmed()));
    }
}
