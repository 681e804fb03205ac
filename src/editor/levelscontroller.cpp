// SPDX-License-Identifier: MIT
#include "levelscontroller.h"

#include "adventuredocument.h"
#include "editorsession.h"

#include "adventurejson.h"
#include "changelevelsdialog.h"
#include "labeledcontrol.h"
#include "levelorder.h"
#include "levelspanel.h"
#include "messagedialog.h"
#include "savechecks.h"
#include "wholenumber.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString LevelMimeType = QStringLiteral("application/x-ovik-level+json");


// Where the level now at place stands after moves, each made in turn as
// moveLevel makes it.
int placeAfterMoves(int place, const QList<QPair<int, int>> &moves)
{
    for (const auto &[from, to] : moves) {
        if (place == from)
            place = to;
        else if (from < place && place <= to)
            --place;
        else if (to <= place && place < from)
            ++place;
    }
    return place;
}
} // namespace

TLevelsController::TLevelsController(TEditorSession &session, TAdventureDocument *document, QMainWindow &window)
    : QObject(&window), m_session(session), m_document(document), m_window(window)
{
}

bool TLevelsController::adventureOpen() const { return m_session.isOpen(); }

void TLevelsController::setHistoryActions(QAction *undo, QAction *redo) { m_historyActions = {undo, redo}; }

void TLevelsController::buildDock()
{
    //: Caption of the dock panel listing the adventure's levels.
    LevelsDock = new QDockWidget(tr("Levels"), &m_window);
    LevelsDock->setObjectName(QStringLiteral("LevelsDock"));
    // Docked, the window grows to hold it beside the client area as far as
    // the screen allows; it may go to either side or float.
    LevelsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                            | QDockWidget::DockWidgetFloatable);
    LevelsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    LevelsPanel = new TLevelsPanel(LevelsDock);
    LevelsDock->setWidget(LevelsPanel);
    // Exactly as picking it in the selector.
    connect(LevelsPanel, &TLevelsPanel::levelClicked, &m_session, &TEditorSession::showLevel);
    connect(LevelsPanel, &TLevelsPanel::levelMoved, this, &TLevelsController::moveLevelTo);
    connect(LevelsPanel, &TLevelsPanel::deletePressed, this, [this] {
        if (adventureOpen())
            deleteLevel();
    });
    connect(m_document, &TAdventureDocument::recordChanged, this, &TLevelsController::schedulePanelRefresh);
    connect(LevelsPanel, &TLevelsPanel::selectionChanged, this, &TLevelsController::noteSelection);
    connect(m_document, &TAdventureDocument::levelOnShowChanged, this, &TLevelsController::noteSelection);
    LevelsSelectedStatus = new QLabel;
    LevelsSelectedStatus->setObjectName(QStringLiteral("LevelsSelectedStatus"));
    LevelsSelectedStatus->hide();
    m_window.statusBar()->addPermanentWidget(LevelsSelectedStatus);
}

QList<int> TLevelsController::selectedLevelNumbers() const
{
    if (!adventureOpen())
        return {};
    const QList<int> selected = LevelsPanel->selectedLevels();
    return selected.size() > 1 ? selected : QList<int>{m_document->levelOnShow()};
}

void TLevelsController::noteSelection()
{
    const QList<int> selected = selectedLevelNumbers();
    if (selected == m_selectionAnnounced)
        return;
    m_selectionAnnounced = selected;
    //: Status bar; shown only when more than one level is selected.
    LevelsSelectedStatus->setText(tr("%n levels selected", nullptr, int(selected.size())));
    LevelsSelectedStatus->setVisible(selected.size() > 1);
    emit selectionChanged();
}

void TLevelsController::selectAfterRefresh(const QList<int> &levels, int current)
{
    m_selectAfterRefresh = levels;
    m_currentAfterRefresh = current;
}

