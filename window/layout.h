// The designed layout of the main window: each control's kind, rectangle (twips, relative
// to its parent's) and font, in one table. The only home of the window's geometry.
#pragma once

#include "grid/grid.h"

#include <QRect>
#include <QString>

class QWidget;

namespace layout {

enum class Kind { Label, List, TextBox, Button, Picture, Outline, Panel, Frame, DirectoryList, DriveList };

struct Font
{
    const char* family = nullptr;  // nullptr: the control keeps the toolkit's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct Control
{
    const char* name;  // the objectName
    Kind kind;
    QRect twips;
    Font font;
    bool sizedToContents = false;  // centred on the rectangle's middle, at its top
};

// The table entry for `name`; nullptr when there is none.
const Control* find(const QString& name);
// Gives `widget` the rectangle and font of its objectName's entry. Precondition: the entry exists.
void apply(QWidget* widget);

// While a grid is created the stage grows a column on its right for the author's desk, so
// that the chooser stays reachable beside it.
constexpr int kDeskColumn = 3000;

// The grid area and its cells: cells lie on a 240-twip pitch, drawn 225 wide with the
// panel's blue between them (the grid lines), centred in the 3495-twip panel.
constexpr int kCellPitch = 240;
constexpr int kCellSize = 225;
constexpr int kGridMargin = 67;
constexpr int kGridSide = 3495;
QRect cellRect(grid::CellIndex index);
// Places cell `index` of a grid panel with the cells' font.
void placeCell(QWidget* cell, grid::CellIndex index);
// Places row label `row` (0..13) left of the grid, centred on its row of cells.
void placeRowLabel(QWidget* label, int row);

// Column centres of the letters over the grid, as fractions of its width.
double firstColumnCentre();
double columnPitch();

}  // namespace layout
