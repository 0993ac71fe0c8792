#include "grid/program_paths.h"

#include "grid/progress_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// From the executable's directory to the installed data directory; the build sets it from
// the install layout, so that an installed tree can move as a whole (an unpacked package).
#ifndef CRUCIVERBE_DATA_FROM_EXECUTABLE
#define CRUCIVERBE_DATA_FROM_EXECUTABLE "../share/cruciverbe"
#endif

namespace grid {

ProgressPlace builtProgressPlace()
{
#ifdef CRUCIVERBE_SYSTEM_INSTALL
    return ProgressPlace::UserDataDirectory;
#else
    return ProgressPlace::ProgramDirectory;
#endif
}

QString programDirectoryFor(const QString& executableDirectory)
{
    const QString installed =
        QDir::cleanPath(QDir(executableDirectory).filePath(QStringLiteral(CRUCIVERBE_DATA_FROM_EXECUTABLE)));
    return QFileInfo(installed).isDir() ? installed : executableDirectory;
}

QString programDirectory()
{
    return programDirectoryFor(QCoreApplication::applicationDirPath());
}

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Cruciverbe"));
}

QString gridDirectory(const QString& programDirectory, ProgressPlace place)
{
    if (place != ProgressPlace::UserDataDirectory)
        return programDirectory;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return programDirectory;
    const QDir shipped(programDirectory);
    for (const QString& name : shipped.entryList({QStringLiteral("*.grd")}, QDir::Files)) {
        const QString copy = QDir(data).filePath(name);
        // A copy that fails leaves the user with the grids that were copied.
        if (!QFileInfo::exists(copy) && QFile::copy(shipped.filePath(name), copy))
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther);
    }
    return data;
}

QString progressFileLocation(const QString& programDirectory, ProgressPlace place)
{
    if (place == ProgressPlace::UserDataDirectory) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty()) {
            QDir().mkpath(data);
            return QDir(data).filePath(progressFileName());
        }
    }
    return QDir(programDirectory).filePath(progressFileName());
}

}  // namespace grid
