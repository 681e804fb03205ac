// SPDX-License-Identifier: MIT
// What the frame shows of the open adventure: the record shown whole after
// New, Open or Recover, the header, and the saved notice.
#include "ovikmain.h"

#include "editorsession.h"
#include "filesession.h"
#include "gridimage.h"
#include "labeledcontrol.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TOvikMain::showOpenedAdventure()
{
    // New, Open and Recover: the record is shown whole, from its first level.
    if (!PageControl)
        return;
    EditTimeToFinish->hide();
    CBLevel->show();
    CBLevel->setItemIndex(levelOnShow() - 1);
    displayHeader();
    displayLevel(levelOnShow(), AllLevelParts);
    updateTitle();
}

void TOvikMain::focusFirstBox()
{
    QWidget *page = PageControl->currentWidget();
    const TEditorPart part = m_editorSession->partOnShow();
    QWidget *first = part == TEditorPart::Adventure ? static_cast<QWidget *>(EditAdventureTitle)
                     : part == TEditorPart::Grid    ? GridImage
                                                    : nullptr;
    // Elsewhere the first control Tab reaches on the page.
    for (QWidget *next = page->nextInFocusChain(); !first && next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(page) && !next->focusProxy())
            first = next;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void TOvikMain::TimerTimer()
{
    if (SavedNoticeTicks >= 0)
        SavedNoticeTicks = SavedNoticeTicks < 50 ? SavedNoticeTicks + 1 : -1;
    LabelSaved->setVisible(SavedNoticeTicks >= 1 && SavedNoticeTicks <= 49);
}

