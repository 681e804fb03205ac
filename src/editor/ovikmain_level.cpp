// SPDX-License-Identifier: MIT
// The level selector: showing another level.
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
        //: %1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included
        MessageDialog(tr("You can not edit Level %1!\rFirst increase Advenure number of levels\rin the Adventure tab.")
                          .arg(picked + 1),
                      //: Caption of an error message
                      tr("Error"),
                      //: Button of a message; its &-letter must be unique in that message
                      tr("&OK"), QString(), QString(), 48, 1, this);
        CBLevel->setItemIndex(0);
        ShowLevel(1);
        return;
    }
    ShowLevel(quint8(picked + 1));
}
