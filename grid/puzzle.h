// One crossword as a grid file holds it: 196 answers, the row and column lines, the level line.
#pragma once

#include "grid/file_error.h"
#include "grid/grid.h"

#include <QString>
#include <QStringList>

namespace grid {

constexpr int kAcrossCount = 15;  // 14 row definitions, then the separator line
constexpr int kDownCount = 14;
constexpr int kGridFieldCount = kCellCount + kAcrossCount + kDownCount + 1;  // 226

// The separator line that ends the row definitions: 73 full stops.
QString separatorLine();
// "H1" .. "H14": the tag a row line begins with (row 0..13).
QString rowTag(int row);
// "A" .. "N": the tag a column line begins with (column 0..13).
QString columnTag(int column);
// The 30 lines of a grid's definitions before any is written: the row tags ("H1..."), the
// separator line, the column tags ("A...") and `level`.
QStringList taggedLines(const QString& level);
// The definitions editor's starting text: 30 lines, each ending with CR LF.
QString definitionsTemplate();

struct Puzzle
{
    QStringList answers;  // 196 texts: a letter, "$" for a black cell, or as read
    QStringList across;   // 15 lines: rows 1..14, then the separator line
    QStringList down;     // 14 lines: columns A..N
    QString level;        // "Niveau : N / 10 {Auteur}"

    bool isBlack(CellIndex index) const { return answers.value(index) == blackMarker(); }
    // Row `row`'s line, or empty when the file had none.
    QString rowLine(int row) const { return across.value(row); }
    QString columnLine(int column) const { return down.value(column); }

    // Fields in file order (answers, across, down, level); a short list fills what it has.
    static Puzzle fromFields(const QStringList& fields);
};

// A puzzle as far as it was read, and why the read stopped early (if it did).
struct PuzzleRead
{
    Puzzle puzzle;
    int fieldsRead = 0;
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

}  // namespace grid
