// The grid as an ipuz crossword (JSON), for other crossword programs: ipuzFormat()'s bytes.
#pragma once

#include "grid/puzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grid {

// An ipuz 2 crossword of `shape` (the files' 14 x 14 unless told): blocks, numbered cells, the
// solution, the solver's `letters` (one text a cell) as "saved" when any is filled in, the level line as difficulty and
// notes, and the definitions as clues. A row or column whose definitions match its words one
// to one gets one clue per word; any other gets one clue for the whole line, under the number
// of its first word. UTF-8.
QByteArray ipuzBytes(const grid::Puzzle& puzzle, const QStringList& letters, const QString& title,
                     const grid::Shape& shape = grid::kStandardShape);

}  // namespace grid
