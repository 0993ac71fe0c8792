// The damaged grid and progress files of the bad-file tests, and a fingerprint of a directory
// that shows whether any file in it changed.
#pragma once

#include "support/program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <sys/stat.h>

namespace badfiles {

// The answers of tests/data/bad_intact.grd: "$" in every ninth cell from cell 4, else A..Z.
inline QString answerOf(int index)
{
    return index % 9 == 4 ? QStringLiteral("$") : QString(QChar(u'A' + index % 26));
}

// The cells of tests/data/bad_intact.memots: the first 30 answers and every black cell.
inline QStringList intactProgressCells()
{
    QStringList cells;
    for (int i = 0; i < 196; ++i)
        cells.append(i < 30 || answerOf(i) == QStringLiteral("$") ? answerOf(i) : QString());
    return cells;
}

// How the damage stands on disk.
enum Shape {
    AsFile,        // the bytes replace the file
    AsDirectory,   // a directory takes the file's name
    Unreadable,    // the intact file without read permission
    AsFifo,        // a FIFO that no one writes to: opening it would block
    AsDevZero,     // a link to /dev/zero: reading it would never end
};

inline QByteArray fixture(const QString& name)
{
    return testing::readBytes(testing::dataPath(name));
}

// 50 MB without a comma or a line end: a single field that the reader must take whole.
inline QByteArray fiftyMegabyteLine()
{
    return QByteArray(50 * 1024 * 1024, 'A');
}

// Puts the damage at `path`, where an intact file may stand.
inline bool damage(const QString& path, Shape shape, const QByteArray& bytes)
{
    QFile::remove(path);
    switch (shape) {
    case AsFile:
        return testing::writeBytes(path, bytes);
    case AsDirectory:
        return QDir().mkdir(path);
    case Unreadable:
        return testing::writeBytes(path, bytes) && QFile::setPermissions(path, QFileDevice::WriteOwner);
    case AsFifo:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case AsDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    return false;
}

// Each entry's kind, inode, permissions, size, time of change and content: a file that was
// rewritten, even with the same bytes, or replaced by a rename, shows.
inline QMap<QString, QString> fingerprint(const QString& directory)
{
    QMap<QString, QString> entries;
    const QFileInfoList infos =
        QDir(directory).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : infos) {
        struct stat status {};
        if (lstat(QFile::encodeName(info.filePath()).constData(), &status) != 0)
            continue;
        QString print = QStringLiteral("mode %1 inode %2 size %3 changed %4.%5")
                            .arg(status.st_mode, 0, 8)
                            .arg(status.st_ino)
                            .arg(status.st_size)
                            .arg(status.st_mtim.tv_sec)
                            .arg(status.st_mtim.tv_nsec);
        QFile file(info.filePath());
        if (info.isFile() && file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            print += QStringLiteral(" sha256 ") + QString::fromLatin1(hash.result().toHex());
        }
        entries.insert(info.fileName(), print);
    }
    return entries;
}

}  // namespace badfiles

Q_DECLARE_METATYPE(badfiles::Shape)
