#include "grid/puzzle_formats.h"

#include "grid/ipuz_file.h"

namespace grid {

namespace {

FileError errorOf(const IpuzRead& read)
{
    if (read.ok())
        return FileError::None;
    return read.problem == IpuzProblem::Unreadable ? read.fileError : FileError::IoError;
}

}  // namespace

PuzzleRead readPuzzleAt(const QString& path)
{
    if (!isIpuzPath(path))
        return readPuzzle(path);
    const IpuzRead ipuz = readIpuzFile(path);
    PuzzleRead read;
    read.error = errorOf(ipuz);
    if (ipuz.ok()) {
        read.puzzle = ipuz.puzzle;
        read.fieldsRead = kGridFieldCount;
    }
    return read;
}

FieldsRead readAnswersAt(const QString& path)
{
    if (!isIpuzPath(path))
        return readGridFile(path, kCellCount);
    const IpuzRead ipuz = readIpuzFile(path);
    FieldsRead read;
    read.error = errorOf(ipuz);
    if (ipuz.ok())
        read.fields = ipuz.puzzle.answers;
    return read;
}

}  // namespace grid
