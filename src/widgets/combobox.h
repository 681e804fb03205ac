// SPDX-License-Identifier: MIT
#pragma once
// A combo box whose change signal, like a classic combo box's, fires only for
// the user's picks and typing, never when the program sets the selection.
#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr, bool editable = false);

    // The item the text names, or -1 when typed text matches no item.
    int itemIndex() const;
    // Sets the selection quietly; an index outside the list selects nothing.
    void setItemIndex(int index);

signals:
    void changed();
};
