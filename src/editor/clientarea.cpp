// SPDX-License-Identifier: MIT
#include "clientarea.h"

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int ToolBarGap = 8;        // between the two ends of a narrow toolbar
constexpr int SmallestPageHeight = 96; // a few rows of any page, scrolled for the rest
} // namespace

TClientArea::TClientArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Client"));
    resize(DesignWidth, DesignHeight);
}

void TClientArea::setToolBar(QFrame *toolBar, const QList<QWidget *> &rightEnd, int rightEndStartsAt, int leftEndsAt)
{
    m_toolBar = toolBar;
    m_leftEndsAt = leftEndsAt;
    m_rightEndStartsAt = rightEndStartsAt;
    m_rightEnd.clear();
    for (QWidget *control : rightEnd)
        m_rightEnd.append({control, control->x()});
    placeAll();
    updateGeometry();
}

void TClientArea::setPages(QTabWidget *pages)
{
    m_pages = pages;
    m_panels.clear();
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        auto *panel = page->findChild<QWidget *>(page->objectName() + QStringLiteral("Panel"), Qt::FindDirectChildrenOnly);
        if (!panel)
            continue;
        // Not resized by the scroll area: the controls keep their places in
        // the panel and the panel its size, which placeAll() sets.
        auto *scroll = new QScrollArea(page);
        scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(false);
        m_panelDesignSize = panel->size();
        scroll->setWidget(panel);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        m_panels.append(panel);
    }
    // A control reached from the keyboard (a shortcut, a label's letter,
    // Tab) scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget *, QWidget *now) {
        for (QWidget *up = now ? now->parentWidget() : nullptr; up; up = up->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                // A scroll area's own widget (the zoomed grid) keeps its
                // scrolling: the point clicked stays where it was.
                if (scroll->widget() && scroll->widget() != now && scroll->widget()->isAncestorOf(now))
                    scroll->ensureWidgetVisible(now);
                return;
            }
    });
    placeAll();
}

QSize TClientArea::minimumSizeHint() const
{
    const int width = DesignWidth - (m_rightEndStartsAt - (m_leftEndsAt + ToolBarGap));
    return {qMin(DesignWidth, width), PagesTop + (m_pages ? m_pages->tabBar()->sizeHint().height() : 0) + SmallestPageHeight};
}

int TClientArea::rightEndShift() const
{
    const int narrowest = m_leftEndsAt + ToolBarGap - m_rightEndStartsAt;
    return qMax(width() - DesignWidth, qMin(0, narrowest));
}

void TClientArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAll();
}

void TClientArea::placeAll()
{
    if (m_toolBar) {
        m_toolBar->setGeometry(0, 0, width(), ToolBarHeight);
        const int shift = rightEndShift();
        for (const RightControl &right : qAsConst(m_rightEnd))
            right.control->move(right.designLeft + shift, right.control->y());
    }
    if (m_pages) {
        m_pages->setGeometry(0, PagesTop, width(), height() - PagesTop);
        // What the client area has beyond its design size goes to the pages.
        const QSize extra = (size() - QSize(DesignWidth, DesignHeight)).expandedTo(QSize(0, 0));
        for (QWidget *panel : qAsConst(m_panels))
            panel->resize(m_panelDesignSize + extra);
    }
}

TFixedLabelHolder::TFixedLabelHolder(QWidget *label) : m_label(label)
{
    label->setParent(this);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TFixedLabelHolder::setLabelHeight(int height)
{
    m_label->setFixedHeight(height);
    setFixedHeight(height);
}

void TFixedLabelHolder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setFixedWidth(width());
}
