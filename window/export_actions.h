// The print and export commands as the window runs them: the printed page and
// the files the commands are given to write. They read the grid from what the caller passes,
// never from the widgets.
#pragma once

#include "commands/export_grid.h"

#include <QString>

class QPrinter;
class QWidget;

using ExportSource = commands::ExportSource;

// Prints through commands::printGrid on A4. `printer` keeps the user's printer settings from
// one print to the next; when null, a new one is used.
void printGrid(QWidget* parent, const ExportSource& source, QPrinter* printer = nullptr);
// Writes the PDF and the ipuz file through commands::exportPdf and commands::exportIpuz.
void exportPdf(QWidget* parent, const ExportSource& source);
void exportIpuz(QWidget* parent, const ExportSource& source);
