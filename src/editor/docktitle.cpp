// SPDX-License-Identifier: MIT
#include "docktitle.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QEvent>
#include <QStyle>

namespace {

// The least width of a title bar as the dock's own layout reckons it (the
// buttons, the frame, the margins and a title bar's height of room), with
// the title's text added.
int titleBarWidth(const QDockWidget *dock)
{
    const QStyle *style = dock->style();
    const int frame = style->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
    const int margin = style->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock);
    int buttons = 0;
    int height = dock->fontMetrics().height();
    for (const QAbstractButton *button : dock->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        buttons += button->sizeHint().width();
        height = qMax(height, button->sizeHint().height());
    }
    const int titleHeight = height + 2 * margin;
    return dock->fontMetrics().horizontalAdvance(dock->windowTitle()) + buttons + titleHeight + 2 * frame + 3 * margin;
}

class TTitleWidth : public QObject {
public:
    explicit TTitleWidth(QDockWidget *dock) : QObject(dock), m_dock(dock)
    {
        dock->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dock
            && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange
                || event->type() == QEvent::StyleChange))
            fit();
        return false;
    }

private:
    void fit() { m_dock->setMinimumWidth(titleBarWidth(m_dock)); }

    QDockWidget *m_dock;
};

} // namespace

void keepTitleWhole(QDockWidget *dock) { new TTitleWidth(dock); }
