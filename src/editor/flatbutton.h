// SPDX-License-Identifier: MIT
#pragma once
// The flat 23 x 23 picture buttons of the toolbar and the drawing tools.
#include "editorpicture.h"

#include <QToolButton>

// A flat button draws no frame of its own, so the focus would not show on
// it: it draws the style's focus frame whenever it has the focus. A click
// never gives it the focus, so that is when the keyboard brought it there.
class TFlatButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
    // The tip shown on hovering when it says more than the button's hint
    // (the tool's key); the hint itself stays the button's word.
    void setShownTip(const QString &tip) { m_shownTip = tip; }
    QString shownTip() const { return m_shownTip.isEmpty() ? toolTip() : m_shownTip; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_shownTip;
};

inline QToolButton *newFlatButton(QWidget *parent, const char *name, const QString &hint, const char *icon, QPoint place)
{
    auto *button = new TFlatButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setIcon(editorPicture(icon));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setGeometry(place.x(), place.y(), 23, 23);
    return button;
}
