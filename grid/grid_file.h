// The grid file ("*.grd"): 196 answers, 15 across lines, 14 down lines, the level line.
#pragma once

#include "grid/file_error.h"
#include "grid/grid.h"
#include "grid/puzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grid {

// What a read gave: the fields read, in order, and why it stopped early (if it did).
// On failure `fields` holds what was read before the error, so callers can show it.
struct FieldsRead
{
    QStringList fields;
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

// Reads the first `fieldCount` fields of the file at `path` (226 to open a grid,
// 196 to check one). Fails with PastEnd when the file has fewer fields.
FieldsRead readGridFile(const QString& path, int fieldCount = kGridFieldCount);
// The whole grid file at `path` as a puzzle; on failure, what was read before it.
PuzzleRead readPuzzle(const QString& path);

// The bytes of a grid file: 14 lines of 14 cell texts joined with "," (CR LF after
// each), then `definitions` as typed (its line breaks become CR LF) and a last CR LF.
// Cells and definition lines holding a comma are written between double quotes; a double
// quote in a cell is dropped, since no quoting could keep it.
// Precondition: cells.size() == 196.
QByteArray gridFileBytes(const QStringList& cells, const QString& definitions);

// Writes `bytes` to `path` as a whole or not at all (the old file stays whole on failure).
FileError saveFileAtomically(const QString& path, const QByteArray& bytes);

// The definitions text of `puzzle` as the editor holds it: across, down and level lines,
// joined with CR LF, so that gridFileBytes(answers, text) writes the puzzle back.
QString definitionsText(const Puzzle& puzzle);

FileError writeGridFile(const QString& path, const QStringList& cells, const QString& definitions);

}  // namespace grid
