// SPDX-License-Identifier: MIT
// The level selector and the display of one level in every level control.
#include "ovikmain.h"

#include "codepage.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "labeledcontrol.h"
#include "levelspanel.h"
#include "messagedialog.h"
#include "radiogroup.h"
#include "wholenumber.h"

#include <QCheckBox>

void TOvikMain::ShowLevel(quint8 levelNumber)
{
    m_document->setModified(true);
    // Setting each control runs its own handler, which stores the shown value
    // back into the level at CurrentLevel: never a step of its own.
    const HandlerModeScope storeBack(this, quiet() ? HandlerMode::Quiet : HandlerMode::Direct);
    displayLevel(levelNumber, AllLevelParts);
}

void TOvikMain::displayLevel(int levelNumber, int parts)
{
    // The handlers may write into this very level as it is shown: read each
    // field afresh.
    const auto level = [this, levelNumber]() -> const TLevel & { return levelAt(adventure(), levelNumber); };
    if (parts & TitlePart)
        EditLevelTitle->setText(decodeText(shortStringBytes(level().Title)));
    if (parts & SettingsPart) {
        RGLevelType->setItemIndex(level().LevelType);
        RGThemeSpeciality->setItemIndex(level().Speciality);
        RGLetterAppearance->setItemIndex(level().LetterAppearance);
        CBStartSpeed->setItemIndex(level().StartSpeed);
        CBEndSpeed->setItemIndex(level().EndSpeed);
        CBNextElements->setItemIndex(level().NextElements);
        EditIncSpeed->setText(wholeNumberText(level().IncSpeedLines));
        EditLinesToFinish->setText(wholeNumberText(level().LinesToFinish));
        EditTimeToFinish->setText(wholeNumberText(level().TimeToFinish));
    }
    if (parts & GridPart)
        RedrawGrid(levelNumber);
    if (parts & ElementsPart)
        for (int i = 0; i < ElementCount; ++i)
            CBElement[i]->setChecked(flagSet(level().Elements[i]));
    if (parts & LettersPart)
        for (int i = 0; i < LetterItemCount; ++i)
            CBLetter[i]->setChecked(flagSet(level().Letters[i]));
    if (levelNumber == CurrentLevel + 1)
        LevelsPanel->selectLevel(levelNumber);
}

void TOvikMain::RedrawGrid(int levelNumber)
{
    ::RedrawGrid(GridImage->picture(), levelAt(adventure(), levelNumber));
    GridImage->update();
}

void TOvikMain::CBLevelChange()
{
    const int picked = CBLevel->itemIndex();
    // The selector is list-only; a change that names no item is ignored.
    if (picked < 0)
        return;
    const std::optional<qint32> count = readWholeNumber(EditNoOfLevels);
    if (!count)
        return;
    if (*count < picked + 1) {
        const QChar cr(13);
        MessageDialog(QStringLiteral("You can not edit Level ") + QString::number(picked + 1) + QLatin1Char('!') + cr
                          + QStringLiteral("First increase Advenure number of levels") + cr
                          + QStringLiteral("in the Adventure tab."),
                      QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
        CBLevel->setItemIndex(0);
        CurrentLevel = quint8(CBLevel->itemIndex());
        showLevelAsStep(1);
        return;
    }
    CurrentLevel = quint8(picked);
    showLevelAsStep(quint8(CurrentLevel + 1));
}
