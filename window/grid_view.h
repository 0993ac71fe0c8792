// A grid on screen: 196 cells inside a panel that show a board and report their events to it.
#pragma once

#include "grid/grid.h"

#include <QObject>
#include <array>

class GridCell;
class QWidget;
namespace session { class CellBoard; }

class GridView : public QObject
{
    Q_OBJECT
public:
    // Creates the cells, named `namePrefix` + index ("cos_0" ...), inside `panel`.
    GridView(session::CellBoard& board, QWidget* panel, const QString& namePrefix);

    GridCell* cell(grid::CellIndex index) const { return m_cells.at(std::size_t(index)); }

private:
    void showCell(grid::CellIndex index);

    session::CellBoard& m_board;
    std::array<GridCell*, grid::kCellCount> m_cells{};
};
