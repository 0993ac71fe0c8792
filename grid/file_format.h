// A kind of file the program reads and writes: what reading one gives, and the bytes of one.
#pragma once

#include "grid/file_error.h"
#include "grid/grid_file.h"

#include <QByteArray>
#include <QString>

namespace grid {

template <typename Content, typename ReadResult>
class FileFormat
{
public:
    using Read = ReadResult;

    virtual ~FileFormat() = default;
    // What the file at `path` holds, as far as it could be read, or why it could not.
    virtual Read read(const QString& path) const = 0;
    // The whole file that holds `content`.
    virtual QByteArray bytes(const Content& content) const = 0;
    // Writes `content` to `path` as a whole or not at all (the old file stays whole on failure).
    FileError write(const QString& path, const Content& content) const
    {
        return saveFileAtomically(path, bytes(content));
    }
};

}  // namespace grid
