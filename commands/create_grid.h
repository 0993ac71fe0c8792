// Creating a grid: the definitions template, the name question and saving the new grid file.
#pragma once

#include "grid/file_error.h"

#include <QString>

class MainWindow;

namespace commands {

// The definitions editor's starting text: 30 lines, each ending with CR LF.
QString definitionsTemplate();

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

// Créer: shows the creation grid and the editor and asks for the new file's name.
void startCreating(MainWindow& window);
// The creation branch of Enregistrer; the caller reports a failure.
grid::FileError saveNewGrid(MainWindow& window);

}  // namespace commands
