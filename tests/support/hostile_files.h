// Files that are no regular file, or too large, for the readers' tests: a FIFO, links to
// devices, a file past a size bound; and a read that must end at once, not block.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile {

enum class Kind { Fifo, DevZero, DevUrandom, Directory, Oversized };

// Makes `path` into a file of `kind`; `oversized` is the content of a too large one.
inline bool make(Kind kind, const QString& path, const QByteArray& oversized = {})
{
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo: return mkfifo(local.constData(), 0600) == 0;
    case Kind::DevZero: return symlink("/dev/zero", local.constData()) == 0;
    case Kind::DevUrandom: return symlink("/dev/urandom", local.constData()) == 0;
    case Kind::Directory: return mkdir(local.constData(), 0700) == 0;
    case Kind::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(oversized) == oversized.size();
    }
    }
    return false;
}

// Runs `read` and tells whether it ended within a few seconds. A read left blocked on the
// FIFO at `fifo` is set free (a writer comes and goes) so that the test can end.
inline bool endsAtOnce(const std::function<void()>& read, const QString& fifo = QString())
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    if (!fifo.isEmpty()) {
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (writer >= 0)
            close(writer);
    }
    done.wait();
    return false;
}

}  // namespace hostile
