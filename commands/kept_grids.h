// « Reprendre chaque grille »: every grid's progress kept in the user's data directory as the
// solver types, and put back when the grid is opened again. "Memots" is left to its own use.
#pragma once

#include "commands/context.h"
#include "grid/file_error.h"

#include <QString>

#include <optional>

namespace commands {

// Where the progress of the grid file `gridPath` is kept: one file per grid, named after
// its full path.
QString keptGridPath(const QString& gridPath);

// Keeps the letters, marks, cursor and aids of the grid being solved, and `elapsedMs` spent
// on it. Nothing is shown on failure: a grid kept is a comfort that must never stop the typing.
grid::FileError keepGrid(const Context& context, qint64 elapsedMs);

// Puts the kept progress of the grid just opened back; returns the time kept with it.
// A kept file that is damaged or no longer fits the grid's black cells counts as no progress.
std::optional<qint64> takeUpKeptGrid(Context& context);

}  // namespace commands
