// SPDX-License-Identifier: MIT
#include "levelspanel.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "codepage.h"
#include "thumbnail.h"

#include <QDropEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

// Shows an adventure's levels as a list of thumbnails and titles, and reports what the user does
// there. The level record is the authority: TLevelList turns drops and keys into signals without
// reordering itself, TLevelsPanel passes them on, and showLevels or refreshLevels draw the rows
// again from the record. Rows count from 0 while signals and methods speak of level numbers from
// 1. m_drawn, m_titles and m_found run parallel to the rows, and selection changes pass through
// announceSelection, which drops repeats.
TLevelList::TLevelList(QWidget *parent) : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    // Ctrl+click, Shift+click, Shift+arrows and Ctrl+A pick several levels
    // for the Level menu to act on.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

bool TLevelList::event(QEvent *event)
{
    // Ctrl+A selects every level here, not every cell of the grid.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        // Accepting the override makes Qt deliver the keys as an ordinary key press, which the
        // list handles, instead of firing a shortcut.
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

// Gives the level number the dragged row will have once it is taken out and put back. From row 4,
// a drop below row 1 gives 3; from row 0, a drop above row 3 also gives 3, because the rows
// between move up by one. A drop off the rows means the last place, and an empty list gives 0,
// which dropEvent turns away.
int TLevelList::dropPlace(int from, const QPoint &position, DropSpot spot) const
{
    const QModelIndex target = indexAt(position);
    int to = target.isValid() ? target.row() : count() - 1;
    if (target.isValid() && spot == DropSpot::BelowRow && to < from)
        ++to;
    if (target.isValid() && spot == DropSpot::AboveRow && to > from)
        --to;
    return to + 1;
}

void TLevelList::dropEvent(QDropEvent *event)
{
    // The record decides the order: the list only says what moved where and
    // is drawn again from the record.
    const int from = currentRow();
    const DropSpot spot = dropIndicatorPosition() == AboveItem   ? DropSpot::AboveRow
                          : dropIndicatorPosition() == BelowItem ? DropSpot::BelowRow
                          : dropIndicatorPosition() == OnItem    ? DropSpot::OnRow
                                                                 : DropSpot::Elsewhere;
    const int to = dropPlace(from, event->position().toPoint(), spot);
    // With a move reported, the view that started the drag would remove the dragged row itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (from >= 0 && to >= 1 && from + 1 != to)
        emit levelMoved(from + 1, to);
}

void TLevelList::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Delete counts too; with Shift, Ctrl or Alt held the key goes to the base class.
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit deletePressed();
        event->accept();
        return;
    }
    // Up, Down and the other moves show the level they reach, as a click does.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // A key that leaves the current row as it was, such as Down on the last one, reports nothing.
    if (currentRow() != before && currentRow() >= 0)
        emit levelReached(currentRow() + 1);
}

namespace {

// Set by showProblems and read by the delegate when it paints the row.
constexpr int ProblemRole = Qt::UserRole + 1;
constexpr int ProblemStripWidth = 5;

// A level a Save would refuse keeps a red strip at its left edge, which the
// selection's highlight never covers.
class TProblemMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(ProblemRole).toBool())
            return;
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), ProblemStripWidth, option.rect.height()),
                          QColor(255, 0, 0));
    }
};

} // namespace

TLevelsPanel::TLevelsPanel(QWidget *parent) : QWidget(parent), m_summary(new QLabel(this)), m_list(new TLevelList(this))
{
    setObjectName(QStringLiteral("LevelsPanel"));
    m_summary->setObjectName(QStringLiteral("LevelsSummary"));
    m_summary->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("LevelsList"));
    const int side = GridColumns * ThumbnailCellPixels;
    m_list->setIconSize(QSize(side, side));
    // The view then measures one row and takes its size for the others, so rows must not differ in
    // size.
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new TProblemMarkDelegate(m_list));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    // Narrow enough that the panel and the client at its design width fit
    // side by side on an 800-pixel screen.
    setMinimumWidth(140);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit levelClicked(m_list->row(item) + 1); });
    connect(m_list, &TLevelList::levelMoved, this, &TLevelsPanel::levelMoved);
    connect(m_list, &TLevelList::levelReached, this, &TLevelsPanel::levelClicked);
    connect(m_list, &TLevelList::deletePressed, this, &TLevelsPanel::deletePressed);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TLevelsPanel::announceSelection);
}

