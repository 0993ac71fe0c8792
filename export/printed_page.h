// The printed grid, drawn once for a printer and for a PDF: the grid page, then the solution.
#pragma once

#include "grid/file_error.h"
#include "grid/puzzle.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace exporting {

struct PageOptions
{
    bool withLetters = false;   // the solver's letters in the grid, to finish it on paper
    bool withSolution = false;  // the answers on a page of their own, after the grid
};

// What is printed: the puzzle, the solver's letters (one text a cell, or none), the grid's
// file name, which heads the page, and the grid's rows and columns.
struct PrintedGrid
{
    grid::Puzzle puzzle;
    QStringList letters;
    QString fileName;
    grid::Shape shape = grid::kStandardShape;
};

// A4 portrait with the page's margins.
void setUpPage(QPagedPaintDevice& device);

// Where cell `index` of `shape` stands on the grid pages, in millimetres from the top-left
// corner of the printable area, whose width is `contentWidthMm` (the grid is centred in it).
QRectF cellRectMm(grid::CellIndex index, double contentWidthMm, const grid::Shape& shape = grid::kStandardShape);

// Paints the pages of `printed` onto `device`, which `painter` is active on: the grid with
// its labels, the level line, the file name and the definitions below it (more pages only
// when the definitions outgrow the first one at the smallest font), then the solution.
// Every text is drawn as text, so that it stays selectable in a PDF.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const PrintedGrid& printed, PageOptions options);

// The pages as a PDF document.
QByteArray pdfBytes(const PrintedGrid& printed, PageOptions options);
// Writes the PDF to `path` as a whole or not at all.
grid::FileError savePdf(const QString& path, const PrintedGrid& printed, PageOptions options);
// Prints on `printer` as set up by the user; false when the printer would not start.
bool printPages(QPrinter& printer, const PrintedGrid& printed, PageOptions options);

}  // namespace exporting
