// Saving and resuming progress in "Memots", and the save button's dispatch.
#pragma once

#include <QString>

class MainWindow;

namespace commands {

QString progressFilePath(const MainWindow& window);
// Enregistrer: saves the grid being solved, or the grid being created, or says there is none.
void save(MainWindow& window);
// Grille en cours: reopens the saved grid with the saved letters.
void resume(MainWindow& window);

}  // namespace commands
