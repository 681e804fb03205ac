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
#include <QSignalBlocker>

void TOvikMain::ShowLevel(quint8 levelNumber)
{
    // What the controls cannot show is stored back as they show it, one step.
    m_document->showLevel(levelNumber, shownByLevelControls());
    displayLevel(levelOnShow(), AllLevelParts);
}

void TOvikMain::displayLevel(int levelNumber, int parts)
{
    const TLevel &level = levelAt(adventure(), levelNumber);
    m_displayedLevel = levelNumber;
    if (parts & TitlePart) {
        const QSignalBlocker quietly(EditLevelTitle);
        EditLevelTitle->setText(decodeText(shortStringBytes(level.Title)));
        rememberShownText(EditLevelTitle);
    }
    if (parts & SettingsPart) {
        const QSignalBlocker type(RGLevelType), speciality(RGThemeSpeciality), letters(RGLetterAppearance),
            start(CBStartSpeed), end(CBEndSpeed), next(CBNextElements), increase(EditIncSpeed),
            lines(EditLinesToFinish), time(EditTimeToFinish);
        const int typeBefore = RGLevelType->itemIndex();
        RGLevelType->setItemIndex(level.LevelType);
        RGThemeSpeciality->setItemIndex(level.Speciality);
        RGLetterAppearance->setItemIndex(level.LetterAppearance);
        CBStartSpeed->setItemIndex(level.StartSpeed);
        CBEndSpeed->setItemIndex(level.EndSpeed);
        CBNextElements->setItemIndex(level.NextElements);
        EditIncSpeed->setText(wholeNumberText(level.IncSpeedLines));
        EditLinesToFinish->setText(wholeNumberText(level.LinesToFinish));
        EditTimeToFinish->setText(wholeNumberText(level.TimeToFinish));
        for (QLineEdit *box : {EditIncSpeed, EditLinesToFinish, EditTimeToFinish})
            rememberShownText(box);
        // The goal's caption follows a change of type only, as a click does.
        if (RGLevelType->itemIndex() != typeBefore)
            goalSwitch(RGLevelType->itemIndex());
    }
    if (parts & GridPart)
        RedrawGrid(levelNumber);
    if (parts & ElementsPart)
        for (int i = 0; i < ElementCount; ++i) {
            const QSignalBlocker quietly(CBElement[i]);
            CBElement[i]->setChecked(flagSet(level.Elements[i]));
        }
    if (parts & LettersPart)
        for (int i = 0; i < LetterItemCount; ++i) {
            const QSignalBlocker quietly(CBLetter[i]);
            CBLetter[i]->setChecked(flagSet(level.Letters[i]));
        }
    if (levelNumber == levelOnShow())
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
    const std::optional<qint32> count = readWholeNumber(m_document->typedLevelCount());
    if (!count)
        return;
    if (*count < picked + 1) {
        const QChar cr(13);
        MessageDialog(QStringLiteral("You can not edit Level ") + QString::number(picked + 1) + QLatin1Char('!') + cr
                          + QStringLiteral("First increase Advenure number of levels") + cr
                          + QStringLiteral("in the Adventure tab."),
                      QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
        CBLevel->setItemIndex(0);
        ShowLevel(1);
        return;
    }
    ShowLevel(quint8(picked + 1));
}
