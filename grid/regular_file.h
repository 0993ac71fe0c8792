// Reading a file that may be anything the user named: only a regular file is opened, and
// only up to a size that fits what it should hold, so that a device, a FIFO or a huge file
// never freezes the program or fills its memory.
#pragma once

#include "grid/file_error.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace grid {

// The bound of a grid file or of "Memots": a few kilobytes in practice.
constexpr qint64 kGridFileMaxBytes = 1024 * 1024;

struct RegularFileOpen
{
    FileError error = FileError::None;
    QString reason;  // French, for a message: why the file was refused; empty on success
    bool ok() const { return error == FileError::None; }
};

// Opens `file` for reading when its path names a regular file (a link to one is followed) of
// at most `maxBytes`. Anything else is refused before any open, which could block on a FIFO.
RegularFileOpen openRegularFile(QFile& file, qint64 maxBytes);

struct RegularFileRead
{
    QByteArray bytes;
    FileError error = FileError::None;
    QString reason;  // French, as above
    bool ok() const { return error == FileError::None; }
};

// The whole of the regular file at `path`, read in one go, never past `maxBytes`.
RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);

// "1 Mo", "64 Ko": a bound as a message names it.
QString sizeInWords(qint64 bytes);

}  // namespace grid
