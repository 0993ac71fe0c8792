// Start-up of one window in a process of its own: the child side and the driver side.
#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// The child: builds the program's main window on `programDirectory` and shows it as the
// program does (see first_frame.h for what it prints); `entered` is the clock read first
// thing in main(). Returns the process exit status. The floors are a program of their own
// (bare_main.cpp).
int runWindowStart(const QString& programDirectory, qint64 entered);

// What the driver saw of one child run; times in milliseconds from just before the spawn.
struct StartRun
{
    QString error;  // empty when the run went through
    double toMain = 0;
    double toBuilt = 0;
    double toFirstFrame = 0;  // any frame, maybe before the window took its size
    double toPainted = 0;     // the first complete frame
    double cpuMilliseconds = 0;  // user and system time of the whole run, every thread
    double maxRssMegabytes = 0;  // as /usr/bin/time -v reports it: wait4's ru_maxrss
};

// Spawns `command` (the program and its arguments) and waits for it to end; `mode` names the
// run in errors.
StartRun spawnWindowStart(const QString& mode, const QStringList& command);

}  // namespace bench
