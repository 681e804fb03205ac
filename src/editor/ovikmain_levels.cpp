// SPDX-License-Identifier: MIT
// Copy and paste of a level, and showing levels again once they were
// inserted, removed or moved.
#include "ovikmain.h"

#include "labeledcontrol.h"
#include "levelscontroller.h"
#include "levelspanel.h"

#include <QTabWidget>

void TOvikMain::LevelCopy1Click() { m_levels->copyLevel(); }
void TOvikMain::LevelPaste1Click() { m_levels->pasteLevel(); }
void TOvikMain::moveLevelTo(int from, int to) { m_levels->moveLevelTo(from, to); }

void TOvikMain::showRearrangedLevels(const TStep &step, int, bool)
{
    // The pages have shown the bytes that moved; this goes to the level on show.
    PageControl->setCurrentIndex(tabOf(step.place.part));
    CBLevel->setItemIndex(levelOnShow() - 1);
    if (levelOnShow() != m_displayedLevel)
        displayLevel(levelOnShow(), AllLevelParts);
    else
        LevelsPanel->selectLevel(levelOnShow());
}

