// SPDX-License-Identifier: MIT
#pragma once
// Edit and combo boxes that keep their caption label beside themselves. Both
// classes share TLabelLink, which does all the work.
#include "combobox.h"
#include <QLineEdit>
#include <QPointer>
#include <stdexcept>

#include <QLabel>

// Declares the link between a control and its caption label, and the two controls that carry one.
// TLabelLink holds the label and the settings for its place and colon; TLabelledControl is a mixin
// that creates the link and forwards the properties to it. TLblEdit and TLblComboBox name their Qt
// base first, so the widget is already built when the link attaches to it.
enum TLabelPos : quint8 { lpCustom = 0, lpTop = 1, lpLeft = 2, lpBottom = 3, lpRight = 4 };
constexpr int LabelTopOffset = 3;
constexpr int DefaultLabelMargin = 8;
// Goes before the control's object name to form the label's, and tells controlRenamed whether the
// label still bears a derived name.
inline const QString LabelNamePrefix = QStringLiteral("el_");

class ELabeledControl : public std::runtime_error {
public:
    // The text is kept as a QString too, beside the one what() returns.
    ELabeledControl(int code, const QString &controlName);
    int code() const { return m_code; }
    QString message() const { return m_message; }
    static QString messageFor(int code, const QString &controlName);

private:
    int m_code;
    QString m_message;
};

class TLabelLink : public QObject {
    Q_OBJECT
public:
    explicit TLabelLink(QWidget *control);

    QLabel *LabelComponent() const { return m_label; }
    void setLabelComponent(QLabel *label);
    TLabelPos LabelPos() const { return m_labelPos; }
    void setLabelPos(TLabelPos pos);
    int LabelMargin() const { return m_labelMargin; }
    void setLabelMargin(int margin);
    bool LabelColon() const { return m_labelColon; }
    void setLabelColon(bool on);
    bool TrackLabel() const { return m_trackLabel; }
    QString LabelText() const;
    void setLabelText(const QString &text);
    bool HasLabelText() const;

    void CreateLabel();
    void FreeLabel();
    void PositionLabel();
    void LabelChanged();

    // Construction in code stands for loading a window description: while
    // loading, property writes only store, and endLoading places the label.
    bool loading() const { return m_loading; }
    // Calls do not nest: a single endLoading ends loading.
    void beginLoading() { m_loading = true; }
    void endLoading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hookLabel(QLabel *label);
    void unhookLabel();
    void applyEnabledLook();
    void controlRenamed(const QString &newName);

    QWidget *m_control;
    // Guarded, because the label may be destroyed before the link, for instance by their common
    // parent.
    QPointer<QLabel> m_label;
    TLabelPos m_labelPos = lpLeft;
    int m_labelMargin = DefaultLabelMargin;
    // While true, the caption's last character counts as the colon and LabelText leaves it out.
    bool m_labelColon = true;
    // Off while the link itself creates or moves the label, so LabelChanged ignores those changes.
    bool m_trackLabel = true;
    bool m_loading = false;
    QString m_name;
};

// The label properties as the two control classes publish them.
class TLabelledControl {
public:
    TLabelLink &labelLink() { return *m_link; }
    const TLabelLink &labelLink() const { return *m_link; }
    QLabel *LabelComponent() const { return m_link->LabelComponent(); }
    void setLabelComponent(QLabel *label) { m_link->setLabelComponent(label); }
    TLabelPos LabelPos() const { return m_link->LabelPos(); }
    void setLabelPos(TLabelPos pos) { m_link->setLabelPos(pos); }
    int LabelMargin() const { return m_link->LabelMargin(); }
    void setLabelMargin(int margin) { m_link->setLabelMargin(margin); }
    bool LabelColon() const { return m_link->LabelColon(); }
    void setLabelColon(bool on) { m_link->setLabelColon(on); }
    QString LabelText() const { return m_link->LabelText(); }
    void setLabelText(const QString &text) { m_link->setLabelText(text); }

protected:
    explicit TLabelledControl(QWidget *control) : m_link(new TLabelLink(control)) {}
    // Bases are destroyed in reverse order, so this runs before the widget part deletes its
    // children, and m_link is still alive.
    ~TLabelledControl() { m_link->FreeLabel(); }

private:
    TLabelLink *m_link; // a child of the control
};

class TLblEdit : public QLineEdit, public TLabelledControl {
    Q_OBJECT
public:
    explicit TLblEdit(QWidget *parent = nullptr) : QLineEdit(parent), TLabelledControl(this) {}
};

class TLblComboBox : public TComboBox, public TLabelledControl {
    Q_OBJECT
public:
    explicit TLblComboBox(QWidget *parent = nullptr, bool editable = false)
        : TComboBox(parent, editable), TLabelledControl(this) {}
};
