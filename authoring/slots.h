// The slots of a draft grid: runs of two white cells or more, across and down, and their patterns.
#pragma once

#include "grid/grid.h"
#include "grid/slot.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace authoring {

// A draft is the creation grid's cell texts, one a cell of its shape (196 on the standard
// grid): a letter, "$" for a black cell, or empty. A missing text counts as empty; a text that
// is no letter stays in the way of every word.
using Draft = QStringList;

// One direction and one slot type for the whole program; a slot here has no definition.
using grid::Direction;
using grid::Slot;

// A cell as the word engine sees it: 'A' to 'Z', kOpenCell ('.') when empty, '#' when black,
// '?' for a text that is neither ("7", "AB").
char cellCode(const QString& text);
inline char cellCode(const Draft& draft, grid::CellIndex cell) { return cellCode(draft.value(cell)); }

// The run of white cells through `cell` in `direction`; nothing when the cell is black or the
// run has a single cell (a lone letter is no word), or is outside `shape`.
std::optional<Slot> slotThrough(const Draft& draft, grid::CellIndex cell, Direction direction,
                                const grid::Shape& shape = grid::kStandardShape);

struct SlotsThrough
{
    std::optional<Slot> horizontal;
    std::optional<Slot> vertical;
};
SlotsThrough slotsThrough(const Draft& draft, grid::CellIndex cell, const grid::Shape& shape = grid::kStandardShape);

// Every slot: the rows from the top, left to right, then the columns from the left.
std::vector<Slot> slotsOf(const Draft& draft, const grid::Shape& shape = grid::kStandardShape);

// The slot's known letters, kOpenCell where it has none yet: "MA.S.", as Lexicon::matching takes.
std::string patternOf(const Draft& draft, const Slot& slot);

// "ligne 3, de B à F" or "colonne B, de 1 à 6": the cells the slot spans, as the desk and the
// check name a word.
QString slotName(const Slot& slot, const grid::Shape& shape = grid::kStandardShape);
// A cell as the desk and the check name it: "ligne 3, colonne B".
QString cellName(grid::CellIndex index, const grid::Shape& shape = grid::kStandardShape);

}  // namespace authoring
