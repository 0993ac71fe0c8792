// A slot: a run of two white cells or more along a row or down a column, and its definition.
#pragma once

#include "grid/grid.h"

#include <QString>

#include <functional>
#include <vector>

namespace grid {

struct Slot
{
    Direction direction = Direction::Horizontal;  // Horizontal or Vertical, never None
    std::vector<CellIndex> cells;                 // reading order, two or more
    QString definition;                           // empty while no definition goes with it

    CellIndex first() const { return cells.front(); }
    int length() const { return int(cells.size()); }
    // The position of `cell` in the slot, or -1.
    int positionOf(CellIndex cell) const;
    // The same run of cells; the definition does not count.
    bool operator==(const Slot& other) const { return direction == other.direction && cells == other.cells; }
};

// The cells of row `line` (Horizontal, None) or column `line` (Vertical) in reading order;
// none when the grid has no such line.
std::vector<CellIndex> cellsAlong(const Shape& shape, Direction direction, int line);

// The slots of row `line` (Horizontal) or column `line` (Vertical) of `shape`, in reading order;
// `isBlack` says which cells stop a run.
std::vector<Slot> slotsAlong(const Shape& shape, Direction direction, int line,
                             const std::function<bool(CellIndex)>& isBlack);

// The way the words under the cursor run in movement mode `direction`: None reads along the row.
constexpr Direction slotDirection(Direction direction)
{
    return direction == Direction::Vertical ? Direction::Vertical : Direction::Horizontal;
}

}  // namespace grid
