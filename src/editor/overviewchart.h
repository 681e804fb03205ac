// SPDX-License-Identifier: MIT
#pragma once
// The chart of one figure across the levels, at the widget's size: the
// pointer over a bar tells its level and value, a click shows that level.
#include "levelchart.h"

#include <QImage>
#include <QWidget>

class TOverviewChart : public QWidget {
    Q_OBJECT
public:
    explicit TOverviewChart(QWidget *parent = nullptr);

    void setSeries(const TStatSeries &series);
    const TStatSeries &series() const { return m_series; }
    // The level whose column holds x, 0 for none.
    int levelAt(int x) const;
    // What the pointer over level n tells: its value, and the far-out levels.
    QString hoverText(int levelNumber) const;

signals:
    void levelClicked(int levelNumber);
    void hovered(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    TStatSeries m_series;
    // The scales, axes and caption, kept while a stroke changes only the
    // bars; drawn again when the layout, the caption or the size changes.
    QImage m_frame;
    TChartLayout m_frameLayout;
    QString m_frameCaption;
    int m_hoveredLevel = 0;
};
