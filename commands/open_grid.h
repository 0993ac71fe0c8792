// Choosing and opening a grid: AffGrille, load grid file, open for solving, FocDeb, Videcordo.
#pragma once

#include "commands/context.h"

#include <QString>

namespace commands {

// AffGrille: shows the solving grid, empty, and leaves creation mode.
void showEmptyGrid(Context& context);
// "G.complète": reads the grid being solved with its answers into the solving grid, the
// lists and the level line. On failure shows ErreurCd5 and keeps what was read.
bool loadGridFile(Context& context);
// "Nouvelle Grille ": loads the grid, hides its answers (black cells keep "$") and makes
// the first white cell current.
void openForSolving(Context& context);
// Videcordo: hides the solving grid and its row and column labels.
void hideGrid(Context& context);
// A double-click (or Enter) on `fileName` of the file list showing `directory`.
void openFromList(Context& context, const QString& directory, const QString& fileName);
// The answer spot: shows every answer when cell 195 or 194 holds "$".
void revealAnswers(Context& context);
// A click on the cover: hides it and says how to choose a grid.
void hideCover(Context& context);

}  // namespace commands
