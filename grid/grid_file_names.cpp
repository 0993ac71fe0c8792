/*
 * Lists a directory in one pass of readdir, working on the raw bytes of each name. An entry is
 * tested by name and type first and decoded only if it is kept, so a grid file whose name is not
 * UTF-8 still reaches the list. Both lists are sorted at the end, as readdir promises no order.
 */
#include "grid/grid_file_names.h"

#include "grid/field_reader.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace grid {

namespace {

// Works on bytes, before any decoding. Setting bit 0x20 folds ASCII capitals: 'G' (0x47) becomes
// 'g' (0x67), so ".GRD" and ".Grd" match too.
bool endsWithGrd(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length < 4)
        return false;
    const char* end = name + length - 4;
    return end[0] == '.' && (end[1] | 0x20) == 'g' && (end[2] | 0x20) == 'r' && (end[3] | 0x20) == 'd';
}

// The kind of `entry`, following a link: a regular file, a directory, or neither.
enum class Kind { File, Directory, Other };

// The type given by readdir settles most entries without a stat call. Only links, and entries
// whose file system reports no type, are looked up.
Kind kindOf(const QByteArray& directory, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return Kind::File;
    if (entry->d_type == DT_DIR)
        return Kind::Directory;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return Kind::Other;
    struct stat status;
    // stat follows the link, so a dangling one fails here and is left out.
    if (stat((directory + '/' + entry->d_name).constData(), &status) != 0)
        return Kind::Other;
    return S_ISREG(status.st_mode) ? Kind::File : S_ISDIR(status.st_mode) ? Kind::Directory : Kind::Other;
}

bool byName(const QString& a, const QString& b)
{
    // Names equal but for case fall back to the exact comparison, so "A.grd" and "a.grd" have a
    // fixed order although std::sort is not stable.
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

}  // namespace

DirectoryEntries listDirectoryEntries(const QString& directory)
{
    DirectoryEntries entries;
    const QByteArray local = QFile::encodeName(directory);
    DIR* stream = opendir(local.constData());
    // A directory that cannot be opened gives the same empty result as an empty one.
    if (!stream)
        return entries;
    // Read directly: QDir skips the names that do not decode.
    while (const dirent* entry = readdir(stream)) {
        // Also drops "." and "..", which readdir returns.
        if (entry->d_name[0] == '.')
            continue;
        const bool grid = endsWithGrd(entry->d_name);
        const Kind kind = kindOf(local, entry);
        if (!(kind == Kind::Directory || (grid && kind == Kind::File)))
            continue;
        const QByteArray bytes(entry->d_name);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString name = utf8(bytes);
        const bool openable = !utf8.hasError();
        if (kind == Kind::Directory) {
            if (openable)
                entries.directories.append(name);
            continue;
        }
        if (!openable)
            name = decodeWindows1252(bytes);
        entries.grids.append({name, openable});
    }
    closedir(stream);
    std::sort(entries.directories.begin(), entries.directories.end(), byName);
    std::sort(entries.grids.begin(), entries.grids.end(),
              [](const ListedGridFile& a, const ListedGridFile& b) { return byName(a.name, b.name); });
    return entries;
}

}  // namespace grid
