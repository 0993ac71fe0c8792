// The two faults a save meets — a directory that cannot be written, a full disk — made in a
// test, and the run as uid 65534 (on a small file system of its own for a full disk).
#pragma once

#include "as_nobody.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace badfiles {

enum class Fault { ReadOnlyDirectory, DiskFull };

// Set in the child that runs on a small file system: its mount point.
inline const char* const kSmallDiskVariable = "CRUCIVERBE_SMALL_DISK";

// Makes writes into `directory` fail the way the fault does until it is lifted.
class FaultInjector
{
public:
    FaultInjector(Fault fault, const QString& directory) : m_fault(fault), m_directory(directory) {}
    ~FaultInjector() { lift(); }
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    // False with a reason when this fault cannot be made here.
    bool apply(QString* whyNot)
    {
        if (m_fault == Fault::ReadOnlyDirectory) {
            m_applied = QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            *whyNot = QStringLiteral("cannot take the write permission away");
            return m_applied;
        }
        const QString smallDisk = qEnvironmentVariable(kSmallDiskVariable);
        if (!smallDisk.isEmpty()) {
            // Fill the small file system to its last block.
            m_filler.setFileName(QDir(smallDisk).filePath(QStringLiteral("filler")));
            if (!m_filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                *whyNot = QStringLiteral("cannot fill the small file system");
                return false;
            }
            const QByteArray block(4096, 'x');
            while (m_filler.write(block) == block.size()) {
            }
            for (int tail = 2048; tail > 0; tail /= 2) {
                while (m_filler.write(block.left(tail)) == tail) {
                }
            }
            qInfo("full disk: a %s file system filled up", QStorageInfo(smallDisk).fileSystemType().constData());
            m_applied = true;
            return true;
        }
        // No small file system to fill: a file size limit makes writes fail as a full disk
        // does (EFBIG instead of ENOSPC), and SIGXFSZ must not end the test.
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0) {
            *whyNot = QStringLiteral("getrlimit(RLIMIT_FSIZE) failed");
            return false;
        }
        rlimit limit = m_oldLimit;
        limit.rlim_cur = 64;
        qInfo("full disk: a file size limit (no small file system could be mounted)");
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        m_limited = m_applied;
        *whyNot = QStringLiteral("setrlimit(RLIMIT_FSIZE) failed");
        return m_applied;
    }

    void lift()
    {
        if (!m_applied)
            return;
        m_applied = false;
        if (m_fault == Fault::ReadOnlyDirectory)
            QFile::setPermissions(m_directory,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_filler.isOpen()) {
            m_filler.close();
            m_filler.remove();
        }
        if (m_limited)
            setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    }

private:
    Fault m_fault;
    QString m_directory;
    QFile m_filler;
    rlimit m_oldLimit {};
    bool m_limited = false;
    bool m_applied = false;
};

// The current row again as uid 65534. A full disk is a small file system mounted for the
// child alone: tmpfs, or else an ext4 image on a loop device; without either, the child
// falls back to a file size limit.
inline Rerun rerunForFault(Fault fault)
{
    if (fault != Fault::DiskFull)
        return rerunAsNobody();
    QTemporaryDir mountPoint;
    QProcessEnvironment small;
    small.insert(QLatin1String(kSmallDiskVariable), mountPoint.path());
    for (SmallDisk disk : {SmallDisk::Tmpfs, SmallDisk::LoopImage}) {
        const Rerun rerun = rerunAsNobody(disk, mountPoint.path(), small);
        if (rerun.ran)
            return rerun;
    }
    return rerunAsNobody();
}

}  // namespace badfiles
