// Creating a grid: the name question and saving the new grid file.
#pragma once

#include "commands/context.h"
#include "grid/file_error.h"

#include <QString>

namespace commands {

// Why a name typed for a new grid cannot be used.
enum class NameProblem { None, Invalid, Exists };
// The path of the new grid `answer` names in `directory` (".grd" added when missing), and
// whether it can be used.
struct TargetName
{
    QString path;
    NameProblem problem = NameProblem::None;
};
TargetName targetNameFor(const QString& directory, const QString& answer);

// Créer: shows the creation grid and the editor and asks for the new file's name, which
// goes into `directory` (the file list's).
void startCreating(Context& context, const QString& directory);

struct NewGridSaved
{
    grid::FileError error = grid::FileError::None;
    bool written = false;
    QString path;
};
// The creation branch of Enregistrer; the caller reports a failure.
NewGridSaved saveNewGrid(Context& context, const QString& directory);

}  // namespace commands
