/*
 * Stores the solver's progress on a grid in a file of its own and puts it back when that grid is
 * opened again. keepGrid copies the session into a KeptGrid and writes it; takeUpKeptGrid reads it
 * and compares it with the grid now open before restoring anything. Both find the file through
 * keptGridPath, from the session's path, so the grid must already be opened when progress is taken
 * up.
 */
#include "commands/kept_grids.h"

#include "grid/kept_grid.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace commands {

QString keptGridPath(const QString& gridPath)
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The absolute path is hashed, so a relative and a full path to one grid lead to the same
    // file, while a grid moved elsewhere starts without progress. The hexadecimal hash has no
    // separator that could upset the file name.
    const QByteArray name = QFileInfo(gridPath).absoluteFilePath().toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex());
    return QDir(directory).filePath(QStringLiteral("grilles/") + hash + QStringLiteral(".json"));
}

grid::FileError keepGrid(const Context& context, qint64 elapsedMs)
{
    const session::SolvingSession& solving = context.game.solving();
    // A session without a file has nothing to be kept under; that counts as success, not as a
    // failure.
    if (solving.path().isEmpty())
        return grid::FileError::None;
    grid::KeptGrid kept;
    kept.cells = solving.grid().texts();
    kept.revealed = solving.revealedCells();
    kept.cursor = solving.currentCell();
    kept.direction = solving.direction();
    kept.elapsedMs = elapsedMs;
    const session::SolvingSession::Aids& aids = solving.aids();
    kept.checkedCells = aids.checkedCells;
    kept.checkedWords = aids.checkedWords;
    kept.revealedCells = aids.revealedCells;
    kept.revealedWords = aids.revealedWords;
    const QString path = keptGridPath(solving.path());
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return grid::FileError::PathNotFound;
    return grid::keptGridFormat().write(path, kept);
}

std::optional<qint64> takeUpKeptGrid(Context& context)
{
    session::SolvingSession& solving = context.game.solving();
    if (solving.path().isEmpty())
        return std::nullopt;
    const std::optional<grid::KeptGrid> kept = grid::keptGridFormat().read(keptGridPath(solving.path()));
    if (!kept)
        return std::nullopt;
    // A kept grid is 14 × 14, as its file holds it.
    const grid::Grid cells = grid::Grid::fromTexts(grid::kStandardShape, kept->cells);
    // Shapes must agree before the loop, since an index means the same cell only in grids of one
    // shape.
    if (cells.shape() != solving.shape())
        return std::nullopt;
    // A grid file changed since (its black cells elsewhere) makes the letters meaningless.
    for (grid::CellIndex i = 0; i < cells.shape().cellCount(); ++i) {
        if (cells.isBlack(i) != solving.isBlack(i))
            return std::nullopt;
    }
    // The session is changed only from here on, so each refusal above leaves the opened grid
    // untouched.
    solving.restoreTexts(cells);
    solving.markRevealed(kept->revealed);
    solving.setDirection(kept->direction);
    session::SolvingSession::Aids aids;
    aids.checkedCells = kept->checkedCells;
    aids.checkedWords = kept->checkedWords;
    aids.revealedCells = kept->revealedCells;
    aids.revealedWords = kept->revealedWords;
    solving.setAids(aids);
    // Without a kept cursor, or with one on a black cell, the current cell is left alone.
    if (kept->cursor && !solving.isBlack(*kept->cursor))
        solving.makeCellCurrent(*kept->cursor);
    return kept->elapsedMs;
}

}  // namespace commands
