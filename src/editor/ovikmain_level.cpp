// SPDX-License-Identifier: MIT
// The level selector: showing another level.
#include "ovikmain.h"

#include "codepage.h"
#include "editorsession.h"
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

void TOvikMain::CBLevelChange()
{
    const int picked = CBLevel->itemIndex();
    // The selector is list-only; a change that names no item is ignored.
    if (picked >= 0)
        m_editorSession->showLevel(picked + 1);
}
