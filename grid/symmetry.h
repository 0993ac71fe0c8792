// Where the symmetric cell of a black cell lies, for an author who wants a symmetric grid.
#pragma once

#include "grid/grid.h"

namespace grid {

enum class Symmetry { None, Central, Horizontal, Vertical };

// The cell matching `index` under `symmetry`: turned half a turn about the centre, mirrored
// about the middle row (Horizontal) or the middle column (Vertical); `index` itself for None.
// Precondition: shape.contains(index).
constexpr CellIndex mirrorOf(const Shape& shape, CellIndex index, Symmetry symmetry)
{
    const int row = shape.rowOf(index);
    const int column = shape.columnOf(index);
    switch (symmetry) {
    case Symmetry::Central:
        return shape.indexAt(shape.rows - 1 - row, shape.columns - 1 - column);
    case Symmetry::Horizontal:
        return shape.indexAt(shape.rows - 1 - row, column);
    case Symmetry::Vertical:
        return shape.indexAt(row, shape.columns - 1 - column);
    case Symmetry::None:
        break;
    }
    return index;
}

}  // namespace grid
