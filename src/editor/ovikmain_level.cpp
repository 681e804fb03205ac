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
