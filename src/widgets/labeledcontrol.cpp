// SPDX-License-Identifier: MIT
#include "labeledcontrol.h"
#include "enhlabel.h"

#include <QEvent>
#include <QLabel>

// Keeps a caption label in step with the edit or combo box it names. TLabelLink watches its
// control through an event filter, and PositionLabel works out the label's place from the
// control's geometry, the chosen side and the margin. Changes of side, margin or caption lead back
// to PositionLabel, with m_trackLabel stopping the label's own move from setting off another
// round. Between beginLoading and endLoading these automatic placements wait, and endLoading makes
// up for them. A label in another window or under another parent is refused with ELabeledControl.
ELabeledControl::ELabeledControl(int code, const QString &controlName)
    : std::runtime_error(messageFor(code, controlName).toStdString()), m_code(code),
      m_message(messageFor(code, controlName))
{
}

// An unknown code gets a fallback text, so an exception can be built from any number.
QString ELabeledControl::messageFor(int code, const QString &controlName)
{
    switch (code) {
    case 1:
        return QStringLiteral("Cannot set label position. Label parent is different from ") + controlName
               + QStringLiteral(" parent.");
    case 2:
        return QStringLiteral("Cannot attach label to ") + controlName
               + QStringLiteral(". Label and control must be on the same form!");
    default:
        return QStringLiteral("Undefined exception (?)");
    }
}

namespace {

void setCaptionOf(QLabel *label, const QString &caption)
{
    if (auto *enhanced = qobject_cast<TEnhLabel *>(label)) {
        enhanced->setCaption(caption);
    } else {
        label->setText(caption);
        // setText leaves a plain label's size alone, and PositionLabel reckons from that size.
        label->adjustSize();
    }
}

QWidget *focusControlOf(QLabel *label)
{
    if (auto *enhanced = qobject_cast<TEnhLabel *>(label))
        return enhanced->focusControl();
    return label->buddy();
}

} // namespace

// As a child of the control, the link is deleted with it. The name is remembered because
// objectNameChanged passes only the new one, while controlRenamed needs the old.
TLabelLink::TLabelLink(QWidget *control) : QObject(control), m_control(control)
{
    setObjectName(QStringLiteral("LabelLink"));
    m_name = control->objectName();
    control->installEventFilter(this);
    connect(control, &QObject::objectNameChanged, this, &TLabelLink::controlRenamed);
}

// Null lets the present label go without deleting it, while a successful change outside loading
// deletes the old label. The position becomes lpCustom, so an attached label stays where it
// stands.
void TLabelLink::setLabelComponent(QLabel *label)
{
    if (label == m_label)
        return;
    if (!label) {
        unhookLabel();
        m_label = nullptr;
        return;
    }
    QWidget *other = focusControlOf(label);
    // A label that already serves another control of this class, or of one derived from it, is
    // left to that control, and the link ends with no label.
    if (other && other != m_control && other->metaObject()->inherits(m_control->metaObject())) {
        unhookLabel();
        m_label = nullptr;
        return;
    }
    if (m_loading) {
        m_label = label;
        hookLabel(label);
        return;
    }
    // Checked before FreeLabel, so a refused label leaves the present one attached.
    if (label->window() != m_control->window())
        throw ELabeledControl(2, m_control->objectName());
    FreeLabel();
    m_labelPos = lpCustom;
    m_label = label;
    if (label->objectName().isEmpty())
        label->setObjectName(LabelNamePrefix + m_control->objectName());
    if (auto *enhanced = qobject_cast<TEnhLabel *>(label))
        enhanced->setFocusControl(m_control);
    else
        label->setBuddy(m_control);
    hookLabel(label);
    // The colon setting follows the caption as it stands; the caption itself is kept whole.
    m_labelColon = label->text().endsWith(QLatin1Char(':'));
}

void TLabelLink::setLabelPos(TLabelPos pos)
{
    if (pos == m_labelPos)
        return;
    // The place is computed in the parent's coordinates, which label and control must therefore
    // share. Throwing before the store keeps the old position.
    if (m_label && m_label->parentWidget() != m_control->parentWidget())
        throw ELabeledControl(1, m_control->objectName());
    m_labelPos = pos;
    if (!m_loading)
        PositionLabel();
}

void TLabelLink::setLabelMargin(int margin)
{
    if (margin == m_labelMargin)
        return;
    m_labelMargin = margin;
    if (!m_loading)
        PositionLabel();
}

void TLabelLink::setLabelColon(bool on)
{
    if (on == m_labelColon)
        return;
    // Read under the old setting, then written under the new: with the colon on, "Name:" reads as
    // "Name", and turning it off writes "Name" back.
    const QString text = LabelText();
    m_labelColon = on;
    if (!text.isEmpty() && !m_loading)
        setLabelText(text);
}

QString TLabelLink::LabelText() const
{
    if (!HasLabelText())
        return {};
    QString caption = m_label->text();
    if (m_labelColon)
        caption.chop(1);
    return caption;
}

