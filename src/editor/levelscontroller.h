// SPDX-License-Identifier: MIT
#pragma once
// The levels of the adventure as a whole: the levels panel with its problem
// strips and the levels selected in it, the View and Level menus (insert,
// duplicate, delete, move, change the settings of the selected levels) and
// levels through the clipboard.
#include <QList>
#include <QObject>
#include <QVector>
#include <optional>

#include "adventure.h"
#include "panelregistry.h"

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QMenuBar;
class TAdventureDocument;
class TEditorSession;
class TLevelsPanel;

class TLevelsController : public QObject, public TPanel {
    Q_OBJECT
public:
    // The panel docks in window, the menu items' keys work in it and its
    // messages are shown over it.
    TLevelsController(TEditorSession &session, TAdventureDocument *document, QMainWindow &window);

    void buildDock();
    void buildMenus(QMenuBar *bar);

    // The levels panel: View > Levels panel (F2) first in the View menu,
    // wanted until the user says otherwise.
    QDockWidget *dock() const override { return LevelsDock; }
    QString viewItemName() const override { return QStringLiteral("ViewLevels1"); }
    QString viewItemText() const override;
    QKeySequence viewItemShortcut() const override { return QKeySequence(Qt::Key_F2); }
    QString settingsKey() const override { return QStringLiteral("levelsPanel"); }
    bool wantedAtFirst() const override { return true; }
    void openChanged(bool open) override;
    // Undo and Redo, to reach the adventure from the Change levels dialog too.
    void setHistoryActions(QAction *undo, QAction *redo);

    void insertLevel();
    void duplicateLevel();
    void deleteLevel();
    void moveUp();
    void moveDown();
    void moveLevelTo(int from, int to);
    void copyLevel();
    void pasteLevel();
    void changeSelectedLevels();
    // The levels the Level menu acts on (1-based, ascending): those selected
    // in the levels panel, or just the level on show when one is; none while
    // no adventure is open.
    QList<int> selectedLevelNumbers() const;
    // The level step levels on (-1 the previous, 1 the next), if counted.
    void showNeighbourLevel(int step);

    QDockWidget *LevelsDock = nullptr;
    TLevelsPanel *LevelsPanel = nullptr;
    QAction *PreviousLevel1 = nullptr;
    QAction *NextLevel1 = nullptr;
    QAction *LevelInsert1 = nullptr;
    QAction *LevelDuplicate1 = nullptr;
    QAction *LevelDelete1 = nullptr;
    QAction *LevelMoveUp1 = nullptr;
    QAction *LevelMoveDown1 = nullptr;
    QAction *ChangeLevels1 = nullptr;
    // "3 levels selected" in the status bar, shown only for more than one.
    QLabel *LevelsSelectedStatus = nullptr;

signals:
    // selectedLevelNumbers() answers differently.
    void selectionChanged();

private:
    bool adventureOpen() const;
    // The panel follows the record at the next pass of the event loop, once
    // however many changes came before.
    void schedulePanelRefresh(const QVector<int> &levels, bool header);
    void refreshPanel();
    std::optional<int> levelCountForManagement();
    // Insert and Duplicate need a free place; a full adventure is refused with a message.
    bool roomForAnotherLevel();
    void levelError(const QString &message);
    // Several levels go in at once: refused with a message past 100.
    bool roomForLevels(int count, int more);
    void pasteLevels(const QList<TLevel> &levels);
    // After an operation on several levels, the panel selects the levels it
    // made or moved once it has caught up with the record.
    void selectAfterRefresh(const QList<int> &levels, int current);
    void noteSelection();

    TEditorSession &m_session;
    TAdventureDocument *m_document;
    QMainWindow &m_window;
    QList<QAction *> m_historyActions;
    QVector<int> m_panelLevels; // levels to draw again in the panel
    bool m_panelCountChanged = false;
    bool m_panelRefreshScheduled = false;
    QList<int> m_selectAfterRefresh;
    int m_currentAfterRefresh = 0;
    QList<int> m_selectionAnnounced;
};
