// The definitions of a row or column and the words they stand for, for print and export.
#pragma once

#include "grid/grid.h"
#include "grid/puzzle.h"
#include "grid/slot.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace grid {

// Row `row`'s (0..13) or column `column`'s (0..13) definitions in `puzzle`.
QStringList rowDefinitions(const grid::Puzzle& puzzle, int row);
QStringList columnDefinitions(const grid::Puzzle& puzzle, int column);

// The slots along row `row` or down column `column` of `shape`, the puzzle's, without definitions.
QList<grid::Slot> rowWords(const grid::Puzzle& puzzle, int row, const grid::Shape& shape = grid::kStandardShape);
QList<grid::Slot> columnWords(const grid::Puzzle& puzzle, int column, const grid::Shape& shape = grid::kStandardShape);

// The number each white cell that starts a word carries, counted row by row as crossword
// readers do; 0 elsewhere. One entry a cell of `shape`.
QList<int> wordNumbers(const grid::Puzzle& puzzle, const grid::Shape& shape = grid::kStandardShape);

}  // namespace grid
