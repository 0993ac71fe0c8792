/*
 * Lists the cells of a row or column in order and splits them at black cells into words.
 */
#include "grid/slot.h"

namespace grid {

int Slot::positionOf(CellIndex cell) const
{
    for (int p = 0; p < length(); ++p) {
        if (cells[std::size_t(p)] == cell)
            return p;
    }
    return -1;
}

std::vector<CellIndex> cellsAlong(const Shape& shape, Direction direction, int line)
{
    const bool across = slotDirection(direction) == Direction::Horizontal;
    const int lines = across ? shape.rows : shape.columns;
    const int length = across ? shape.columns : shape.rows;
    std::vector<CellIndex> cells;
    // A line outside the shape gives no cells, and so no slots, rather than an error.
    if (line < 0 || line >= lines)
        return cells;
    cells.reserve(std::size_t(length));
    for (int offset = 0; offset < length; ++offset)
        cells.push_back(across ? shape.indexAt(line, offset) : shape.indexAt(offset, line));
    return cells;
}

std::vector<Slot> slotsAlong(const Shape& shape, Direction direction, int line,
                             const std::function<bool(CellIndex)>& isBlack)
{
    std::vector<Slot> runs;
    Slot run{slotDirection(direction), {}, {}};
    const auto endRun = [&] {
        // A lone white cell is no word: white, white, black, white gives one slot of two cells.
        if (run.cells.size() >= 2)
            runs.push_back(run);
        run.cells.clear();
    };
    for (const CellIndex cell : cellsAlong(shape, direction, line)) {
        if (isBlack(cell))
            endRun();
        else
            run.cells.push_back(cell);
    }
    // No black cell closes a run that reaches the edge, so the last one is ended here.
    endRun();
    return runs;
}

}  // namespace grid