void TLabelLink::setLabelText(const QString &text)
{
    if (m_loading)
        return;
    if (!m_label) {
        // Tracking stays off while the label is made and goes on before the caption is set, so
        // that the caption's change can place the label.
        m_trackLabel = false;
        CreateLabel();
    }
    m_trackLabel = true;
    const bool addColon = m_labelColon && !text.isEmpty() && !text.endsWith(QLatin1Char(':'));
    setCaptionOf(m_label, addColon ? text + QLatin1Char(':') : text);
}

bool TLabelLink::HasLabelText() const { return m_label && !m_label->text().isEmpty(); }

void TLabelLink::CreateLabel()
{
    if (m_label)
        return;
    // Made a sibling of the control, and hidden until PositionLabel or a show event reveals it.
    auto *label = new TEnhLabel(QString(), m_control->parentWidget());
    label->setObjectName(LabelNamePrefix + m_control->objectName());
    label->setFocusControl(m_control);
    label->hide();
    m_label = label;
    hookLabel(label);
}

void TLabelLink::FreeLabel()
{
    // The label may already be gone with the window that owned it; the guarded
    // pointer is then empty and nothing is freed twice.
    if (!m_label)
        return;
    QLabel *label = m_label;
    // Unhooked first, so that nothing the label emits while dying reaches the link.
    unhookLabel();
    m_label = nullptr;
    delete label;
}

void TLabelLink::PositionLabel()
{
    if (!m_label)
        return;
    if (m_labelPos != lpCustom) {
        const QRect c = m_control->geometry();
        const int w = m_label->width();
        const int h = m_label->height();
        const int m = m_labelMargin;
        QPoint place;
        // For a control at (100, 50) of 80x24, a 40x16 label and margin 8: top (100, 26), left
        // (52, 53), bottom (100, 82), right (188, 53).
        switch (m_labelPos) {
        case lpTop: place = {c.left(), c.top() - h - m}; break;
        case lpLeft: place = {c.left() - (w + m), c.top() + LabelTopOffset}; break;
        case lpBottom: place = {c.left(), c.top() + c.height() + m}; break;
        case lpRight: place = {c.left() + c.width() + m, c.top() + LabelTopOffset}; break;
        case lpCustom: break;
        }
        // Without this, a labelChanged sent by the move would call PositionLabel again.
        m_trackLabel = false;
        m_label->setGeometry(place.x(), place.y(), w, h);
        m_trackLabel = true;
    }
    // isHidden tells only of the control's own hiding, so a label in a window not yet shown is not
    // hidden for good.
    m_label->setVisible(!m_control->isHidden());
}

void TLabelLink::LabelChanged()
{
    if (m_trackLabel && m_labelPos != lpCustom && !m_loading)
        PositionLabel();
}

void TLabelLink::endLoading()
{
    m_loading = false;
    if (HasLabelText()) {
        // Comes before PositionLabel, which reads the label's width and height.
        if (auto *enhanced = qobject_cast<TEnhLabel *>(m_label.data()); enhanced && enhanced->autoSize()) {
            enhanced->setAutoSize(false);
            enhanced->setAutoSize(true);
        }
    }
    PositionLabel();
    if (m_label)
        applyEnabledLook();
}

void TLabelLink::applyEnabledLook()
{
    if (auto *enhanced = qobject_cast<TEnhLabel *>(m_label.data()))
        enhanced->SetDisabledLook(!m_control->isEnabled());
    else if (m_label)
        m_label->setEnabled(m_control->isEnabled());
}

void TLabelLink::hookLabel(QLabel *label)
{
    // The unique connection keeps a label hooked twice from placing itself twice per change. A
    // plain QLabel is not connected.
    if (auto *enhanced = qobject_cast<TEnhLabel *>(label))
        connect(enhanced, &TEnhLabel::labelChanged, this, &TLabelLink::LabelChanged, Qt::UniqueConnection);
}

void TLabelLink::unhookLabel()
{
    if (m_label)
        disconnect(m_label, nullptr, this, nullptr);
}

void TLabelLink::controlRenamed(const QString &newName)
{
    const QString oldName = m_name;
    m_name = newName;
    if (m_loading || !m_label)
        return;
    // Only a name derived from the control's old one follows: "el_Edit1" becomes "el_Edit2", while
    // a name given by hand stays.
    if (m_label->objectName() == LabelNamePrefix + oldName)
        m_label->setObjectName(LabelNamePrefix + newName);
}

bool TLabelLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control && m_label) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show: // moves made while hidden arrive late
            if (!m_loading)
                PositionLabel();
            break;
        case QEvent::HideToParent:
            m_label->hide();
            break;
        case QEvent::ShowToParent:
            if (!m_loading)
                PositionLabel();
            m_label->show();
            break;
        case QEvent::EnabledChange:
            applyEnabledLook();
            break;
        default:
            break;
        }
    }
    // The event is only observed; the control still gets it.
    return QObject::eventFilter(watched, event);
}
