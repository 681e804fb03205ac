// SPDX-License-Identifier: MIT
#pragma once
// A caption label that can show a disabled look of its own colour, ignores
// clicks while it does, focuses its control when clicked, and tells its
// control whenever its size or place changes.
#include <QColor>
#include <QLabel>
#include <QPointer>

class TEnhLabel : public QLabel {
    Q_OBJECT
public:
    explicit TEnhLabel(const QString &caption = QString(), QWidget *parent = nullptr);

    QColor DisabledColor() const { return m_disabledColor; }
    void setDisabledColor(const QColor &color);
    bool DisabledLook() const { return m_disabledLook; }
    void SetDisabledLook(bool on);
    QColor SavedFontColor() const { return m_savedFontColor; }
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Sets the caption and, when sizing itself, fits the label to it.
    void setCaption(const QString &caption);

    QWidget *focusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control);

signals:
    void labelChanged(); // size, place, text or font changed
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NotifyChange() { emit labelChanged(); }
    void fitToCaption();

    QColor m_disabledColor;
    bool m_disabledLook = false;
    QColor m_savedFontColor = Qt::black;
    bool m_autoSize = true;
    bool m_pressed = false;
    QPointer<QWidget> m_focusControl;
};
