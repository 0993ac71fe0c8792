// Where the symmetric cell of a black cell lies, for an author who wants a symmetric grid.
#pragma once

#include "grid/grid.h"

namespace grid {

enum class Symmetry { None, Central, Horizontal, Vertical };

// The cell matching `index` under `symmetry`: turned half a turn about the centre, mirrored
// about the middle row (Horizontal) or the middle column (Vertical); `index` itself for None.
// Precondition: index in 0..kCellCount - 1.
constexpr CellIndex mirrorOf(CellIndex index, Symmetry symmetry)
{
    const int row = rowOf(index);
    const int column = columnOf(index);
    switch (symmetry) {
    case Symmetry::Central:
        return indexAt(kRows - 1 - row, kColumns - 1 - column);
    case Symmetry::Horizontal:
        return indexAt(kRows - 1 - row, column);
    case Symmetry::Vertical:
        return indexAt(row, kColumns - 1 - column);
    case Symmetry::None:
        break;
    }
    return index;
}

}  // namespace grid
