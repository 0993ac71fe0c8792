// The definitions of a row or column line and the words they stand for, for print and export.
#pragma once

#include "grid/grid.h"
#include "grid/puzzle.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exporting {

// The definitions a line holds, in order, without its tag and without empty pieces:
// "H3... Roi d'Italie... Auteur de Fables" with tag "H3" gives {"Roi d'Italie",
// "Auteur de Fables"}. A line that does not begin with `tag` keeps its first piece.
QStringList definitionsOf(const QString& line, const QString& tag);
// Row `row`'s (0..13) or column `column`'s (0..13) definitions in `puzzle`.
QStringList rowDefinitions(const grid::Puzzle& puzzle, int row);
QStringList columnDefinitions(const grid::Puzzle& puzzle, int column);

// A word: a run of two or more white cells along a row or down a column.
struct Word
{
    grid::CellIndex first = 0;
    int length = 0;
    bool down = false;
    // Its cells, from the first one.
    QList<grid::CellIndex> cells() const;
};

QList<Word> rowWords(const grid::Puzzle& puzzle, int row);
QList<Word> columnWords(const grid::Puzzle& puzzle, int column);

// The number each white cell that starts a word carries, counted row by row as crossword
// readers do; 0 elsewhere. 196 entries.
QList<int> wordNumbers(const grid::Puzzle& puzzle);

}  // namespace exporting
