// SPDX-License-Identifier: MIT
#include "gridaccessible.h"

#include "gridimage.h"
#include "gridpicture.h"
#include "gridzoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace {

// Presents the grid widget to assistive technology as a table of cells. Qt calls gridFactory for
// the widget's interface and gets a TGridTable, which makes a TGridCell the first time a position
// is asked for and then finds it again by its id. Neither class keeps a copy of the contents:
// name, place, focus and selection are read from the TGridImage at each call. The announce
// functions send events naming a cell by its child index, which Qt resolves through the table, so
// installGridAccessibility has to run before the grid's interface is first asked for.
class TGridTable;

// One cell: made when asked for, kept by Qt's cache of interfaces.
class TGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Row and column count from 0, as Qt's table interface does, while the grid counts its cells
    // from 1. Calls to the grid therefore add 1 and pass the column first.
    TGridCell(TGridImage *grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    bool isValid() const override { return !m_grid.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The parent is looked up through Qt rather than stored, so the cell holds no pointer to the
    // table that could go stale.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_grid ? m_grid->cellName({m_column + 1, m_row + 1}) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return {};
        // shownCell follows the zoom, so the rectangle is right at the present size. Only the
        // corner needs mapping to the screen; the size stays as it is.
        const QRect shown = m_grid->shownCell({m_column + 1, m_row + 1});
        return {m_grid->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Agrees with TGridTable::focusChild: a cell has the focus only while the widget has it
        // and the cursor stands there.
        state.focused = m_grid && m_grid->hasFocus() && m_grid->cursorCell() == QPoint(m_column + 1, m_row + 1);
        state.selectable = true;
        state.selected = m_grid && m_grid->selection().contains(m_column + 1, m_row + 1);
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the table cell base lies at another
        // address than the first base, and the caller casts the bare pointer straight back.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Becomes null when the widget is destroyed, so a cell that is still held turns invalid and
    // gives an empty name and rectangle.
    QPointer<TGridImage> m_grid;
    int m_row;
    int m_column;
};

// The cells stand in for the widget's children. One numbering, row * GridColumns + column from 0,
// is shared by child, indexOfChild, childAt, cellAt, focusChild and the announce functions; a
// change to it must reach them all.
class TGridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridTable(TGridImage *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~TGridTable() override
    {
        // The cells were registered by this table, and Qt's cache would keep them after it.
        // Deleting by id frees the interface and its cache entry together.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    TGridImage *grid() const { return static_cast<TGridImage *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget itself wins; this one only fills the gap.
        if (t == QAccessible::Name && grid()->accessibleName().isEmpty())
            //: What a screen reader calls the grid of the level on show.
            return QCoreApplication::translate("TGridImage", "Level grid");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return GridRows * GridColumns; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Handing out the same interface for the same index keeps a cell's identity and id steady
        // between calls.
        auto found = m_cells.constFind(index);
        if (found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        // With 30 columns, index 191 gives row 6 and column 11, which the grid calls column 12,
        // row 7.
        auto *cell = new TGridCell(grid(), index / GridColumns, index % GridColumns);
        // Registering passes ownership to Qt's cache; only the id is kept here.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const QAccessibleTableCellInterface *cell =
                const_cast<QAccessibleInterface *>(child)->tableCellInterface())
            return cell->rowIndex() * GridColumns + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
        if (!grid()->rect().contains(local))
            return nullptr;
        const QPoint cell = cellAtShownPoint(local, grid()->zoom());
        // A point inside the widget but past the outermost cells is given to the nearest one: a
        // column of 31 from the grid becomes 30, then is held to 29.
        const int column = qBound(0, cell.x() - 1, GridColumns - 1);
        const int row = qBound(0, cell.y() - 1, GridRows - 1);
        return child(row * GridColumns + column);
    }
    QAccessibleInterface *focusChild() const override
    {
        const QPoint cell = grid()->cursorCell();
        return grid()->hasFocus() ? child((cell.y() - 1) * GridColumns + cell.x() - 1) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Both are checked before they are folded into one index. Otherwise row 0, column 30 would
        // pass as index 30, the first cell of row 1.
        if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
            return nullptr;
        return child(row * GridColumns + column);
    }
    int columnCount() const override { return GridColumns; }
    int rowCount() const override { return GridRows; }
    int selectedCellCount() const override
    {
        const QRect area = grid()->selection();
        return area.isNull() ? 0 : area.width() * area.height();
    }
    // Selection is reported by cells only; rows and columns never count as selected, even when the
    // area spans them whole.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override
    {
        //: Said by a screen reader: %1 is the number of a column of the grid.
        return QCoreApplication::translate("TGridImage", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        //: Said by a screen reader: %1 is the number of a row of the grid.
        return QCoreApplication::translate("TGridImage", "row %1").arg(row + 1);
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const QRect area = grid()->selection();
        if (!area.isNull())
            for (int row = area.top(); row <= area.bottom(); ++row)
                for (int column = area.left(); column <= area.right(); ++column)
                    cells.append(cellAt(row - 1, column - 1));
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // False tells the caller that nothing was changed: the selection cannot be set through this
    // interface.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh: the table's size is fixed, and cached cells hold only a position.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Child index to interface id, filled by the const child(), hence mutable.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *gridFactory(const QString &className, QObject *object)
{
    // The class name is checked before the cast, which has no check of its own. Null lets Qt try
    // its other factories.
    if (className == QLatin1String("TGridImage") && object && object->isWidgetType())
        return new TGridTable(static_cast<TGridImage *>(object));
    return nullptr;
}

} // namespace

void installGridAccessibility()
{
    // Each TGridImage constructor calls this; the static's initializer runs once, so the factory
    // is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceCursor(TGridImage *grid)
{
    // Spares building events when no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    const QPoint cell = grid->cursorCell();
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild((cell.y() - 1) * GridColumns + cell.x() - 1);
    QAccessible::updateAccessibility(&focus);
}

void announceChangedCells(TGridImage *grid, const QRect &cells)
{
    if (!QAccessible::isActive() || cells.isNull())
        return;
    QAccessibleTableModelChangeEvent change(grid, QAccessibleTableModelChangeEvent::DataChanged);
    // The area counts from 1 and the event from 0, both ends included: rows 2 to 4 are sent as 1
    // to 3.
    change.setFirstRow(cells.top() - 1);
    change.setLastRow(cells.bottom() - 1);
    change.setFirstColumn(cells.left() - 1);
    change.setLastColumn(cells.right() - 1);
    QAccessible::updateAccessibility(&change);
    // The cursor's cell is read again when it is among them.
    if (grid->hasFocus() && cells.contains(grid->cursorCell())) {
        // A cell's name tells its contents, so changed contents mean a changed name.
        QAccessibleEvent name(grid, QAccessible::NameChanged);
        const QPoint cell = grid->cursorCell();
        // Without a child the event would speak of the whole grid.
        name.setChild((cell.y() - 1) * GridColumns + cell.x() - 1);
        QAccessible::updateAccessibility(&name);
    }
}
