// The slots of a draft grid: runs of two white cells or more, across and down, and their patterns.
#pragma once

#include "grid/grid.h"
#include "grid/grid_value.h"
#include "grid/slot.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace authoring {

// A draft is the creation grid as a grid value: its shape, its black cells and the text typed
// in each other cell (a letter, or empty). A text that is no letter stays in the way of every word.
using Draft = grid::Grid;

// One direction and one slot type for the whole program; a slot here has no definition.
using grid::Direction;
using grid::Slot;

// A cell as the word engine sees it: 'A' to 'Z', kOpenCell ('.') when empty, '#' when black,
// '?' for a text that is neither ("7", "AB").
char cellCode(const QString& text);
// A cell outside the draft's shape counts as empty.
char cellCode(const Draft& draft, grid::CellIndex cell);
// A cell's text as the board holds it: "$" for a black cell, else what is typed in it; empty
// outside the draft's shape.
QString cellText(const Draft& draft, grid::CellIndex cell);

// The run of white cells through `cell` in `direction`; nothing when the cell is black or the
// run has a single cell (a lone letter is no word), or is outside the draft.
std::optional<Slot> slotThrough(const Draft& draft, grid::CellIndex cell, Direction direction);

struct SlotsThrough
{
    std::optional<Slot> horizontal;
    std::optional<Slot> vertical;
};
SlotsThrough slotsThrough(const Draft& draft, grid::CellIndex cell);

// Every slot: the rows from the top, left to right, then the columns from the left.
std::vector<Slot> slotsOf(const Draft& draft);

// The slot's known letters, kOpenCell where it has none yet: "MA.S.", as Lexicon::matching takes.
std::string patternOf(const Draft& draft, const Slot& slot);

// "ligne 3, de B à F" or "colonne B, de 1 à 6": the cells the slot spans, as the desk and the
// check name a word.
QString slotName(const Slot& slot, const grid::Shape& shape);
// A cell as the desk and the check name it: "ligne 3, colonne B".
QString cellName(grid::CellIndex index, const grid::Shape& shape);

}  // namespace authoring
