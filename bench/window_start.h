// Start-up of one window in a process of its own: the child side and the driver side.
#pragma once

#include <QString>

namespace bench {

// The child: `mode` "main" builds the program's main window on `programDirectory`, "bare"
// an empty QMainWindow, "text" one holding a label (the cost of loading any font); each is
// shown as the program shows its window. Prints the
// monotonic clock at main() entry, once the window is built and at its first painted frame.
// `entered` is the clock read first thing in main(). Returns the process exit status.
int runWindowStart(const QString& mode, const QString& programDirectory, qint64 entered);

// What the driver saw of one child run; times in milliseconds from just before the spawn.
struct StartRun
{
    QString error;  // empty when the run went through
    double toMain = 0;
    double toBuilt = 0;
    double toPainted = 0;
    double cpuMilliseconds = 0;  // user and system time of the whole run, every thread
    double maxRssMegabytes = 0;  // as /usr/bin/time -v reports it: wait4's ru_maxrss
};

// Spawns `executable --window mode programDirectory` and waits for it to end.
StartRun spawnWindowStart(const QString& executable, const QString& mode, const QString& programDirectory);

}  // namespace bench
