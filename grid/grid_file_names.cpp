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

bool endsWithGrd(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length < 4)
        return false;
    const char* end = name + length - 4;
    return end[0] == '.' && (end[1] | 0x20) == 'g' && (end[2] | 0x20) == 'r' && (end[3] | 0x20) == 'd';
}

bool isFile(const QByteArray& directory, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    return stat((directory + '/' + entry->d_name).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

QList<ListedGridFile> listGridFiles(const QString& directory)
{
    QList<ListedGridFile> listed;
    const QByteArray local = QFile::encodeName(directory);
    DIR* stream = opendir(local.constData());
    if (!stream)
        return listed;
    // Read directly: QDir skips the names that do not decode.
    while (const dirent* entry = readdir(stream)) {
        if (entry->d_name[0] == '.' || !endsWithGrd(entry->d_name) || !isFile(local, entry))
            continue;
        const QByteArray bytes(entry->d_name);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString name = utf8(bytes);
        const bool openable = !utf8.hasError();
        if (!openable)
            name = decodeWindows1252(bytes);
        listed.append({name, openable});
    }
    closedir(stream);
    std::sort(listed.begin(), listed.end(), [](const ListedGridFile& a, const ListedGridFile& b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return listed;
}

}  // namespace grid
