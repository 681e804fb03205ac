// SPDX-License-Identifier: MIT
#pragma once
// The levels of the adventure as a whole: the levels panel with its problem
// strips, the View and Level menus (insert, duplicate, delete, move) and
// levels through the clipboard.
#include <QList>
#include <QObject>
#include <QVector>
#include <optional>

class QAction;
class QDockWidget;
class QMenuBar;
class TAdventureDocument;
class TLevelsPanel;
class TOvikMain;

class TLevelsController : public QObject {
    Q_OBJECT
public:
    TLevelsController(TOvikMain &window, TAdventureDocument *document);

    void buildDock();
    void buildMenus(QMenuBar *bar);
    // The menu items work, and the panel shows, only while an adventure is open.
    void showIfOpen(bool open);
    bool isPanelWanted() const { return m_levelsPanelWanted; }
    void setPanelWanted(bool wanted);

    void insertLevel();
    void duplicateLevel();
    void deleteLevel();
    void moveUp();
    void moveDown();
    void moveLevelTo(int from, int to);
    void copyLevel();
    void pasteLevel();
    // The level step levels on (-1 the previous, 1 the next), if counted.
    void showNeighbourLevel(int step);
    // The levels selected in the panel (1-based, ascending).
    // stand-in until the panel selects several levels
    QList<int> selectedLevelNumbers() const;

    QDockWidget *LevelsDock = nullptr;
    TLevelsPanel *LevelsPanel = nullptr;
    QAction *ViewLevels1 = nullptr;
    QAction *PreviousLevel1 = nullptr;
    QAction *NextLevel1 = nullptr;
    QAction *LevelInsert1 = nullptr;
    QAction *LevelDuplicate1 = nullptr;
    QAction *LevelDelete1 = nullptr;
    QAction *LevelMoveUp1 = nullptr;
    QAction *LevelMoveDown1 = nullptr;

signals:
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

    TOvikMain &m_window;
    TAdventureDocument *m_document;
    QVector<int> m_panelLevels; // levels to draw again in the panel
    bool m_panelCountChanged = false;
    bool m_panelRefreshScheduled = false;
    bool m_levelsPanelWanted = true;
};
