/*
 * Runs a window's start-up in a child process and measures it from the parent. The child prints
 * clock readings on its standard output, which the parent collects through a pipe and sets against
 * its own reading from just before the spawn. Memory and CPU time come from the kernel when the
 * child is reaped.
 */
#include "window_start.h"

#include "first_frame.h"
#include "timing.h"
#include "window/main_window.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

int runWindowStart(const QString& programDirectory, qint64 entered)
{
    // The window is built before the last argument below reads the clock, so that reading marks
    // the end of construction.
    MainWindow window(programDirectory);
    return showAndTimeFirstFrame(window, [&window] { window.showAtStart(); }, entered, monotonicNanoseconds());
}

StartRun spawnWindowStart(const QString& mode, const QStringList& command)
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

    // Owns the bytes that `arguments` points into, so it must stay unchanged until the spawn.
    // `command` must hold at least the program.
    QList<QByteArray> words;
    for (const QString& word : command)
        words.append(word.toLocal8Bit());
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const QByteArray& program = words.first();

    const qint64 start = monotonicNanoseconds();
    pid_t child = 0;
    // Takes the program as a path, without searching PATH, and returns the error number itself,
    // hence strerror(spawned) below.
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end open, the read loop would never see the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        run.error = QStringLiteral("posix_spawn: ") + QString::fromLocal8Bit(std::strerror(spawned));
        return run;
    }

    QByteArray output;
    char buffer[512];
    // Drained before the wait: a child blocked on a full pipe would never exit.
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
    // A child ended by a signal has no exit status and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = QStringLiteral("%1 %2: exit status %3").arg(mode, command.first()).arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return run;
    }
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    run.maxRssMegabytes = double(usage.ru_maxrss) / 1024.0;
    const auto milliseconds = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    run.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);

    const auto sinceStart = [&](const char* key) {
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            // A reading of 5000000 with `start` at 3000000 gives 2 ms.
            if (words.size() == 2 && words.at(0) == key)
                return double(words.at(1).toLongLong() - start) / 1e6;
        }
        // A missing line fails the run, although the other times are still filled in.
        run.error = QStringLiteral("%1: no \"%2\" line in the output").arg(mode, QLatin1String(key));
        return 0.0;
    };
    run.toMain = sinceStart("entered");
    run.toBuilt = sinceStart("built");
    run.toFirstFrame = sinceStart("first");
    run.toPainted = sinceStart("painted");
    return run;
}

}  // namespace bench
