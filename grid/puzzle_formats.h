// A crossword read whatever its format: an ipuz file by its name, a grid file otherwise.
#pragma once

#include "grid/grid_file.h"
#include "grid/puzzle.h"

#include <QString>

namespace grid {

// The whole puzzle at `path`. An ipuz file is read whole or not at all: on failure its
// puzzle is empty and the error is IoError unless the file itself could not be read.
PuzzleRead readPuzzleAt(const QString& path);
// The 196 answers of the crossword at `path`, as readGridFile(path, 196) gives them.
FieldsRead readAnswersAt(const QString& path);

}  // namespace grid
