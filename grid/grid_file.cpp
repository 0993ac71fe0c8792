#include "grid/grid_file.h"

#include "grid/field_reader.h"
#include "grid/regular_file.h"

#include <QSaveFile>

namespace grid {

namespace {
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
}

FieldsRead readGridFile(const QString& path, int fieldCount)
{
    FieldsRead result;
    const RegularFileRead read = readRegularFile(path, kGridFileMaxBytes);
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    result.fields = readFields(read.bytes, fieldCount);
    if (result.fields.size() < fieldCount)
        result.error = FileError::PastEnd;
    return result;
}

PuzzleRead readPuzzle(const QString& path)
{
    const FieldsRead read = readGridFile(path);
    PuzzleRead result;
    result.puzzle = Puzzle::fromFields(read.fields);
    result.fieldsRead = int(read.fields.size());
    result.error = read.error;
    return result;
}

QString definitionsText(const Puzzle& puzzle)
{
    return (puzzle.across + puzzle.down + QStringList{puzzle.level}).join(QStringLiteral("\r\n"));
}

QByteArray gridFileBytes(const QStringList& cells, const QString& definitions)
{
    Q_ASSERT(cells.size() == kCellCount);
    QByteArray bytes;
    for (int row = 0; row < kRows; ++row) {
        QStringList line;
        for (int column = 0; column < kColumns; ++column) {
            // A double quote cannot be kept in a row line: it would open a quoted field that
            // swallows the rest of the row and shifts every later cell. It is dropped.
            QString cell = cells.at(indexAt(row, column));
            cell.remove(QLatin1Char('"'));
            line.append(quotedWhenNeeded(cell));
        }
        bytes += encodeWindows1252(line.join(QLatin1Char(','))) + kCrLf;
    }
    // The editor's lines go out as typed; only a line with a comma is quoted, so that it
    // stays one definition instead of shifting all the later ones.
    QString text = definitions;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.contains(QLatin1Char(',')) && !line.contains(QLatin1Char('"')))
            line = QLatin1Char('"') + line + QLatin1Char('"');
    }
    bytes += encodeWindows1252(lines.join(QStringLiteral("\r\n"))) + kCrLf;
    return bytes;
}

FileError saveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileErrorOf(file);
    // On a full disk write() may return a short count without an error and commit() would
    // still replace the old file: check the count and the flush before committing.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush()) {
        const FileError error = file.error() == QFileDevice::NoError || written >= 0
            ? FileError::DiskFull
            : fileErrorOf(file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        const FileError error = fileErrorOf(file);
        return error == FileError::None ? FileError::IoError : error;
    }
    return FileError::None;
}

FileError writeGridFile(const QString& path, const QStringList& cells, const QString& definitions)
{
    return saveFileAtomically(path, gridFileBytes(cells, definitions));
}

}  // namespace grid
