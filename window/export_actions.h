// The print and export commands: their dialogs, then the printed page or the file, and a box
// when it fails. They read the grid from what the caller passes, never from the widgets.
#pragma once

#include "grid/puzzle.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// The grid to print or export.
struct ExportSource
{
    grid::Puzzle puzzle;
    QStringList letters;  // the solver's 196 letters ("" where none is typed)
    QString fileName;     // the grid file's name, "Grille01.grd": heads the page, names the export
    QString directory;    // the grid file's directory: the exports are proposed there
};

// Asks what to print (the solver's letters, the solution), then shows the print dialog and
// prints on A4. `printer` keeps the user's printer settings from one print to the next; when
// null, a new one is used.
void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer = nullptr);
// Asks the same two questions, then a file name (the grid's name with ".pdf", beside it),
// and writes the PDF.
void exportPdf(QWidget* parent, const ExportSource& source);
// Asks a file name (the grid's name with ".ipuz", beside it) and writes the ipuz file.
void exportIpuz(QWidget* parent, const ExportSource& source);
