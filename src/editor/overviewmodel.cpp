// SPDX-License-Identifier: MIT
#include "overviewmodel.h"

#include <QCoreApplication>

#include <cstring>

// Serves the level figures from rows computed beforehand, so that a view's requests never touch
// the adventure. The rows and the remembered level bytes run in parallel, entry n - 1 of each
// belonging to level n, and must grow and shrink together. follow() first fits their number to the
// adventure, then has followLevel() compare the remaining levels with the remembered bytes.
TOverviewModel::TOverviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void TOverviewModel::clear()
{
    if (m_rows.isEmpty())
        return;
    // The last row is inclusive, so an empty model must not get here: it would announce rows 0 to
    // -1.
    beginRemoveRows({}, 0, int(m_rows.size()) - 1);
    m_rows.clear();
    m_seen.clear();
    endRemoveRows();
}

bool TOverviewModel::follow(const TAdventure &adventure, const QVector<int> &levels)
{
    const int count = statsLevelCount(adventure);
    const int had = int(m_rows.size());
    bool changed = false;
    if (count < had) {
        // Going from 5 levels to 3 removes rows 3 to 4, which are levels 4 and 5.
        beginRemoveRows({}, count, had - 1);
        m_rows.erase(m_rows.begin() + count, m_rows.end());
        m_seen.resize(size_t(count));
        endRemoveRows();
        changed = true;
    } else if (count > had) {
        beginInsertRows({}, had, count - 1);
        for (int n = had + 1; n <= count; ++n) {
            m_rows.append(levelStats(levelAt(adventure, n), n));
            m_seen.push_back(levelAt(adventure, n));
        }
        endInsertRows();
        changed = true;
    }
    // The rows just added are up to date already.
    const int oldRows = qMin(had, count);
    if (levels.isEmpty()) {
        // followLevel() stands left of the || so that it still runs for each level after one has
        // changed.
        for (int n = 1; n <= oldRows; ++n)
            changed = followLevel(adventure, n) || changed;
    } else {
        // Numbers outside the rows are skipped, so callers may name levels past the count.
        for (int n : levels)
            if (n >= 1 && n <= oldRows)
                changed = followLevel(adventure, n) || changed;
    }
    return changed;
}

bool TOverviewModel::followLevel(const TAdventure &adventure, int levelNumber)
{
    const TLevel &level = levelAt(adventure, levelNumber);
    TLevel &seen = m_seen[size_t(levelNumber - 1)];
    if (std::memcmp(&seen, &level, sizeof level) == 0)
        return false;
    // Remembered even if no figure turns out different, so the same bytes are not computed again
    // next time.
    std::memcpy(&seen, &level, sizeof level);
    TLevelStats row = levelStats(level, levelNumber);
    // A stroke changes a count or two: the view paints only the cells between
    // the first and the last column that changed.
    int first = StatColumnCount, last = -1;
    for (int column = 0; column < StatColumnCount; ++column)
        if (statText(row, StatColumn(column)) != statText(m_rows[levelNumber - 1], StatColumn(column))) {
            // If columns 3 and 6 differ, the range becomes 3 to 6; if none does, last stays -1 and
            // no change is reported.
            first = qMin(first, column);
            last = column;
        }
    m_rows[levelNumber - 1] = std::move(row);
    if (last < 0)
        return false;
    // Sent after the row is stored, because views read the new values in answer to it.
    emit dataChanged(index(levelNumber - 1, first), index(levelNumber - 1, last));
    return true;
}

// A cell has no children: a valid parent gets 0, as Qt expects of a flat table.
int TOverviewModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int TOverviewModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : StatColumnCount; }

QVariant TOverviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TLevelStats &row = m_rows[index.row()];
    const auto column = StatColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return statText(row, column);
    case SortRole:
        if (statColumnNumeric(column))
            return statValue(row, column);
        return statText(row, column);
    case LevelRole:
        return row.level;
    case Qt::TextAlignmentRole:
        // Alignment goes by the column's kind, while sorting asks statColumnNumeric().
        return statColumn(column).kind == StatKind::Number ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                           : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // The problems can be longer than their column is wide.
        return column == StatColumn::Problems || column == StatColumn::Title ? statText(row, column) : QVariant();
    default:
        return {};
    }
}

QVariant TOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= StatColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Headings and descriptions are kept untranslated and looked up at each request.
    const TStatColumnInfo &info = statColumns()[size_t(section)];
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("LevelStats", info.heading);
    if (role == Qt::ToolTipRole)
        return QCoreApplication::translate("LevelStats", info.description);
    return {};
}
