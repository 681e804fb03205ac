// SPDX-License-Identifier: MIT
#pragma once
// Edit > Find and replace cells: the dialog, the cells a Find found (marked
// over the grid, counted per level in the levels panel), walking them level
// by level, and Replace all as one step. The marks last until the cells
// searched change or the dialog closes.
#include "cellsearch.h"
#include "findreplacedialog.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>
#include <optional>

class QAction;
class QUndoCommand;
class TAdventureDocument;
class TEditorSession;
class TGridPage;
class TLevelsController;

class TFindReplaceController : public QObject {
    Q_OBJECT
public:
    // The dialog stands beside window, over grid's picture, and counts what
    // it finds in levels' panel; history are Undo and Redo, which work from it too.
    TFindReplaceController(TEditorSession &session, TAdventureDocument *document, TGridPage &grid,
                           TLevelsController &levels, QWidget &window, const QList<QAction *> &history);

    // Shows the dialog (built the first time) beside the window.
    void open();
    void close();
    TFindReplaceDialog *dialog() const { return m_dialog; }

    void find();
    void next() { step(1); }
    void previous() { step(-1); }
    void replaceAll();

    // Where the random Breakable variants of a replace start: the time of
    // day, as the pencil's.
    void setSeedSource(std::function<quint32()> seed) { m_seed = std::move(seed); }

    bool findShown() const { return m_active; }
    const TCellFindResult &found() const { return m_found; }

private:
    // The scope the dialog names, or a message and nothing.
    std::optional<TCellScope> askedScope();
    std::optional<int> countedLevels();
    void refuse(const QString &message);
    void step(int direction);
    void goTo(int index, bool wrapped);
    void clearFind();
    void showMarks();
    void searchedCellsMayHaveChanged(const QVector<int> &levels);
    void placeBesideTheGrid();
    void followHistory();

    TEditorSession &m_session;
    TAdventureDocument *m_document;
    TGridPage &m_grid;
    TLevelsController &m_levels;
    QWidget &m_window;
    QList<QAction *> m_history;
    QPointer<TFindReplaceDialog> m_dialog;
    std::function<quint32()> m_seed;

    bool m_active = false;
    TCellFindResult m_found;
    int m_current = -1; // the match the search stands on, -1 before Next or Previous
    // The grid of each level searched as the Find saw it (empty for the
    // others): the marks go once any of them changes.
    QVector<QByteArray> m_searchedGrids;
    // The step of the last Replace all and what the result line said of it.
    const QUndoCommand *m_replaceStep = nullptr;
    QString m_replacedText;
};
