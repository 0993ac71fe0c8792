// Why a file operation failed, and the number the user sees for it.
#pragma once

#include <QFileDevice>
#include <QString>

namespace grid {

enum class FileError {
    None,
    NotFound,          // 53
    PastEnd,           // 62: the file ends before the last field needed
    PermissionDenied,  // 70
    DiskFull,          // 61
    PathNotFound,      // 76: the directory does not exist
    AccessError,       // 75: a directory named like the file, or another refusal
    IoError,           // 57: any other read or write failure
};

// The numbers follow the classic BASIC run-time error table, which the users of
// grid files know from their messages:
//   53 file not found, 61 disk full, 62 input past end of file,
//   70 permission denied, 75 path/file access error, 76 path not found,
//   57 device I/O error. None is 0.
int errorNumber(FileError error);

// The error that best describes why `file` could not be opened, read or written.
FileError fileErrorOf(const QFileDevice& file);

}  // namespace grid
