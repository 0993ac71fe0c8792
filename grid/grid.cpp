#include "grid/grid.h"

namespace grid {

namespace {
const QString kHorizontalCaption = QStringLiteral("Déplacement Horizontal");
const QString kVerticalCaption = QStringLiteral("Déplacement Vertical");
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
    if (direction == Direction::Horizontal && index < 195)
        return index + 1;
    if (direction == Direction::Vertical && index < 181)
        return index + kColumns;
    return std::nullopt;
}

std::optional<CellIndex> nextCellAfterFocus(CellIndex index, Direction direction)
{
    if (direction == Direction::Horizontal && index < 194)
        return index + 1;
    if (direction == Direction::Vertical && index < 180)
        return index + kColumns;
    return std::nullopt;
}

}  // namespace grid
