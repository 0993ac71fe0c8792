/*
 * Creates one cell widget per grid index and keeps each in step with the board. Changes arrive
 * through the board's signals, and showCell() reads the cell's whole state afresh. The board is
 * held by reference and must outlive the view.
 */
#include "window/grid_view.h"

#include "session/cell_board.h"
#include "window/cell.h"
#include "window/layout.h"

GridView::GridView(session::CellBoard& board, QWidget* panel, const QString& namePrefix)
    : QObject(panel), m_board(board)
{
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i) {
        auto* cell = new GridCell(i, board, panel);
        cell->setObjectName(namePrefix + QString::number(i));
        layout::placeCell(cell, i);
        // Stored before showCell(), which finds the widget through m_cells and would meet a null
        // pointer.
        m_cells.at(std::size_t(i)) = cell;
        showCell(i);
    }
    connect(&board, &session::CellBoard::cellChanged, this, &GridView::showCell);
    connect(&board, &session::CellBoard::focusRequested, this,
            [this](int index) { cell(index)->takeFocusQuietly(); });
}

void GridView::showCell(grid::CellIndex index)
{
    cell(index)->showText(m_board.text(index));
    cell(index)->showColours(m_board.background(index), m_board.isWrong(index), m_board.isRevealed(index),
                             m_board.isTinted(index));
}
