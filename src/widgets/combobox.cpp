// SPDX-License-Identifier: MIT
#include "combobox.h"

#include "comboaccessible.h"

#include <QLineEdit>
#include <QSignalBlocker>

// Turns user picks and typing into one changed() signal, and converts between the text on show and
// an item index.
TComboBox::TComboBox(QWidget *parent, bool editable) : QComboBox(parent)
{
    installComboAccessibility();
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::changed);
    }
    connect(this, &QComboBox::activated, this, &TComboBox::changed);
}

int TComboBox::itemIndex() const
{
    if (!isEditable())
        return currentIndex();
    // Typed text need not have moved currentIndex yet, so the text itself is looked up.
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TComboBox::setItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}
