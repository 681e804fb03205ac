// SPDX-License-Identifier: MIT
#include "overviewchart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TOverviewChart::TOverviewChart(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(320, 180);
    setAccessibleName(tr("Chart"));
}

void TOverviewChart::setSeries(const TStatSeries &series)
{
    m_series = series;
    //: Accessible name of the chart; %1 is its caption, the column charted.
    setAccessibleName(tr("%1 chart").arg(series.caption));
    setAccessibleDescription(chartDescription(series));
    update();
}

int TOverviewChart::levelAt(int x) const { return chartLevelAt(chartLayout(m_series, size()), x); }

QString TOverviewChart::hoverText(int levelNumber) const
{
    QStringList farOut;
    for (int i = 0; i < m_series.farOut.size(); ++i)
        if (m_series.farOut[i])
            farOut << QString::number(i + 1);
    QString text = chartHoverText(m_series, levelNumber);
    if (farOut.size() == 1)
        //: Status line over the chart: %1 says a level's value, %2 is the one level whose value is off the scale.
        return tr("%1; far out: level %2").arg(text, farOut.constFirst());
    if (!farOut.isEmpty())
        //: Status line over the chart: %1 says a level's value, %2 lists the levels whose values are off the scale.
        return tr("%1; far out: levels %2").arg(text, farOut.join(QStringLiteral(", ")));
    return text;
}

void TOverviewChart::paintEvent(QPaintEvent *)
{
    const TChartLayout layout = chartLayout(m_series, size());
    const auto same = [](const TChartLayout &a, const TChartLayout &b) {
        return a.plot == b.plot && a.levelCount == b.levelCount && a.axisLow == b.axisLow && a.axisHigh == b.axisHigh
               && a.tickStep == b.tickStep && a.levelStep == b.levelStep;
    };
    if (m_frame.size() != size() || !same(layout, m_frameLayout) || m_frameCaption != m_series.caption) {
        m_frame = levelChartFrame(m_series, size());
        m_frameLayout = layout;
        m_frameCaption = m_series.caption;
    }
    // The bars straight onto the screen over the kept frame: a stroke costs
    // neither a new frame nor a copy of it.
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
    drawChartBars(painter, m_series, layout);
}

void TOverviewChart::mouseMoveEvent(QMouseEvent *event)
{
    const int level = levelAt(event->position().toPoint().x());
    if (level == m_hoveredLevel)
        return;
    m_hoveredLevel = level;
    if (level == 0 || level > m_series.values.size()) {
        QToolTip::hideText();
        emit hovered(QString());
        return;
    }
    const QString text = hoverText(level);
    QToolTip::showText(event->globalPosition().toPoint(), chartHoverText(m_series, level), this);
    emit hovered(text);
}

void TOverviewChart::mousePressEvent(QMouseEvent *event)
{
    const int level = levelAt(event->position().toPoint().x());
    if (event->button() == Qt::LeftButton && level >= 1 && level <= m_series.values.size())
        emit levelClicked(level);
}

void TOverviewChart::leaveEvent(QEvent *)
{
    m_hoveredLevel = 0;
    emit hovered(QString());
}
