// Print and export of the grid being solved: what is offered, where the file is proposed, and
// what the user is told when it fails. The printing and the file writing are given by the
// caller, for the page and the formats are drawn below the commands' reach.
#pragma once

#include "commands/user.h"
#include "grid/file_error.h"
#include "grid/puzzle.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace session { class SolvingSession; }

namespace commands {

// The grid to print or export.
struct ExportSource
{
    grid::Puzzle puzzle;
    QStringList letters;  // the solver's 196 letters ("" where none is typed)
    QString fileName;     // the grid file's name, "Grille01.grd": heads the page, names the export
    QString directory;    // the grid file's directory: the exports are proposed there
};

// The grid `solving` shows, with the solver's own letters.
ExportSource exportSource(const session::SolvingSession& solving);

// Writes the export at `path`; the page choice is empty for a format without pages.
using WriteExport = std::function<grid::FileError(const QString& path, const ExportSource&, const PageChoice&)>;

// The print: the printer is chosen (false when the user cancels), then the pages are printed
// (false when printing could not start).
struct Printing
{
    std::function<bool(const ExportSource&)> choosePrinter;
    std::function<bool(const ExportSource&, const PageChoice&)> print;
};

// Asks what to print (the solver's letters, the solution), then the printer, and prints.
void printGrid(User& user, const ExportSource& source, const Printing& printing);
// Asks the same two questions, then a file name (the grid's name with ".pdf", beside it),
// and writes the PDF.
void exportPdf(User& user, const ExportSource& source, const WriteExport& write);
// Asks a file name (the grid's name with ".ipuz", beside it) and writes the ipuz file.
void exportIpuz(User& user, const ExportSource& source, const WriteExport& write);

}  // namespace commands
