// SPDX-License-Identifier: MIT
#pragma once
// The window's client area: the toolbar across the top and the tab control
// below it, placed by hand as the window description places them. At the
// design size (641 x 552) every control stands where the description puts
// it; narrower, the level selector and Exit come nearer the left buttons,
// and each tab's page scrolls; wider or taller, the toolbar and the pages
// grow and the right end of the toolbar keeps to the right edge.
#include <QList>
#include <QSize>
#include <QWidget>

class QFrame;
class QTabWidget;

class TClientArea : public QWidget {
public:
    static constexpr int DesignWidth = 641;
    static constexpr int DesignHeight = 552;
    static constexpr int ToolBarHeight = 27;
    static constexpr int PagesTop = 31;

    explicit TClientArea(QWidget *parent);

    // The toolbar, with the controls that keep to its right end and the
    // first place they must stay to the right of.
    void setToolBar(QFrame *toolBar, const QList<QWidget *> &rightEnd, int rightEndStartsAt, int leftEndsAt);
    // The tab control; the panel of each of its pages is put in a frameless
    // scroll area filling the page.
    void setPages(QTabWidget *pages);

    QSize sizeHint() const override { return {DesignWidth, DesignHeight}; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAll();
    // How far the toolbar's right end stands from its design place.
    int rightEndShift() const;

    QFrame *m_toolBar = nullptr;
    struct RightControl {
        QWidget *control;
        int designLeft;
    };
    QList<RightControl> m_rightEnd;
    int m_leftEndsAt = 0;
    int m_rightEndStartsAt = DesignWidth;
    QTabWidget *m_pages = nullptr;
    QList<QWidget *> m_panels;
    QSize m_panelDesignSize;
};

// Holds one label of a fixed size in the status bar and gives it the width
// the status bar gives the holder: the label's text may change often without
// laying out the status bar again.
class TFixedLabelHolder : public QWidget {
public:
    explicit TFixedLabelHolder(QWidget *label);
    // The holder's and the label's one height.
    void setLabelHeight(int height);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_label;
};
