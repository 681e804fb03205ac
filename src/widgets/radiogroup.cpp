// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

// Keeps one item index in step with a set of exclusive radio buttons. Each button's id is its
// position in items, so ids and indexes are interchangeable. A user's click arrives through
// idClicked and a call through setItemIndex; both end in select, which alone stores the index and
// emits clicked().
TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        radio->setObjectName(QStringLiteral("Item%1").arg(i));
        m_group->addButton(radio, i);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { select(id); });
    // " Letter appearance : " is read as "Letter appearance".
    QString group = caption.trimmed();
    if (group.endsWith(QLatin1Char(':')))
        group.chop(1);
    nameItemsAfter(group.trimmed());
}

void TRadioGroup::nameItemsAfter(const QString &group)
{
    setAccessibleName(group);
    for (QAbstractButton *item : m_group->buttons())
        //: What a screen reader calls a choice: the group's caption (%1) and the choice's (%2).
        item->setAccessibleName(tr("%1: %2").arg(group, item->text().trimmed()));
}

int TRadioGroup::count() const { return int(m_group->buttons().size()); }

QRadioButton *TRadioGroup::button(int index) const { return qobject_cast<QRadioButton *>(m_group->button(index)); }

void TRadioGroup::setItemIndex(int index)
{
    if (index >= count())
        index = count() - 1;
    // An empty group also ends here, as its last index is -1. An exclusive group refuses to
    // uncheck its checked button, so exclusivity is lifted while clearing.
    if (index < 0) {
        index = -1;
        m_group->setExclusive(false);
        for (QAbstractButton *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
    } else {
        m_group->button(index)->setChecked(true);
    }
    // setChecked does not emit idClicked, so select is called directly, after the buttons already
    // show the new state.
    select(index);
}

void TRadioGroup::select(int index)
{
    // Clicking the item already chosen emits nothing.
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    emit clicked();
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // Items share the height inside the frame evenly, as in a classic radio group.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    // Counting at least one item avoids a division by zero. With 92 pixels inside and three items,
    // each gets 30.
    const int items = qMax(count(), 1);
    const int itemHeight = (inside.height() - 2) / items;
    for (int i = 0; i < count(); ++i)
        m_group->button(i)->setGeometry(8, inside.top() + 1 + i * itemHeight, width() - 12, qMax(itemHeight, 1));
}
