#include "grid/grid.h"

namespace grid {

namespace {
const QString kHorizontalCaption = QStringLiteral("Déplacement Horizontal");
const QString kVerticalCaption = QStringLiteral("Déplacement Vertical");

// One step along `direction` from `index`, while the index stays below the rule's bound.
std::optional<CellIndex> stepWithin(CellIndex index, Direction direction, CellIndex acrossBound, CellIndex downBound)
{
    if (direction == Direction::Horizontal && index < acrossBound)
        return index + 1;
    if (direction == Direction::Vertical && index < downBound)
        return index + kColumns;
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

// The two rules use different bounds (195/181 after a key, 194/180 after the focus):
// a black cell 194 keeps the focus in the horizontal mode, a black 180 in the vertical one.
std::optional<CellIndex> nextCellAfterKey(CellIndex index, Direction direction)
{
    return stepWithin(index, direction, 195, 181);
}

std::optional<CellIndex> nextCellAfterFocus(CellIndex index, Direction direction)
{
    return stepWithin(index, direction, 194, 180);
}

}  // namespace grid
