// SPDX-License-Identifier: MIT
#pragma once
// The figures of every level as a table, one row per level up to the number
// of levels. It keeps the bytes each row was computed from, so that following
// an edit recomputes only the levels whose bytes changed.
#include "levelstats.h"

#include <QAbstractTableModel>
#include <QVector>
#include <vector>

class TOverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Sorting sees numbers as numbers: this role holds statValue for the
    // numeric columns and the text for the others.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int LevelRole = Qt::UserRole + 1;

    explicit TOverviewModel(QObject *parent = nullptr);

    // Rows follow the record: a different number of levels adds or removes
    // rows, and of the levels named (all of them when empty) those whose bytes
    // differ from the last seen are computed again. Answers whether a row changed.
    bool follow(const TAdventure &adventure, const QVector<int> &levels = {});
    // Forgets every row, as for another adventure.
    void clear();

    const QList<TLevelStats> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool followLevel(const TAdventure &adventure, int levelNumber);

    QList<TLevelStats> m_rows;
    std::vector<TLevel> m_seen; // the bytes each row was computed from
};
