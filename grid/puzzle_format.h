// A crossword file format: the grid file, ipuz, or any other the program learns, one class each.
#pragma once

#include "grid/file_format.h"
#include "grid/grid_file.h"
#include "grid/puzzle.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace grid {

// Why a crossword file cannot be opened as a grid, when its format tells more than a file error.
enum class PuzzleProblem {
    None,
    Unreadable,    // the file could not be read: see the read's error
    Damaged,       // not of its format, or fields of the wrong shape
    NotCrossword,  // another kind of puzzle
    WrongSize,     // not 14 rows of 14 cells
    NoSolution,    // a white cell without its letter
    Unsupported,   // a solution cell holding more than one letter, or no letter
};

// A crossword as a file holds it.
struct PuzzleFile
{
    Puzzle puzzle;
    QStringList letters;  // the solver's 196 texts, or empty when none is to be kept
    QString title;
    // The author's definitions as the editor holds them, however many lines: a format that
    // keeps them as typed writes them in place of the puzzle's lines.
    std::optional<QString> typedDefinitions;
};

struct PuzzleFileRead
{
    PuzzleRead read;     // the puzzle as far as it was read, and the error that stopped it
    QStringList saved;   // the solver's 196 texts the file keeps ("$" for black), or empty
    PuzzleProblem problem = PuzzleProblem::None;
    bool ok() const { return read.ok() && problem == PuzzleProblem::None; }
};

class PuzzleFormat : public FileFormat<PuzzleFile, PuzzleFileRead>
{
public:
    // How the names of its files end, without the dot: "grd".
    virtual QString extension() const = 0;
    // The 196 answers alone, as a check reads them afresh.
    virtual FieldsRead readAnswers(const QString& path) const = 0;
    // Whether `path` names a file of this format, by its extension in any case.
    bool names(const QString& path) const
    {
        return path.endsWith(QLatin1Char('.') + extension(), Qt::CaseInsensitive);
    }
};

}  // namespace grid
