// Saving and resuming progress in "Memots", and the save button's dispatch.
#pragma once

#include "commands/context.h"

#include <QString>

namespace commands {

QString progressFilePath(const Context& context);

// What a save did, for the window to follow up (a new grid is listed once written).
enum class Saved { Nothing, Progress, NewGrid };

// Enregistrer: saves the grid being solved, or the grid being created (into the file list's
// `directory` when a name must be asked again), or says there is nothing to save.
Saved save(Context& context, const QString& directory);
// Grille en cours: reopens the saved grid with the saved letters. True when it did.
bool resume(Context& context);

}  // namespace commands
