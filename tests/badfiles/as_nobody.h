// Runs the current test row again as uid 65534: root reads and writes any file, so a file
// without permission or a full disk only shows its fault to an ordinary user.
#pragma once

#include "support/program.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace badfiles {

inline bool isRoot() { return geteuid() == 0; }

// What became of the run as the other user.
struct Rerun
{
    bool ran = false;    // false: it could not be started, for the reason in whyNot
    bool passed = false;
    QString whyNot;
};

// A small file system the rerun may mount for the program directory, so that it fills up.
enum class SmallDisk { None, Tmpfs, LoopImage };

// The exit code of the mount step when the file system could not be made.
constexpr int kNoSmallDisk = 97;

namespace detail {

inline QStringList dropToNobody(const QString& setpriv)
{
    return {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

inline int run(const QStringList& command, const QProcessEnvironment& environment, int timeoutMs, bool forward)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(forward ? QProcess::ForwardedChannels : QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace detail

// Runs this test function's current row in a child process as uid 65534, with `extra` in
// its environment. With a small disk, the child runs in a mount namespace of its own where
// that file system is mounted on `mountPoint`, and its temporary files (the program
// directory among them) go there.
inline Rerun rerunAsNobody(SmallDisk disk = SmallDisk::None, const QString& mountPoint = QString(),
                           const QProcessEnvironment& extra = QProcessEnvironment())
{
    Rerun result;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        result.whyNot = QStringLiteral("setpriv is missing: cannot run as uid 65534");
        return result;
    }
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // root's, which uid 65534 may not use
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    const QStringList extraKeys = extra.keys();
    for (const QString& key : extraKeys)
        environment.insert(key, extra.value(key));

    const QStringList probe = detail::dropToNobody(setpriv)
        + QStringList{QStringLiteral("test"), QStringLiteral("-x"), self, QStringLiteral("-a"), QStringLiteral("-r"),
                      testing::dataPath(QStringLiteral("bad_intact.grd"))};
    if (detail::run(probe, environment, 10000, false) != 0) {
        result.whyNot = QStringLiteral("uid 65534 cannot reach %1 or the test data").arg(self);
        return result;
    }

    QStringList command = detail::dropToNobody(setpriv);
    command << self << QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                   QLatin1String(QTest::currentDataTag()));
    if (disk != SmallDisk::None) {
        // The mount lives and dies with the child's own mount namespace: nothing is left
        // mounted, whatever becomes of the child.
        const QString mount = disk == SmallDisk::Tmpfs
            ? QStringLiteral("mount -t tmpfs -o size=256k,mode=0777 tmpfs \"$1\"")
            : QStringLiteral("truncate -s 4M \"$1.img\" && mkfs.ext4 -q -F \"$1.img\""
                             " && mount -o loop \"$1.img\" \"$1\" && rm -f \"$1.img\" && chmod 0777 \"$1\"");
        const QString script =
            QStringLiteral("{ %1; } >/dev/null 2>&1 || { rm -f \"$1.img\"; exit %2; }; shift; exec \"$@\"")
                .arg(mount)
                .arg(kNoSmallDisk);
        command = QStringList{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
                              QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                              QStringLiteral("sh"), mountPoint}
            + command;
        environment.insert(QStringLiteral("TMPDIR"), mountPoint);
    }
    const int exitCode = detail::run(command, environment, 240000, true);
    if (disk != SmallDisk::None && exitCode == kNoSmallDisk) {
        result.whyNot = QStringLiteral("no small file system could be mounted");
        return result;
    }
    result.ran = true;
    result.passed = exitCode == 0;
    return result;
}

}  // namespace badfiles
