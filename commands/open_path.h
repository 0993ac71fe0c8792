// Opening the grid at a path named from outside the file list: the command line, the file manager.
#pragma once

#include "commands/context.h"

#include <QString>

namespace commands {

// Opens the grid file (".grd") or ipuz file (".ipuz") at `path` for solving, as a double-click
// in the file list does; an ipuz file's saved letters come back too. A missing or unreadable
// file, a grid file that is not whole, or an ipuz file this program cannot show gives its
// message and changes nothing. True when the grid is open.
bool openGridAt(Context& context, const QString& path);

}  // namespace commands
