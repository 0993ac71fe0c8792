// Access to the golden files of tests/data and to the bytes of files the tests write.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace fixtures {

inline QString dataPath(const QString& name)
{
    return QStringLiteral(CRUCIVERBE_TEST_DATA "/") + name;
}

// The whole file, or a null array when it cannot be read (so that a comparison fails).
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace fixtures
