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

std::vector<Slot> slotsAlong(Direction direction, int line, const std::function<bool(CellIndex)>& isBlack)
{
    static_assert(kRows == kColumns, "rows and columns share one walk");
    const bool across = slotDirection(direction) == Direction::Horizontal;
    std::vector<Slot> runs;
    Slot run{slotDirection(direction), {}, {}};
    for (int offset = 0; offset <= kColumns; ++offset) {
        const CellIndex cell = across ? indexAt(line, offset) : indexAt(offset, line);
        if (offset < kColumns && !isBlack(cell)) {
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
