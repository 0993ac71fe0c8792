// The crossword formats the program knows, and the one a file's name asks for.
#pragma once

#include "grid/grid_file.h"
#include "grid/puzzle.h"
#include "grid/puzzle_format.h"

#include <QString>

namespace grid {

// "*.grd": 196 answers, the row and column lines, the level line (grid_file_format.cpp).
const PuzzleFormat& gridFileFormat();
// "*.ipuz", crosswords of 14 x 14, read whole or not at all (ipuz_format.cpp).
const PuzzleFormat& ipuzFormat();

// The format whose extension ends `path`; the grid file for a name no format claims.
const PuzzleFormat& puzzleFormatFor(const QString& path);

// The whole puzzle at `path`, in its format.
PuzzleRead readPuzzleAt(const QString& path);
// The 196 answers of the crossword at `path`, as readGridFile(path, 196) gives them.
FieldsRead readAnswersAt(const QString& path);

}  // namespace grid
