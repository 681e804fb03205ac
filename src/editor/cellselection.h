// SPDX-License-Identifier: MIT
#pragma once
// A rectangle of cells on the grid of the level on show, and what can be done
// with it: select with the Select tool, move by dragging or with Alt+arrows,
// cut, copy and paste through the clipboard, delete, flip and turn. The
// selection itself is view state: selecting changes no byte and pushes no
// step; each change of cells is one step.
#include "adventure.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>

class TAdventureDocument;
struct TCellBlock;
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

    // The Select tool's mouse, in grid cells (outside cells are clamped).
    void press(QPoint cell);
    void move(QPoint cell);
    void release(QPoint cell);
    // Esc: a drag stops where it is; otherwise the selection goes.
    void cancel();
    void clear();
    // The selection moves by offset cells, one step per call; the calls
    // made on the same selection merge into one step.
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

    // "selection 5 x 3, from column 4, row 2", or nothing.
    QString statusText() const;

signals:
    void areaChanged();
    // Something the status bar is to say (a refusal, a copy).
    void message(const QString &text);

private:
    enum class Mode { None, Selecting, Moving };
    void setArea(const QRect &area);
    // One step on the level on show: change answers the selection after it,
    // or nothing when it changed nothing.
    template <class Change>
    bool changeCells(const QString &name, quint64 mergeSerial, Change &&change);
    void showGrid();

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
};