void TLevelsController::buildMenus(QMenuBar *bar)
{
    //: Main menu; its mnemonic must differ from the other main menus'.
    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("View1"));
    // The panels' items come before the separator.
    view->addSeparator();
    const auto addStep = [this, view](QAction *&action, const char *name, const char *caption, Qt::Key key, int step) {
        action = view->addAction(tr(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        m_window.addAction(action);
        connect(action, &QAction::triggered, this, [this, step] { showNeighbourLevel(step); });
    };
    //: View menu item
    addStep(PreviousLevel1, "PreviousLevel1", QT_TR_NOOP("&Previous level"), Qt::Key_PageUp, -1);
    //: View menu item
    addStep(NextLevel1, "NextLevel1", QT_TR_NOOP("&Next level"), Qt::Key_PageDown, 1);

    //: Main menu; its mnemonic must differ from the other main menus'.
    QMenu *level = bar->addMenu(tr("&Level"));
    level->setObjectName(QStringLiteral("Level1"));
    auto addItem = [this, level](QAction *&action, const char *name, const char *caption, const QKeySequence &shortcut,
                                 void (TLevelsController::*handler)()) {
        action = level->addAction(tr(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        m_window.addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(LevelInsert1, "LevelInsert1", QT_TR_NOOP("&Insert empty level before"), {}, &TLevelsController::insertLevel);
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(LevelDuplicate1, "LevelDuplicate1", QT_TR_NOOP("&Duplicate level"), {}, &TLevelsController::duplicateLevel);
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(LevelDelete1, "LevelDelete1", QT_TR_NOOP("De&lete level"), {}, &TLevelsController::deleteLevel);
    level->addSeparator();
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(LevelMoveUp1, "LevelMoveUp1", QT_TR_NOOP("Move level &up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
            &TLevelsController::moveUp);
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(LevelMoveDown1, "LevelMoveDown1", QT_TR_NOOP("Move level do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down),
            &TLevelsController::moveDown);
    level->addSeparator();
    //: Level menu item; mnemonics unique within the Level menu.
    addItem(ChangeLevels1, "ChangeLevels1", QT_TR_NOOP("&Change selected levels..."), {}, &TLevelsController::changeSelectedLevels);
}

QString TLevelsController::viewItemText() const
{
    //: View menu item; its mnemonic must differ from the others in the View menu.
    return tr("&Levels panel");
}

void TLevelsController::openChanged(bool open)
{
    if (open)
        schedulePanelRefresh({}, true);
    noteSelection();
}

void TLevelsController::schedulePanelRefresh(const QVector<int> &levels, bool header)
{
    for (int n : levels)
        if (!m_panelLevels.contains(n))
            m_panelLevels.append(n);
    m_panelCountChanged = m_panelCountChanged || header;
    if (m_panelRefreshScheduled)
        return;
    m_panelRefreshScheduled = true;
    QTimer::singleShot(0, this, &TLevelsController::refreshPanel);
}

void TLevelsController::refreshPanel()
{
    m_panelRefreshScheduled = false;
    if (!adventureOpen())
        return;
    const TAdventure &record = m_document->record();
    // The count as typed and the title, as Save reads them.
    const std::optional<qint32> typedCount = parseWholeNumber(m_document->typedLevelCount());
    const int count = typedCount ? qBound(0, *typedCount, LevelCount) : LevelsPanel->levelCount();
    if (m_panelCountChanged && count != LevelsPanel->levelCount()) {
        LevelsPanel->showLevels(record, count);
    } else {
        LevelsPanel->refreshLevels(record, m_panelLevels);
    }
    m_panelLevels.clear();
    m_panelCountChanged = false;

    QStringList problems;
    QStringList briefs;
    int failing = 0;
    for (int n = 1; n <= LevelsPanel->levelCount(); ++n) {
        briefs << levelCheckBrief(record, n);
        problems << levelCheckFailure(record, n);
        failing += problems.last().isEmpty() ? 0 : 1;
    }
    QStringList summary;
    const QString first = saveCheckFailure(record, record.Title.Length == 0, typedCount.value_or(0));
    // Only a failure of the whole adventure (title, number of levels) joins
    // the summary: the panel already lists each level's own.
    const qint64 countForSave = typedCount.value_or(0);
    if (record.Title.Length == 0 || countForSave <= 0 || countForSave > LevelCount)
        summary << first;
    if (failing == 1)
        summary << tr("1 level would stop a Save.");
    else if (failing > 1)
        //: %n is the number of levels (more than one) whose checks fail.
        summary << tr("%n levels would stop a Save.", nullptr, failing);
    else if (first.isEmpty())
        summary << tr("The adventure would save cleanly.");
    LevelsPanel->showProblems(problems, briefs, summary.join(QLatin1Char('\n')));
    if (m_selectAfterRefresh.isEmpty()) {
        LevelsPanel->selectLevel(m_document->levelOnShow());
    } else {
        LevelsPanel->selectLevels(m_selectAfterRefresh, m_currentAfterRefresh);
        m_selectAfterRefresh.clear();
    }
}

void TLevelsController::showNeighbourLevel(int step)
{
    // Within the levels counted on the Adventure tab: past the last one, or
    // before the first, there is nothing to go to and nothing is said.
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (!adventureOpen() || !count)
        return;
    // From a level beyond the count, the previous one is the last counted.
    const int shown = m_document->levelOnShow();
    const int target = step > 0 ? shown + 1 : qMin(shown - 1, int(*count));
    if (target < 1 || target > *count)
        return;
    // Exactly as picking it in the selector.
    m_session.showLevel(target);
}

void TLevelsController::levelError(const QString &message)
{
    //: Caption of an error message dialog.
    MessageDialog(message, tr("Error"), tr("&OK"), QString(), QString(), 48, 1, &m_window);
}

std::optional<int> TLevelsController::levelCountForManagement()
{
    if (!adventureOpen())
        return std::nullopt;
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (!count || *count < 1 || *count > LevelCount) {
        //: Exact text of the check Save makes on the Adventure tab's number of levels.
        levelError(tr("Adventure number of levels must be between 1 and 100!"));
        return std::nullopt;
    }
    if (m_document->levelOnShow() > *count) {
        //: %1 is the level on show, %2 the number of levels of the adventure.
        levelError(tr("Level %1 is not one of the adventure's %2 levels.").arg(m_document->levelOnShow()).arg(*count));
        return std::nullopt;
    }
    return *count;
}

bool TLevelsController::roomForAnotherLevel()
{
    const std::optional<int> count = levelCountForManagement();
    if (count && *count == LevelCount)
        levelError(tr("The adventure already holds 100 levels: there is no room for another."));
    return count && *count < LevelCount;
}

bool TLevelsController::roomForLevels(int count, int more)
{
    if (count == LevelCount)
        levelError(tr("The adventure already holds 100 levels: there is no room for another."));
    else if (count + more > LevelCount)
        //: %1 is the number of levels the adventure holds, %2 how many more were asked for.
        levelError(tr("The adventure holds %1 levels: there is no room for %2 more.").arg(count).arg(more));
    return count + more <= LevelCount;
}

void TLevelsController::insertLevel()
{
    if (!roomForAnotherLevel())
        return;
    const int place = m_document->levelOnShow();
    m_document->insertLevel(place, emptyLevel(), place, tr("Insert empty level"));
}

void TLevelsController::duplicateLevel()
{
    const QList<int> levels = selectedLevelNumbers();
    if (levels.size() <= 1) {
        if (!roomForAnotherLevel())
            return;
        const int original = m_document->levelOnShow();
        m_document->insertLevel(original + 1, levelAt(m_document->record(), original), original, tr("Duplicate level"));
        return;
    }
    const std::optional<int> count = levelCountForManagement();
    if (!count || !roomForLevels(*count, levels.size()))
        return;
    // The copies go together after the last level selected, in order, and
    // become the selection.
    QList<TLevel> copies;
    for (int n : levels)
        copies.append(levelAt(m_document->record(), n));
    const int place = levels.last() + 1;
    QList<int> made;
    for (int i = 0; i < copies.size(); ++i)
        made.append(place + i);
    selectAfterRefresh(made, place);
    //: Undo step; %n (more than one) is the number of levels duplicated.
    m_document->insertLevels(place, copies, place, tr("Duplicate %n levels", nullptr, int(levels.size())));
}

void TLevelsController::deleteLevel()
{
    const QList<int> levels = selectedLevelNumbers();
    const std::optional<int> count = levelCountForManagement();
    if (!count)
        return;
    if (levels.size() <= 1) {
        const int place = m_document->levelOnShow();
        if (*count == 1)
            return levelError(tr("An adventure needs at least one level: its only level cannot be deleted."));
        if (m_session.askToDeleteLevels(QString::number(place), false) != TEditorSession::DeleteAnswer::Delete)
            return;
        m_document->deleteLevel(place, qMin(place, *count - 1));
        return;
    }
    if (levels.size() >= *count)
        //: %1 is the number of levels of the adventure (more than one).
        return levelError(tr("An adventure needs at least one level: all of its %1 levels cannot be deleted.").arg(*count));
    if (m_session.askToDeleteLevels(levelListText(levels), true) != TEditorSession::DeleteAnswer::Delete)
        return;
    // On show afterwards: the level that comes to the place of the first one deleted.
    m_document->deleteLevels(levels, qMin(levels.first(), *count - int(levels.size())),
                             //: Undo step; %n (more than one) is the number of levels deleted.
                             tr("Delete %n levels", nullptr, int(levels.size())));
}

void TLevelsController::moveUp()
{
    const QList<int> levels = selectedLevelNumbers();
    if (levels.size() <= 1)
        return moveLevelTo(m_document->levelOnShow(), m_document->levelOnShow() - 1);
    const std::optional<int> count = levelCountForManagement();
    // A block already at the top stays whole: nothing moves.
    if (!count || levels.first() <= 1 || levels.last() > *count)
        return;
    QList<QPair<int, int>> moves;
    QList<int> moved;
    for (int n : levels) {
        moves.append({n, n - 1});
        moved.append(n - 1);
    }
    const int shown = placeAfterMoves(m_document->levelOnShow(), moves);
    selectAfterRefresh(moved, shown);
    //: Undo step; %n (more than one) is the number of levels moved.
    m_document->moveLevels(moves, shown, tr("Move %n levels", nullptr, int(levels.size())));
}

void TLevelsController::moveDown()
{
    const QList<int> levels = selectedLevelNumbers();
    if (levels.size() <= 1)
        return moveLevelTo(m_document->levelOnShow(), m_document->levelOnShow() + 1);
    const std::optional<int> count = levelCountForManagement();
    if (!count || levels.last() >= *count)
        return;
    QList<QPair<int, int>> moves;
    QList<int> moved;
    for (auto n = levels.crbegin(); n != levels.crend(); ++n) {
        moves.append({*n, *n + 1});
        moved.prepend(*n + 1);
    }
    const int shown = placeAfterMoves(m_document->levelOnShow(), moves);
    selectAfterRefresh(moved, shown);
    //: Undo step; %n (more than one) is the number of levels moved.
    m_document->moveLevels(moves, shown, tr("Move %n levels", nullptr, int(levels.size())));
}

void TLevelsController::moveLevelTo(int from, int to)
{
    const std::optional<int> count = levelCountForManagement();
    if (!count || from < 1 || from > *count || to < 1 || to > *count || from == to)
        return;
    m_document->moveLevel(from, to);
}

void TLevelsController::copyLevel()
{
    if (!adventureOpen())
        return;
    const QList<int> levels = selectedLevelNumbers();
    QByteArray json;
    if (levels.size() <= 1) {
        json = levelToJsonDocument(m_document->levelOnShowRecord(), m_document->levelOnShow()).toJson(QJsonDocument::Indented);
    } else {
        QList<TLevel> copied;
        for (int n : levels)
            copied.append(levelAt(m_document->record(), n));
        json = levelsToJsonDocument(copied, levels).toJson(QJsonDocument::Indented);
    }
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(json));
    data->setData(LevelMimeType, json);
    QApplication::clipboard()->setMimeData(data);
}

void TLevelsController::pasteLevel()
{
    if (!adventureOpen())
        return;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QByteArray json;
    if (data && data->hasFormat(LevelMimeType))
        json = data->data(LevelMimeType);
    else if (data && data->hasText())
        json = data->text().toUtf8();
    TLevel pasted{};
    QString error;
    // Text that does not even begin as JSON is no level: no parser's details.
    const QByteArray trimmed = json.trimmed();
    if (!trimmed.startsWith('{') && !trimmed.startsWith('[')) {
        levelError(tr("The clipboard holds no level."));
        return;
    }
    if (isLevelsJsonText(json)) {
        QList<TLevel> levels;
        if (!levelsFromJsonText(json, levels, LevelValues::Editor, &error))
            //: %1 says what is wrong with the clipboard's text.
            return levelError(tr("The clipboard holds no level that can be pasted: %1.").arg(error));
        pasteLevels(levels);
        return;
    }
    if (!levelFromJsonText(json, pasted, LevelValues::Editor, &error)) {
        // error names what is wrong
    } else {
        m_document->pasteLevel(pasted, m_session.shownLevelNow());
        return;
    }
    //: %1 says what is wrong with the clipboard's text.
    levelError(tr("The clipboard holds no level that can be pasted: %1.").arg(error));
}

void TLevelsController::pasteLevels(const QList<TLevel> &levels)
{
    // Several levels copied together go in after the level on show, in
    // their order, and become the selection.
    const std::optional<int> count = levelCountForManagement();
    if (!count || !roomForLevels(*count, levels.size()))
        return;
    const int place = m_document->levelOnShow() + 1;
    QList<int> made;
    for (int i = 0; i < levels.size(); ++i)
        made.append(place + i);
    selectAfterRefresh(made, place);
    //: Undo step.
    QString name = tr("Paste level");
    if (levels.size() != 1)
        //: Undo step; %n is the number of levels pasted.
        name = tr("Paste %n levels", nullptr, int(levels.size()));
    m_document->insertLevels(place, levels, place, name);
}

void TLevelsController::changeSelectedLevels()
{
    const QList<int> levels = selectedLevelNumbers();
    if (levels.isEmpty())
        return;
    TChangeLevelsDialog dialog(m_document->levelOnShowRecord(), levels, &m_window);
    // Undo and Redo reach the adventure from the dialog too.
    dialog.addActions(m_historyActions);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TLevelSettingsChange change = dialog.change();
    if (change.isEmpty())
        return;
    QString name;
    if (levels.size() == 1)
        //: Undo step; %1 is the number of the level changed.
        name = tr("Change level %1").arg(levels.first());
    else
        //: Undo step; %n (more than one) is the number of levels changed.
        name = tr("Change %n levels", nullptr, int(levels.size()));
    const QString problem = m_document->changeLevelSettings(levels, change, name);
    if (!problem.isEmpty())
        return levelError(problem);
}
