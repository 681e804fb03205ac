// SPDX-License-Identifier: MIT
#pragma once
// A rectangle of cells on the grid of the level on show, and what can be done
// with it: select with the Select tool, move by dragging or with Alt+arrows,
// cut, copy and paste through the clipboard, delete, flip and turn. The
// selection itself is view state: selecting changes no byte and pushes no
// step; each change of cells is one step, which keeps the selection it found
// and the one it left, for undo and redo to select again. Pasted with no
// selection, a block floats over the grid until it is placed or dropped.
#include "adventure.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class TAdventureDocument;
struct TCellBlock;
struct TStep;
class TGridImage;

class TCellSelection : public QObject {
    Q_OBJECT
public:
    TCellSelection(TAdventureDocument *document, TGridImage *grid, QObject *parent);
    ~TCellSelection() override;

    // The selected cells, QRect(col, row, width, height); null for none.
    QRect area() const { return m_area; }
    bool hasArea() const { return !m_area.isNull(); }
    bool dragging() const { return m_mode != Mode::None; }

    // Where a block pasted with no selection floats at first: the cell for
    // its top left.
    void setPasteCell(std::function<QPoint()> cell) { m_pasteCell = std::move(cell); }
    // The floating block, QRect(col, row, width, height); null for none.
    QRect floatingArea() const;
    bool floating() const { return m_floating != nullptr; }
    // Its top left goes to cell, or as near as keeps it whole on the grid.
    void moveFloating(QPoint cell);
    // One step, "Paste cells"; the block placed is the selection.
    void placeFloating();
    // Nothing changes.
    void dropFloating();

    // The Select tool's mouse, in grid cells (outside cells are clamped).
    void press(QPoint cell);
    void move(QPoint cell);
    void release(QPoint cell);
    // Esc: a drag stops where it is, a floating block goes; otherwise the
    // selection goes.
    void cancel();
    void clear();
    // The selection moves by offset cells, one step per call; the calls
    // made on the same selection one after the other merge into one step,
    // never with a drag's.
    void moveBy(QPoint offset);

    // The area as the keyboard stretches it: a new selection.
    void selectCells(const QRect &area);

    void cut();
    void copy();
    void paste();
    void deleteCells();
    void selectAll();
    void flip(Qt::Orientation axis);
    void flipHorizontally() { flip(Qt::Horizontal); }
    void flipVertically() { flip(Qt::Vertical); }
    void rotate();

    // "selection 5 x 3, from column 4, row 2", what a floating block does,
    // or nothing.
    QString statusText() const;

signals:
    // The selection or the floating block changed.
    void areaChanged();
    // Something the status bar is to say (a refusal, a copy).
    void message(const QString &text);

private:
    enum class Mode { None, Selecting, Moving };
    void setArea(const QRect &area);
    // One step on the level on show that found the selection before: change
    // answers the selection it leaves, or nothing when it refuses. Answers
    // that selection.
    template <class Change>
    std::optional<QRect> changeCells(const QString &name, int mergeField, const QRect &before, Change &&change);
    bool readClipboard(TCellBlock &block);
    // Answers the size of the block copied.
    QSize copyToClipboard();
    void pasteBlock(const TCellBlock &block, QPoint topLeft);
    void showFloating();
    // Undo and redo select again what the step found or left.
    void replaySelection(const TStep &step, bool undone);

    TAdventureDocument *m_document;
    TGridImage *m_grid;
    QRect m_area;
    Mode m_mode = Mode::None;
    QPoint m_anchor; // where a drag began
    bool m_pressedOutside = false;
    // A move drag starts from the level as it was at the press.
    std::unique_ptr<TLevel> m_moveBase;
    QRect m_moveArea;
    QPoint m_moveOffset;
    quint64 m_serial = 0; // steps made on one selection merge; a new selection starts anew
    // The last block copied here and its text, for pasting it here again.
    QByteArray m_copiedJson;
    std::unique_ptr<TCellBlock> m_copiedBlock;
    std::function<QPoint()> m_pasteCell;
    std::unique_ptr<TCellBlock> m_floating;
    QPoint m_floatingAt;
};
