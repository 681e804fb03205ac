// SPDX-License-Identifier: MIT
// The Level menu's handlers, kept by their names, and showing levels again
// once they were inserted, removed or moved.
#include "ovikmain.h"

#include "labeledcontrol.h"
#include "levelscontroller.h"
#include "levelspanel.h"

#include <QTabWidget>

void TOvikMain::LevelInsert1Click() { m_levels->insertLevel(); }
void TOvikMain::LevelDuplicate1Click() { m_levels->duplicateLevel(); }
void TOvikMain::LevelDelete1Click() { m_levels->deleteLevel(); }
void TOvikMain::LevelMoveUp1Click() { m_levels->moveUp(); }
void TOvikMain::LevelMoveDown1Click() { m_levels->moveDown(); }
void TOvikMain::LevelCopy1Click() { m_levels->copyLevel(); }
void TOvikMain::LevelPaste1Click() { m_levels->pasteLevel(); }
void TOvikMain::ChangeLevels1Click() { m_levels->changeSelectedLevels(); }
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

