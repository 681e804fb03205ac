// SPDX-License-Identifier: MIT
#pragma once
// Drawing on the grid: the registered tools behind their buttons and keys,
// each fed as its kind asks, the mouse and the keyboard's cell cursor on the grid, the
// picker, the item keys, Esc, and the outline and status line that show what
// the pointer or the cursor is over.
#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;
class TAdventureDocument;
class TCellSelection;
class TGridImage;
class TGridTool;
class TRadioGroup;
class TToolRegistry;

class TEditorSession;

class TToolController : public QObject {
    Q_OBJECT
public:
    // tools: the tools behind the buttons. Keys and Esc act in window;
    // session says whether the grid is on show.
    TToolController(TEditorSession &session, QWidget *window, TAdventureDocument *document, TGridImage *grid,
                    TRadioGroup *items, QLabel *status, QTabWidget *tabs, TToolRegistry &tools);
    ~TToolController() override;

    void mouseDown(Qt::MouseButtons buttons, const QPoint &position);
    void mouseMove(Qt::MouseButtons buttons, const QPoint &position);
    void mouseUp(Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers);
    // The keys held at the last press or move on the grid.
    void setPointerModifiers(Qt::KeyboardModifiers modifiers) { m_pointerModifiers = modifiers; }
    // The tool keys act only while the grid's tab is shown.
    void enableKeys();
    // The drawing tool chosen; none while Select is.
    TGridTool *currentTool() const;
    TCellSelection *selection() const { return m_selection; }
    // Whether the pointer, with these buttons held, moves something: a
    // drag of a tool or of the Select tool, or a floating block.
    bool followsPointer(Qt::MouseButtons buttons) const;

signals:
    // For the status bar.
    void message(const QString &text);
    void selectionChanged(bool selected);

private:
    enum class ToolEvent { Press, Move, Release };
    void useTool(ToolEvent event, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void pickItemAt(const QPoint &position);
    void showPointer(const QPoint &position);
    void hidePointer();
    void cancelDrag();
    void buildKeys();
    bool selecting() const;
    bool gridShown() const;
    // The selection's words, or the pointer's, on the status line; nothing
    // while the grid's tab is not shown.
    void showSelectionStatus();
    // Esc ends a drag, or else lets the selection go.
    void escape();
    void enableEscape();
    void gridKey(int key, Qt::KeyboardModifiers modifiers);
    // The keyboard on the grid: the cell cursor moved; Space or Enter.
    void cursorMoved(QPoint cell, Qt::KeyboardModifiers modifiers);
    void useKey(bool down, bool enter, Qt::KeyboardModifiers modifiers);

    QWidget *m_window;
    TAdventureDocument *m_document;
    TGridImage *m_grid;
    TRadioGroup *m_items;
    QLabel *m_status;
    QTabWidget *m_tabs;
    TEditorSession &m_session;
    TToolRegistry &m_tools;
    TCellSelection *m_selection = nullptr;
    QAction *m_cancelDrag = nullptr;
    QList<QAction *> m_toolKeys;
    quint64 m_strokeSerial = 0;
    Qt::KeyboardModifiers m_pointerModifiers;
    QPoint m_pointer{-1, -1}; // the picture position last seen, or (-1, -1) when away
    bool m_spaceHeld = false; // Space held down with a stroke tool: a drag
    bool m_placingPress = false; // the mouse button pressed to place a floating block is held
    bool m_mouseStroke = false; // a stroke tool painting while the left button is held
    bool m_keySelecting = false; // Shift held while the cursor moves
    QPoint m_keyAnchor{1, 1};
    QPoint m_lastCursor{1, 1};
};
