// SPDX-License-Identifier: MIT
#include "keyrouting.h"

#include "gridimage.h"

#include <QAbstractButton>
#include <QKeyEvent>

bool isDrawingPlace(const QWidget *focus)
{
    // With no control focused nothing else could want the key. The items of
    // the Draw list are radio buttons.
    return !focus || focus->isWindow() || qobject_cast<const TGridImage *>(focus)
           || qobject_cast<const QAbstractButton *>(focus);
}

bool isSingleKey(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Below Esc lie the keys that type (Latin-1), as a text box counts them.
    return key.key() == Qt::Key_Delete || key.key() < Qt::Key_Escape;
}
