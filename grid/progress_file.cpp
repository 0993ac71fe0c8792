/*
 * Turns progress into lines of text and back. Writing and reading agree on the fields by position
 * alone: path, file name, then cells. The format object forwards to the same two functions, so
 * both ways in give one layout.
 */
#include "grid/progress_file.h"

#include "grid/field_reader.h"
#include "grid/grid_file.h"

namespace grid {

QByteArray progressFileBytes(const Progress& progress)
{
    Q_ASSERT(progress.cells.size() == kCellCount);
    QStringList lines;
    lines.reserve(kProgressFieldCount);
    lines.append(quotedWhenNeeded(progress.path));
    lines.append(quotedWhenNeeded(progress.fileName));
    for (const QString& cell : progress.cells)
        lines.append(quotedWhenNeeded(cell));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWindows1252(line) + QByteArrayLiteral("\r\n");
    return bytes;
}

FileError writeProgressFile(const QString& path, const Progress& progress)
{
    return progressFormat().write(path, progress);
}

bool progressFileHolds(const QString& value)
{
    // Writes the value as a line and reads it back. Two fields are asked for, so a value that
    // comes back split fails the comparison.
    const QByteArray line = encodeWindows1252(quotedWhenNeeded(value)) + QByteArrayLiteral("\r\n");
    return readFields(line, 2) == QStringList{value};
}

ProgressRead readProgressFile(const QString& path)
{
    ProgressRead result;
    const FieldsRead read = readGridFile(path, kProgressFieldCount);
    result.error = read.error;
    if (read.fields.size() > 0)
        result.progress.path = read.fields.at(0);
    if (read.fields.size() > 1)
        result.progress.fileName = read.fields.at(1);
    // After a read cut short at 5 fields, cells holds 3 texts, so callers cannot count on 196
    // unless ok().
    if (read.fields.size() > 2)
        result.progress.cells = read.fields.mid(2);
    return result;
}

namespace {

class MemotsFormat final : public ProgressFormat
{
public:
    ProgressRead read(const QString& path) const override { return readProgressFile(path); }
    QByteArray bytes(const Progress& progress) const override { return progressFileBytes(progress); }
};

}  // namespace

const ProgressFormat& progressFormat()
{
    static const MemotsFormat format;
    return format;
}

}  // namespace grid
