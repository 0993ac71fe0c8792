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

// The slots along row `row` (0..13) or down column `column` (0..13), without definitions.
QList<grid::Slot> rowWords(const grid::Puzzle& puzzle, int row);
QList<grid::Slot> columnWords(const grid::Puzzle& puzzle, int column);

// The number each white cell that starts a word carries, counted row by row as crossword
// readers do; 0 elsewhere. 196 entries.
QList<int> wordNumbers(const grid::Puzzle& puzzle);

}  // namespace grid
