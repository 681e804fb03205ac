// SPDX-License-Identifier: MIT
#include "levelscontroller.h"

#include "adventuredocument.h"
#include "ovikmain.h"

#include "adventurejson.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString LevelMimeType = QStringLiteral("application/x-ovik-level+json");
}

TLevelsController::TLevelsController(TOvikMain &window, TAdventureDocument *document)
    : QObject(&window), m_window(window), m_document(document)
{
    // stand-in until the panel selects several levels
    connect(m_document, &TAdventureDocument::levelOnShowChanged, this, &TLevelsController::selectionChanged);
}

// stand-in until the panel selects several levels
QList<int> TLevelsController::selectedLevelNumbers() const { return {m_document->levelOnShow()}; }

bool TLevelsController::adventureOpen() const { return m_window.PageControl && !m_window.PageControl->isHidden(); }

void TLevelsController::buildDock()
{
    LevelsDock = new QDockWidget(QStringLiteral("Levels"), &m_window);
    LevelsDock->setObjectName(QStringLiteral("LevelsDock"));
    // Docked, the window grows to hold it beside the client area as far as
    // the screen allows; it may go to either side or float.
    LevelsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                            | QDockWidget::DockWidgetFloatable);
    LevelsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    LevelsPanel = new TLevelsPanel(LevelsDock);
    LevelsDock->setWidget(LevelsPanel);
    m_window.addDockWidget(Qt::RightDockWidgetArea, LevelsDock);
    LevelsDock->hide();
    connect(LevelsPanel, &TLevelsPanel::levelClicked, this, [this](int levelNumber) {
        // Exactly as picking it in the selector.
        m_window.CBLevel->setCurrentIndex(levelNumber - 1);
        m_window.CBLevelChange();
    });
    connect(LevelsPanel, &TLevelsPanel::levelMoved, &m_window, &TOvikMain::moveLevelTo);
    connect(LevelsPanel, &TLevelsPanel::deletePressed, this, [this] {
        if (LevelDelete1->isEnabled())
            LevelDelete1->trigger();
    });
    connect(m_document, &TAdventureDocument::recordChanged, this, &TLevelsController::schedulePanelRefresh);
}

void TLevelsController::buildMenus(QMenuBar *bar)
{
    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View1"));
    ViewLevels1 = LevelsDock->toggleViewAction();
    ViewLevels1->setObjectName(QStringLiteral("ViewLevels1"));
    ViewLevels1->setText(QStringLiteral("&Levels panel"));
    ViewLevels1->setShortcut(QKeySequence(Qt::Key_F2));
    ViewLevels1->setShortcutContext(Qt::WindowShortcut);
    ViewLevels1->setEnabled(false);
    view->addAction(ViewLevels1);
    m_window.addAction(ViewLevels1);
    connect(ViewLevels1, &QAction::triggered, this, [this](bool shown) { m_levelsPanelWanted = shown; });
    view->addSeparator();
    const auto addStep = [this, view](QAction *&action, const char *name, const char *caption, Qt::Key key, int step) {
        action = view->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        m_window.addAction(action);
        connect(action, &QAction::triggered, this, [this, step] { showNeighbourLevel(step); });
    };
    addStep(PreviousLevel1, "PreviousLevel1", "&Previous level", Qt::Key_PageUp, -1);
    addStep(NextLevel1, "NextLevel1", "&Next level", Qt::Key_PageDown, 1);

    QMenu *level = bar->addMenu(QStringLiteral("&Level"));
    level->setObjectName(QStringLiteral("Level1"));
    auto addItem = [this, level](QAction *&action, const char *name, const char *caption, const QKeySequence &shortcut,
                                 void (TOvikMain::*handler)()) {
        action = level->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        m_window.addAction(action);
        connect(action, &QAction::triggered, &m_window, handler);
    };
    addItem(LevelInsert1, "LevelInsert1", "&Insert empty level before", {}, &TOvikMain::LevelInsert1Click);
    addItem(LevelDuplicate1, "LevelDuplicate1", "&Duplicate level", {}, &TOvikMain::LevelDuplicate1Click);
    addItem(LevelDelete1, "LevelDelete1", "De&lete level", {}, &TOvikMain::LevelDelete1Click);
    level->addSeparator();
    addItem(LevelMoveUp1, "LevelMoveUp1", "Move level &up", QKeySequence(Qt::CTRL | Qt::Key_Up),
            &TOvikMain::LevelMoveUp1Click);
    addItem(LevelMoveDown1, "LevelMoveDown1", "Move level do&wn", QKeySequence(Qt::CTRL | Qt::Key_Down),
            &TOvikMain::LevelMoveDown1Click);
}

