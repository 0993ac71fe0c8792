#include "startup_figures.h"

#include "timing.h"
#include "window_start.h"

#include <QMap>
#include <QProcess>
#include <QThread>

namespace bench {

namespace {

struct Window
{
    QString key;
    QString label;
    QStringList command;
};

// One pass over every window; the figures' medians by window.
bool runPass(const QList<Window>& windows, int runs, QMap<QString, QList<StartRun>>* runsOf, QString* error)
{
    for (int round = 0; round <= runs; ++round) {
        for (qsizetype k = 0; k < windows.size(); ++k) {
            const Window& window = windows.at((round + k) % windows.size());
            const StartRun run = spawnWindowStart(window.key, window.command);
            if (!run.error.isEmpty()) {
                *error = run.error;
                return false;
            }
            if (round > 0)
                (*runsOf)[window.key].append(run);
        }
    }
    return true;
}

double medianOf(const QList<StartRun>& runs, double StartRun::*field)
{
    QList<double> values;
    for (const StartRun& run : runs)
        values.append(run.*field);
    return median(values);
}

}  // namespace

QList<Figure> startupFigures(const StartupSetup& setup, QStringList* details, QString* error)
{
    QList<Window> windows = {
        {QStringLiteral("main"), QStringLiteral("main window     "),
         {setup.mainExecutable, QStringLiteral("--window"), QStringLiteral("main"), setup.programDirectory}},
        {QStringLiteral("bare"), QStringLiteral("bare program    "), {setup.bareExecutable, QStringLiteral("bare")}},
        {QStringLiteral("text"), QStringLiteral("one QLabel      "), {setup.bareExecutable, QStringLiteral("text")}},
    };
    if (!setup.largeDirectory.isEmpty()) {
        windows.append({QStringLiteral("large"), QStringLiteral("%1 grids     ").arg(setup.largeCount),
                        {setup.mainExecutable, QStringLiteral("--window"), QStringLiteral("main"),
                         setup.largeDirectory}});
    }

    QStringList managers = {QString()};
    if (!setup.windowManager.isEmpty())
        managers.append(setup.windowManager);
    QList<Figure> figures;
    for (const QString& manager : managers) {
        QProcess managerProcess;
        if (!manager.isEmpty()) {
            managerProcess.setProgram(manager);
            managerProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            managerProcess.start();
            if (!managerProcess.waitForStarted(5000)) {
                *error = QStringLiteral("cannot start the window manager %1").arg(manager);
                return {};
            }
            QThread::msleep(1500);  // until it manages the screen
        }
        QMap<QString, QList<StartRun>> runsOf;
        const bool ran = runPass(windows, setup.runs, &runsOf, error);
        if (!manager.isEmpty()) {
            managerProcess.terminate();
            managerProcess.waitForFinished(3000);
        }
        if (!ran)
            return {};

        const QString under = manager.isEmpty() ? QStringLiteral("no window manager") : manager;
        details->append(QStringLiteral("start-up under %1, medians of %2 runs: ms from the spawn to main(), to the "
                                       "window built, to its first frame, to its first complete frame; CPU ms of the "
                                       "whole run; max RSS")
                            .arg(under)
                            .arg(setup.runs));
        for (const Window& window : windows) {
            const QList<StartRun>& runs = runsOf.value(window.key);
            details->append(QStringLiteral("  %1 %2  %3  %4  %5   CPU %6   %7 MiB")
                                .arg(window.label)
                                .arg(medianOf(runs, &StartRun::toMain), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toBuilt), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toFirstFrame), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toPainted), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::cpuMilliseconds), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::maxRssMegabytes), 5, 'f', 1));
        }

        const QString suffix = manager.isEmpty() ? QString() : QStringLiteral(", ") + manager;
        Figure startup;
        startup.name = QStringLiteral("start-up, complete frame%1").arg(suffix);
        startup.floorName = QStringLiteral("bare QMainWindow program");
        startup.unit = QStringLiteral("ms");
        startup.measured = medianOf(runsOf.value(QStringLiteral("main")), &StartRun::toPainted);
        startup.floor = medianOf(runsOf.value(QStringLiteral("bare")), &StartRun::toPainted);
        startup.target = Figure::Target::MaxRatio;
        startup.limit = 1.5;
        figures.append(startup);

        Figure memory;
        memory.name = QStringLiteral("peak memory (max RSS)%1").arg(suffix);
        memory.floorName = QStringLiteral("bare QMainWindow program");
        memory.unit = QStringLiteral("MiB");
        memory.measured = medianOf(runsOf.value(QStringLiteral("main")), &StartRun::maxRssMegabytes);
        memory.floor = medianOf(runsOf.value(QStringLiteral("bare")), &StartRun::maxRssMegabytes);
        memory.target = Figure::Target::MaxExtra;
        memory.limit = 9;
        figures.append(memory);

        if (!setup.largeDirectory.isEmpty()) {
            Figure large;
            large.name = QStringLiteral("start-up, %1 grids%2").arg(setup.largeCount).arg(suffix);
            large.floorName = QStringLiteral("the same on 5 grids");
            large.unit = QStringLiteral("ms");
            large.measured = medianOf(runsOf.value(QStringLiteral("large")), &StartRun::toPainted);
            large.floor = startup.measured;
            large.target = Figure::Target::MaxExtra;
            large.limit = 50;
            figures.append(large);
        }
    }
    details->append(QStringLiteral("  (the floors are a program of their own linking the widget library alone; \"one "
                                   "QLabel\" is its window showing one label: what drawing any text costs)"));
    return figures;
}

}  // namespace bench
