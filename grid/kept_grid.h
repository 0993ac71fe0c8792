// A grid's own progress, kept for each grid apart from "Memots": the letters, the cursor,
// the direction, the time spent and the aids used, as one small JSON file.
#pragma once

#include "grid/file_error.h"
#include "grid/file_format.h"
#include "grid/grid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace grid {

struct KeptGrid
{
    QStringList cells;              // 196 texts, "$" for black cells
    QList<CellIndex> revealed;      // cells whose letter was revealed
    std::optional<CellIndex> cursor;
    Direction direction = Direction::Horizontal;
    qint64 elapsedMs = 0;
    // Aids used: checked cells, checked words, revealed cells, revealed words.
    int checkedCells = 0;
    int checkedWords = 0;
    int revealedCells = 0;
    int revealedWords = 0;
};

// Precondition: kept.cells.size() == 196.
QByteArray keptGridBytes(const KeptGrid& kept);
// Nothing when the bytes are not a whole kept grid (damaged, cut short, of another kind).
std::optional<KeptGrid> keptGridFromBytes(const QByteArray& bytes);

// Written through QSaveFile: the old file stays whole on failure.
FileError writeKeptGrid(const QString& path, const KeptGrid& kept);
// Nothing when the file is missing, too large or damaged.
std::optional<KeptGrid> readKeptGrid(const QString& path);

// The kept grid as a format: readKeptGrid() and keptGridBytes().
using KeptGridFormat = FileFormat<KeptGrid, std::optional<KeptGrid>>;
const KeptGridFormat& keptGridFormat();

}  // namespace grid
