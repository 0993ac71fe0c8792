// Choosing and opening a grid: AffGrille, load grid file, open for solving, FocDeb, Videcordo.
#pragma once

#include <QString>

class MainWindow;

namespace commands {

// AffGrille: shows the solving grid, empty, and leaves creation mode.
void affGrille(MainWindow& window);
// Command5: reads the grid named by Label1 with its answers into the solving grid, the lists
// and the level line. On failure shows ErreurCd5 and keeps what was read. True on success.
bool loadGridFile(MainWindow& window);
// Command2: loads the grid, hides its answers (black cells keep "$"), makes cell 0 current.
void openForSolving(MainWindow& window);
// FocDeb: the first white cell in reading order takes the focus and turns green, and the
// lists scroll to its definitions. Nothing happens in a grid without a white cell.
void focDeb(MainWindow& window);
// Videcordo: hides the solving grid and its row and column labels.
void videcordo(MainWindow& window);
// A double-click (or Enter) on `fileName` in the file list: opens it for solving.
void openFromList(MainWindow& window, const QString& fileName);

}  // namespace commands
