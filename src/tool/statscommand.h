// SPDX-License-Identifier: MIT
#pragma once
// `ovik-tool stats`, and the chart that `ovik-tool render --chart` draws.
#include "levelstats.h"
#include "toolcommands.h"

#include <QImage>
#include <optional>

int runStats(const QStringList &arguments, ToolStreams io);

struct ChartChoice {
    StatColumn column;
    QSize size;
};
// The column and size given to render --chart, or nothing after telling err why.
std::optional<ChartChoice> chartChoice(const QString &column, const QString &size, QTextStream &err);
QImage chartPicture(const TAdventure &adventure, const ChartChoice &choice, int shownLevel);
