// SPDX-License-Identifier: MIT
#pragma once
// A captioned group of radio buttons with one item index, like a classic
// radio group: clicked() fires whenever the index changes, whether by the user
// or by setItemIndex.
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    int count() const;
    QRadioButton *button(int index) const;
    // An index above the last item selects the last item; below 0 clears.
    void setItemIndex(int index);
    // A screen reader hears each item with its group, "Letter appearance:
    // None", since several groups share item captions. The group is named
    // after its caption unless given here.
    void nameItemsAfter(const QString &group);

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void select(int index);
    QButtonGroup *m_group;
    int m_itemIndex = -1;
};
