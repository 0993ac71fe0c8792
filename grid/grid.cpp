#include "grid/grid.h"

namespace grid {

namespace {
const QString kHorizontalCaption = QStringLiteral("Déplacement Horizontal");
const QString kVerticalCaption = QStringLiteral("Déplacement Vertical");

// One step along `direction` from `index`, while the index stays below the rule's bound.
std::optional<CellIndex> stepWithin(const Shape& shape, CellIndex index, Direction direction, CellIndex acrossBound,
                                    CellIndex downBound)
{
    if (direction == Direction::Horizontal && index < acrossBound)
        return index + 1;
    if (direction == Direction::Vertical && index < downBound)
        return index + shape.columns;
    return std::nullopt;
}

}  // namespace

QString captionOf(Direction direction)
{
    switch (direction) {
    case Direction::Horizontal: return kHorizontalCaption;
    case Direction::Vertical: return kVerticalCaption;
    case Direction::None: break;
    }
    return QString();
}

Direction nextDirection(Direction direction)
{
    switch (direction) {
    case Direction::Horizontal: return Direction::Vertical;
    case Direction::Vertical: return Direction::None;
    case Direction::None: break;
    }
    return Direction::Horizontal;
}

// The two rules use different bounds, one cell apart (195/181 after a key, 194/180 after the
// focus on 14 x 14): a black cell 194 keeps the focus in the horizontal mode, a black 180 in
// the vertical one.
std::optional<CellIndex> nextCellAfterKey(const Shape& shape, CellIndex index, Direction direction)
{
    return stepWithin(shape, index, direction, shape.cellCount() - 1, shape.cellCount() - shape.columns - 1);
}

std::optional<CellIndex> nextCellAfterFocus(const Shape& shape, CellIndex index, Direction direction)
{
    return stepWithin(shape, index, direction, shape.cellCount() - 2, shape.cellCount() - shape.columns - 2);
}

}  // namespace grid
