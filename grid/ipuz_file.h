// The ipuz crossword file ("*.ipuz") read into a puzzle: ipuz 1 or 2 crosswords of 14 x 14.
#pragma once

#include "grid/file_error.h"
#include "grid/puzzle.h"
#include "grid/puzzle_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grid {

// Why an ipuz file cannot be opened as a grid.
using IpuzProblem = PuzzleProblem;

struct IpuzRead
{
    Puzzle puzzle;       // 196 answers, 15 across lines, 14 down lines, the level line
    QStringList saved;   // the solver's 196 texts ("$" for black), or empty when the file has none
    QString title;
    FileError fileError = FileError::None;
    IpuzProblem problem = IpuzProblem::None;
    bool ok() const { return problem == IpuzProblem::None; }
};

// The crossword in `bytes`. The row lines are "H1..." followed by the row's clues joined
// with "...", left to right; the column lines likewise, top to bottom. On failure the
// puzzle is empty.
IpuzRead readIpuz(const QByteArray& bytes);
IpuzRead readIpuzFile(const QString& path);

}  // namespace grid
