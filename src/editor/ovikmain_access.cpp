// SPDX-License-Identifier: MIT
// Names for everything a user can reach, in words, for screen readers: the
// labelled boxes take their label's text, the tool buttons their tools', the
// swatches their items'. The element and letter boxes are named by their page.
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
        {"BtnNew", "New"},   {"BtnOpen", "Open"},   {"BtnClose", "Close"},
        {"BtnSave", "Save"}, {"BtnExit", "Exit"},   {"CBLevel", "Level"},
        {"LevelsPanel", "Levels"}, {"LevelsList", "Levels of the adventure"},
    };
    for (const auto &entry : names)
        nameIt(this, entry.objectName, QLatin1String(entry.name));
}

void TOvikMain::nameTabControls()
{
    const struct {
        const char *objectName;
        const char *name;
    } names[] = {
        {"EditAdventureTitle", "Adventure title"},
        {"EditAuthor", "Author"},
        {"EditAuthorMail", "E-mail"},
        {"EditNoOfLevels", "Number of levels"},
        {"EditLevelSource", "Copy level number"},
        {"EditLevelDestination", "to level number"},
        {"BtnCopyLevel", "Copy level"},
        {"EditLevelTitle", "Level title"},
        {"CBStartSpeed", "Start speed"},
        {"CBEndSpeed", "End speed"},
        {"CBNextElements", "Next elements shown"},
        {"EditIncSpeed", "Increase game speed every so many lines"},
        {"EditLinesToFinish", "Lines to finish level"},
        {"EditTimeToFinish", "Seconds to finish level"},
        {"GridImage", "Level grid"},
        {"BtnPencil", "Pencil"},
        {"BtnBrush", "Brush"},
        {"BtnLine", "Line"},
        {"BtnRect", "Rectangle"},
        {"BtnFill", "Fill"},
        {"BtnSelect", "Select"},
        {"EditCopyGrid", "Copy grid from level number"},
        {"BtnCopyGrid", "Copy grid from level"},
    };
    for (const auto &entry : names)
        nameIt(PageControl, entry.objectName, QLatin1String(entry.name));
    PageControl->setAccessibleName(QStringLiteral("Parts of the adventure"));
    // The caption " Specialitys : " stays as it is; it is read in good English.
    RGThemeSpeciality->nameItemsAfter(QStringLiteral("Speciality"));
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
        const QString caption = item >= 0 ? QLatin1String(drawItemCaption(item)) : QStringLiteral("P1 source");
        nameIt(PageControl, swatch.objectName, caption.trimmed() + QStringLiteral(" colour"));
    }
}
