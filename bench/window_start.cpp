#include "window_start.h"

#include "paint_watch.h"
#include "timing.h"
#include "window/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

int runWindowStart(const QString& mode, const QString& programDirectory, qint64 entered)
{
    std::unique_ptr<QMainWindow> window;
    if (mode == QLatin1String("main"))
        window = std::make_unique<MainWindow>(programDirectory);
    else if (mode == QLatin1String("bare"))
        window = std::make_unique<QMainWindow>();
    else if (mode == QLatin1String("text")) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("Cruciverbe"), window.get()));
    } else {
        return 2;
    }
    const qint64 built = monotonicNanoseconds();

    PaintWatch watch(window.get());
    // As main.cpp shows the program's window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    if (!watch.waitForPaint(20000))
        return 1;
    const qint64 painted = monotonicNanoseconds();
    std::printf("entered %lld\nbuilt %lld\npainted %lld\n", static_cast<long long>(entered),
                static_cast<long long>(built), static_cast<long long>(painted));
    std::fflush(stdout);
    return 0;
}

StartRun spawnWindowStart(const QString& executable, const QString& mode, const QString& programDirectory)
{
    StartRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.error = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    QByteArray program = executable.toLocal8Bit();
    QByteArray option("--window");
    QByteArray modeBytes = mode.toLocal8Bit();
    QByteArray directory = programDirectory.toLocal8Bit();
    char* arguments[] = {program.data(), option.data(), modeBytes.data(), directory.data(), nullptr};

    const qint64 start = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        run.error = QStringLiteral("posix_spawn: ") + QString::fromLocal8Bit(std::strerror(spawned));
        return run;
    }

    QByteArray output;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        output.append(buffer, got);
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = QStringLiteral("%1 %2: exit status %3").arg(mode, executable).arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return run;
    }
    run.maxRssMegabytes = double(usage.ru_maxrss) / 1024.0;
    const auto milliseconds = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    run.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);

    const auto sinceStart = [&](const char* key) {
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2 && words.at(0) == key)
                return double(words.at(1).toLongLong() - start) / 1e6;
        }
        run.error = QStringLiteral("%1: no \"%2\" line in the output").arg(mode, QLatin1String(key));
        return 0.0;
    };
    run.toMain = sinceStart("entered");
    run.toBuilt = sinceStart("built");
    run.toPainted = sinceStart("painted");
    return run;
}

}  // namespace bench
