// The names a screen reader says for the window's controls.
#pragma once

#include "grid/grid.h"

#include <QString>

class QWidget;

namespace accessible {

// Names the lists, panels, pictures and buttons of the main window `window`, found by their
// objectNames; a button by its caption without its padding, a picture by its button's.
void nameControls(QWidget* window);
// A cell by its place (0..195) and state: "Ligne 3, colonne B, lettre E".
QString cellName(grid::CellIndex index, const QString& text, bool black);
// The direction button, by the mode its caption shows.
QString directionName(grid::Direction direction);

}  // namespace accessible
