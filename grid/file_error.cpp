#include "grid/file_error.h"

#include <QFileInfo>

namespace grid {

int errorNumber(FileError error)
{
    switch (error) {
    case FileError::None: return 0;
    case FileError::NotFound: return 53;
    case FileError::PastEnd: return 62;
    case FileError::PermissionDenied: return 70;
    case FileError::DiskFull: return 61;
    case FileError::PathNotFound: return 76;
    case FileError::AccessError: return 75;
    case FileError::IoError: return 57;
    }
    return 57;
}

FileError fileErrorOf(const QFileDevice& file)
{
    if (file.error() == QFileDevice::NoError)
        return FileError::None;
    if (file.error() == QFileDevice::ResourceError)
        return FileError::DiskFull;  // Qt reports ENOSPC as a resource error
    const QFileInfo info(file.fileName());
    const QFileInfo directory(info.absolutePath());
    if (!directory.exists())
        return FileError::PathNotFound;
    if (info.isDir())
        return FileError::AccessError;
    // A QSaveFile that failed to open is not open for writing, yet it was a write; and it
    // needs the directory to be writable, not only the file.
    const bool writing = file.inherits("QSaveFile") || (file.openMode() & QIODevice::WriteOnly)
                      || file.error() == QFileDevice::WriteError;
    if (writing) {
        if (!directory.isWritable() || (info.exists() && !info.isWritable()))
            return FileError::PermissionDenied;
        return FileError::IoError;
    }
    if (!info.exists())
        return FileError::NotFound;
    if (!info.isReadable())
        return FileError::PermissionDenied;
    return FileError::IoError;
}

}  // namespace grid
