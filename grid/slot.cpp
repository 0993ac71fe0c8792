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

std::vector<Slot> slotsAlong(const Shape& shape, Direction direction, int line,
                             const std::function<bool(CellIndex)>& isBlack)
{
    const bool across = slotDirection(direction) == Direction::Horizontal;
    const int length = across ? shape.columns : shape.rows;
    std::vector<Slot> runs;
    Slot run{slotDirection(direction), {}, {}};
    for (int offset = 0; offset <= length; ++offset) {
        const CellIndex cell = across ? shape.indexAt(line, offset) : shape.indexAt(offset, line);
        if (offset < length && !isBlack(cell)) {
            run.cells.push_back(cell);
            continue;
        }
        if (run.cells.size() >= 2)
            runs.push_back(run);
        run.cells.clear();
    }
    return runs;
}

}  // namespace grid
