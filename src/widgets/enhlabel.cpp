// SPDX-License-Identifier: MIT
#include "enhlabel.h"

#include <QEvent>
#include <QMouseEvent>

// Keeps a caption label's colour, size and clicks in step with its state, and emits labelChanged
// when its geometry, text or font changes. The disabled look swaps the text colour for its own,
// keeps the normal one in m_savedFontColor and blocks clicks. With auto-size on, which is the
// default, a new caption or font refits the label through fitToCaption().
TEnhLabel::TEnhLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    m_disabledColor = palette().color(QPalette::Active, QPalette::Dark); // the button-shadow colour
    setFontColor(Qt::black);
    setCaption(caption);
}

void TEnhLabel::setDisabledColor(const QColor &color)
{
    m_disabledColor = color;
    if (m_disabledLook)
        setFontColor(color);
}

QColor TEnhLabel::fontColor() const { return palette().color(QPalette::WindowText); }

void TEnhLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    // A colour set during the disabled look is shown but not saved, so ending the look brings back
    // the earlier one.
    if (!m_disabledLook && color != m_savedFontColor)
        m_savedFontColor = color;
}

void TEnhLabel::SetDisabledLook(bool on)
{
    if (m_disabledLook == on)
        return;
    // Must be set before the colour changes, or setFontColor would save the disabled colour as the
    // normal one.
    m_disabledLook = on;
    if (on) {
        m_savedFontColor = fontColor();
        setFontColor(m_disabledColor);
    } else {
        setFontColor(m_savedFontColor);
    }
    update();
}

void TEnhLabel::setAutoSize(bool on)
{
    if (m_autoSize == on)
        return;
    m_autoSize = on;
    if (on)
        fitToCaption();
}

void TEnhLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (m_autoSize)
        fitToCaption();
    else
        NotifyChange();
}

void TEnhLabel::fitToCaption()
{
    const QFontMetrics metrics(font());
    resize(qMax(metrics.horizontalAdvance(text()), 0), metrics.height());
    // Resize events of hidden widgets wait until they are shown; the control
    // must hear of the new size now.
    NotifyChange();
}

void TEnhLabel::setFocusControl(QWidget *control)
{
    m_focusControl = control;
    setBuddy(control);
}

void TEnhLabel::mousePressEvent(QMouseEvent *event)
{
    // Remembers only a left press made outside the disabled look; the release completes the click.
    m_pressed = !m_disabledLook && event->button() == Qt::LeftButton;
    event->accept();
}

void TEnhLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // Letting go outside the label, or after the disabled look came on, cancels the click.
    if (!wasPressed || m_disabledLook || !rect().contains(event->position().toPoint()))
        return;
    emit clicked();
    if (m_focusControl)
        m_focusControl->setFocus(Qt::MouseFocusReason);
}

void TEnhLabel::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    NotifyChange();
}

void TEnhLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    NotifyChange();
}

void TEnhLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        if (m_autoSize)
            fitToCaption();
        else
            NotifyChange();
    }
}