void TLevelsController::showIfOpen(bool open)
{
    for (QAction *action : {ViewLevels1, PreviousLevel1, NextLevel1, LevelInsert1, LevelDuplicate1, LevelDelete1, LevelMoveUp1, LevelMoveDown1,
                            m_window.LevelCopy1, m_window.LevelPaste1})
        action->setEnabled(open);
    LevelsDock->setVisible(open && m_levelsPanelWanted);
    if (open)
        schedulePanelRefresh({}, true);
}

void TLevelsController::setPanelWanted(bool wanted)
{
    m_levelsPanelWanted = wanted;
    LevelsDock->setVisible(adventureOpen() && wanted);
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
    if (!first.startsWith(QStringLiteral("Level ")) && !first.isEmpty())
        summary << first;
    if (failing > 0)
        summary << (failing == 1 ? QStringLiteral("1 level would stop a Save.")
                                 : QStringLiteral("%1 levels would stop a Save.").arg(failing));
    else if (first.isEmpty())
        summary << QStringLiteral("The adventure would save cleanly.");
    LevelsPanel->showProblems(problems, briefs, summary.join(QLatin1Char('\n')));
    LevelsPanel->selectLevel(m_document->levelOnShow());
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
    m_window.CBLevel->setCurrentIndex(target - 1);
    m_window.CBLevelChange();
}

void TLevelsController::levelError(const QString &message)
{
    MessageDialog(message, QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, &m_window);
}

std::optional<int> TLevelsController::levelCountForManagement()
{
    if (!adventureOpen())
        return std::nullopt;
    const std::optional<qint32> count = parseWholeNumber(m_document->typedLevelCount());
    if (!count || *count < 1 || *count > LevelCount) {
        levelError(QStringLiteral("Adventure number of levels must be between 1 and 100!"));
        return std::nullopt;
    }
    if (m_document->levelOnShow() > *count) {
        levelError(QStringLiteral("Level %1 is not one of the adventure's %2 levels.").arg(m_document->levelOnShow()).arg(*count));
        return std::nullopt;
    }
    return *count;
}

bool TLevelsController::roomForAnotherLevel()
{
    const std::optional<int> count = levelCountForManagement();
    if (count && *count == LevelCount)
        levelError(QStringLiteral("The adventure already holds 100 levels: there is no room for another."));
    return count && *count < LevelCount;
}

void TLevelsController::insertLevel()
{
    if (!roomForAnotherLevel())
        return;
    const int place = m_document->levelOnShow();
    m_document->insertLevel(place, emptyLevel(), place, QStringLiteral("Insert empty level"));
}

void TLevelsController::duplicateLevel()
{
    if (!roomForAnotherLevel())
        return;
    const int original = m_document->levelOnShow();
    m_document->insertLevel(original + 1, levelAt(m_document->record(), original), original, QStringLiteral("Duplicate level"));
}

void TLevelsController::deleteLevel()
{
    const std::optional<int> count = levelCountForManagement();
    if (!count)
        return;
    const int place = m_document->levelOnShow();
    if (*count == 1)
        return levelError(QStringLiteral("An adventure needs at least one level: its only level cannot be deleted."));
    if (MessageDialog(QStringLiteral("You are about to delete level %1. Do you wish to proceed?").arg(place),
                      QStringLiteral("Question"), QStringLiteral("&Yes"), QStringLiteral("&No"), QString(), 32, 1, &m_window, 2)
        != 1)
        return;
    m_document->deleteLevel(place, qMin(place, *count - 1));
}

void TLevelsController::moveUp() { moveLevelTo(m_document->levelOnShow(), m_document->levelOnShow() - 1); }

void TLevelsController::moveDown() { moveLevelTo(m_document->levelOnShow(), m_document->levelOnShow() + 1); }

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
    const QByteArray json =
        levelToJsonDocument(m_document->levelOnShowRecord(), m_document->levelOnShow()).toJson(QJsonDocument::Indented);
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
        levelError(QStringLiteral("The clipboard holds no level."));
        return;
    }
    if (!levelFromJsonText(json, pasted, LevelValues::Editor, &error)) {
        // error names what is wrong
    } else {
        m_document->pasteLevel(pasted, m_window.shownByLevelControls());
        m_window.displayLevel(m_document->levelOnShow(), AllLevelParts);
        return;
    }
    levelError(QStringLiteral("The clipboard holds no level that can be pasted: %1.").arg(error));
}