void TLevelsPanel::announceSelection()
{
    QList<int> selected = selectedLevels();
    // Both lists are sorted, so equal selections compare equal. Methods that silence the list call
    // this themselves, since itemSelectionChanged does not reach it then.
    if (selected == m_announced)
        return;
    // Stored before the signal, so a handler that sets the same selection again ends here and does
    // not loop.
    m_announced = std::move(selected);
    emit selectionChanged();
}

QList<int> TLevelsPanel::selectedLevels() const
{
    QList<int> levels;
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    levels.reserve(rows.size());
    for (const QModelIndex &row : rows)
        levels.append(row.row() + 1);
    // selectedRows promises no order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Replaces the whole selection. Numbers outside the list are skipped, and a current outside it
// leaves the current row alone.
void TLevelsPanel::selectLevels(const QList<int> &levelNumbers, int current)
{
    {
        const QSignalBlocker quiet(m_list);
        QItemSelection selection;
        for (int n : levelNumbers)
            if (n >= 1 && n <= m_list->count())
                selection.select(m_list->model()->index(n - 1, 0), m_list->model()->index(n - 1, 0));
        if (QListWidgetItem *item = m_list->item(current - 1)) {
            // NoUpdate moves the current row without touching the selection, which is set in one
            // go below.
            m_list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
            m_list->scrollToItem(item);
        }
        m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // The view draws the selection it was told of while quiet.
    m_list->viewport()->update();
    announceSelection();
}

void TLevelsPanel::drawItem(QListWidgetItem *item, const TLevel &level, int levelNumber)
{
    // What the row shows: the title, the markers and the grid. A change of
    // settings alone leaves the row as it is.
    const char *start = reinterpret_cast<const char *>(&level);
    const auto pictured = [start](size_t from, size_t to) { return QByteArray::fromRawData(start + from, int(to - from)); };
    // Relies on Title being the first field of TLevel. The two views only point into level;
    // joining them makes a copy that m_drawn can keep.
    const QByteArray bytes = pictured(0, sizeof level.Title) + pictured(offsetof(TLevel, P1Source), offsetof(TLevel, Elements));
    if (m_drawn.size() < levelNumber)
        m_drawn.resize(levelNumber);
    // Spares the thumbnail and the text when nothing visible changed.
    if (m_drawn[levelNumber - 1] == bytes)
        return;
    m_drawn[levelNumber - 1] = bytes;
    item->setIcon(QPixmap::fromImage(levelThumbnail(level, ThumbnailCellPixels)));
    if (m_titles.size() < levelNumber)
        m_titles.resize(levelNumber);
    // Level 7 gets "07" before its title. The title goes in last, so a percent sign in it is not
    // taken for a place marker.
    m_titles[levelNumber - 1] = QStringLiteral("%1  %2")
                                    .arg(levelNumber, 2, 10, QLatin1Char('0'))
                                    .arg(decodeText(shortStringBytes(level.Title)));
    writeText(item, levelNumber);
}

void TLevelsPanel::writeText(QListWidgetItem *item, int levelNumber)
{
    // A level past the end of the counts has 0 found. The title must already be stored by
    // drawItem.
    const int found = m_found.value(levelNumber - 1);
    const QString &title = m_titles.at(levelNumber - 1);
    //: A level's number and title (%1) and how many cells a search found in it (%n).
    item->setText(found == 0 ? title : tr("%1  (%n found)", nullptr, found).arg(title));
}

// A few rows are left to report their own changes to the view; for more, the model is silenced and
// the view repainted once. The change must not add or remove rows, as the view would not hear of
// it.
template <class Change>
void TLevelsPanel::changeRows(int rows, Change &&change)
{
    constexpr int FewRows = 4;
    if (rows <= FewRows) {
        change();
        return;
    }
    {
        const QSignalBlocker quiet(m_list->model());
        change();
    }
    m_list->viewport()->update();
}

void TLevelsPanel::showFoundCounts(const QVector<int> &counts)
{
    const QVector<int> before = m_found;
    // Stored before any row is written, because writeText reads the count from here.
    m_found = counts;
    QVector<int> changed;
    // Stops at the stored titles as well, since writeText needs one for each row it writes.
    for (int row = 0; row < m_list->count() && row < m_titles.size(); ++row)
        if (before.value(row) != m_found.value(row))
            changed.append(row);
    changeRows(int(changed.size()), [&] {
        for (int row : changed)
            writeText(m_list->item(row), row + 1);
    });
}

void TLevelsPanel::refreshLevels(const TAdventure &record, const QVector<int> &levelNumbers)
{
    changeRows(int(levelNumbers.size()), [&] {
        // A number given twice costs little: the second time drawItem finds the same bytes and
        // returns.
        for (int n : levelNumbers)
            refreshLevel(record, n);
    });
}

void TLevelsPanel::showLevels(const TAdventure &record, int count)
{
    const QSignalBlocker quiet(m_list);
    count = qBound(0, count, LevelCount);
    // takeItem hands the item over to the caller, who must delete it.
    while (m_list->count() > count)
        delete m_list->takeItem(m_list->count() - 1);
    // Forgets the bytes of removed rows, so a row added there later is drawn afresh.
    m_drawn.resize(count);
    m_titles.resize(qMin(int(m_titles.size()), count));
    while (m_list->count() < count) {
        m_list->addItem(new QListWidgetItem);
        m_drawn.append(QByteArray());
    }
    for (int n = 1; n <= count; ++n)
        drawItem(m_list->item(n - 1), levelAt(record, n), n);
    // Removing rows may have changed the selection unheard. The blocker silences the list and not
    // the panel, so selectionChanged still gets out.
    announceSelection();
}

void TLevelsPanel::refreshLevel(const TAdventure &record, int levelNumber)
{
    // A level with no row in the list is passed over.
    if (QListWidgetItem *item = m_list->item(levelNumber - 1))
        drawItem(item, levelAt(record, levelNumber), levelNumber);
}

// The lists go by row, level 1 first. Where they are shorter the value is empty, which clears an
// earlier tooltip, tint and strip.
void TLevelsPanel::showProblems(const QStringList &problems, const QStringList &briefs, const QString &summary)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString problem = problems.value(row);
        item->setToolTip(problem);
        // What the red strip shows, said to a screen reader.
        item->setData(Qt::AccessibleDescriptionRole, briefs.value(row));
        item->setBackground(problem.isEmpty() ? QBrush() : QBrush(QColor(255, 210, 210)));
        item->setData(ProblemRole, !problem.isEmpty());
    }
    m_summary->setText(summary);
}

// A number outside the list clears the selection.
void TLevelsPanel::selectLevel(int levelNumber)
{
    {
        const QSignalBlocker quiet(m_list);
        QListWidgetItem *item = m_list->item(levelNumber - 1);
        if (!item) {
            m_list->clearSelection();
        } else {
            // If the level is already current and something is selected, the selection stays: with
            // levels 2 to 5 selected and 5 current, asking for 5 keeps all four.
            if (item != m_list->currentItem() || !m_list->selectionModel()->hasSelection())
                m_list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            m_list->scrollToItem(item);
        }
    }
    announceSelection();
}
