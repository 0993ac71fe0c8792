// The progress file "Memots": the grid being solved and the 196 cell texts typed so far.
#pragma once

#include "grid/file_error.h"
#include "grid/file_format.h"
#include "grid/grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grid {

inline QString progressFileName() { return QStringLiteral("Memots"); }
constexpr int kProgressFieldCount = 2 + kCellCount;  // 198

struct Progress
{
    QString path;      // full path of the grid file
    QString fileName;  // its file name
    QStringList cells; // 196 texts
};

// 198 lines ending with CR LF, Windows-1252: path, file name, then cells 0..195.
// Values holding a comma (or beginning or ending with blanks) go between double quotes.
// Precondition: progress.cells.size() == 196.
QByteArray progressFileBytes(const Progress& progress);

FileError writeProgressFile(const QString& path, const Progress& progress);

// Whether "Memots" can keep `value` (a path or a file name) and give it back as it was: not
// with a character outside Windows-1252, a line break, or a double quote that opens a field.
bool progressFileHolds(const QString& value);

struct ProgressRead
{
    Progress progress;  // whatever was read before a failure
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

// Reads field 0 (path), 1 (file name) and 2..197 (cells). Fails with PastEnd on fewer fields.
ProgressRead readProgressFile(const QString& path);

// "Memots" as a format: readProgressFile() and progressFileBytes().
using ProgressFormat = FileFormat<Progress, ProgressRead>;
const ProgressFormat& progressFormat();

}  // namespace grid
