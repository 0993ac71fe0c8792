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

}  // namespace grid
