#include "grid/regular_file.h"

#include <QFileInfo>

namespace grid {

QString sizeInWords(qint64 bytes)
{
    constexpr qint64 kKilo = 1024;
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0)
        return QStringLiteral("%1\u00a0Mo").arg(bytes / (kKilo * kKilo));
    if (bytes >= kKilo && bytes % kKilo == 0)
        return QStringLiteral("%1\u00a0Ko").arg(bytes / kKilo);
    return QStringLiteral("%1\u00a0octets").arg(bytes);
}

namespace {

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("le fichier dépasse %1").arg(sizeInWords(maxBytes));
}

}  // namespace

RegularFileOpen openRegularFile(QFile& file, qint64 maxBytes)
{
    RegularFileOpen result;
    // QFileInfo follows links: a link to /dev/zero or to a FIFO is no regular file either.
    // A missing file is left to open(), which tells a missing file from a missing folder.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        result.error = FileError::AccessError;
        result.reason = info.isDir() ? QStringLiteral("c'est un dossier")
                                     : QStringLiteral("ce n'est pas un fichier ordinaire");
        return result;
    }
    if (info.size() > maxBytes) {
        result.error = FileError::IoError;
        result.reason = tooLarge(maxBytes);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = fileErrorOf(file);
        if (result.error == FileError::None)
            result.error = FileError::IoError;
        result.reason = file.errorString();
        return result;
    }
    return result;
}

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFileRead result;
    QFile file(path);
    const RegularFileOpen opened = openRegularFile(file, maxBytes);
    if (!opened.ok()) {
        result.error = opened.error;
        result.reason = opened.reason;
        return result;
    }
    // One byte more than the bound tells a file that grew past it since it was looked at.
    result.bytes = file.read(qMin(file.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = fileErrorOf(file);
        if (result.error == FileError::None)
            result.error = FileError::IoError;
        result.reason = file.errorString();
        result.bytes.clear();
    } else if (result.bytes.size() > maxBytes) {
        result.error = FileError::IoError;
        result.reason = tooLarge(maxBytes);
        result.bytes.clear();
    }
    return result;
}

}  // namespace grid
