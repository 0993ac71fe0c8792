// Where the program finds its grids, help file and word list, and where it keeps "Memots".
#pragma once

#include <QString>

namespace grid {

// Where this build keeps the progress file: beside the grids (a build tree, or a copy the user
// owns), or in the user's own data directory (a system install, which the user cannot write).
enum class ProgressPlace { ProgramDirectory, UserDataDirectory };

// The place this build was made for (the build option CRUCIVERBE_SYSTEM_INSTALL).
ProgressPlace builtProgressPlace();

// The program's directory for an executable in `executableDirectory`: the installed data
// directory (share/cruciverbe beside bin/) when there is one, else that directory itself
// (a build tree, a portable copy, which keep their grids beside the executable).
QString programDirectoryFor(const QString& executableDirectory);

// programDirectoryFor() the running executable's directory. Precondition: a QCoreApplication.
QString programDirectory();

// The application's name, which QStandardPaths::AppDataLocation follows: main() sets it, and
// so does any test that looks for the user's progress file.
void setApplicationNames();

// Where "Memots" is written and read. In the user's data directory, that directory is made
// when missing; if it cannot be, the save reports the failure like any other.
QString progressFileLocation(const QString& programDirectory, ProgressPlace place = builtProgressPlace());

// Where the directory list starts and new grids go. Beside the program in a portable build;
// in a system install, the user's data directory (where "Memots" is), made when missing and
// given a copy of each grid of `programDirectory` it lacks (a user's own file stays as it is).
// The program directory when that directory cannot be made.
QString gridDirectory(const QString& programDirectory, ProgressPlace place = builtProgressPlace());

}  // namespace grid
