/*
 * Starts several windows in processes of their own, over and over, and turns the runs into report
 * lines and figures with a limit. For each pass, startupFigures fills a fresh map of runs through
 * runPass, then takes medians from it, so figures of one pass never mix with those of the other. A
 * window's key ties its runs in the map to the figures that compare them. An error ends the whole
 * job with an empty list, though lines already appended to the details stay.
 */
#include "startup_figures.h"

#include "timing.h"
#include "window_start.h"

#include <QMap>
#include <QProcess>
#include <QThread>

namespace bench {

namespace {

// One program to start: `key` indexes its runs and names it in errors, `label` is padded so that
// the report's columns line up, `command` has the executable first.
struct Window
{
    QString key;
    QString label;
    QStringList command;
};

// One pass over every window; the figures' medians by window.
bool runPass(const QList<Window>& windows, int runs, QMap<QString, QList<StartRun>>* runsOf, QString* error)
{
    // Round 0 is the warm-up, hence `<=`: 15 runs make 16 rounds. With 0 runs only the warm-up
    // happens, and the medians come out as 0.
    for (int round = 0; round <= runs; ++round) {
        for (qsizetype k = 0; k < windows.size(); ++k) {
            // The round shifts the starting point: with four windows, round 1 goes 1, 2, 3, 0 and
            // round 2 goes 2, 3, 0, 1, so each window takes every position in turn.
            const Window& window = windows.at((round + k) % windows.size());
            const StartRun run = spawnWindowStart(window.key, window.command);
            // One failed run, even in the warm-up, ends the pass. Runs gathered so far stay in the
            // map, so the caller must look at the result before using it.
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

// The member pointer lets one function serve every figure of StartRun. A window without runs gives
// 0, as median does for an empty list.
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
    // The keys must stay distinct and match those used for the figures below: an unknown key would
    // find no runs and yield 0 without an error.
    QList<Window> windows = {
        {QStringLiteral("main"), QStringLiteral("main window       "),
         {setup.mainExecutable, QStringLiteral("--window"), QStringLiteral("main"), setup.programDirectory}},
        {QStringLiteral("bare"), QStringLiteral("bare program      "), {setup.bareExecutable, QStringLiteral("bare")}},
        {QStringLiteral("text"), QStringLiteral("one QLabel        "), {setup.bareExecutable, QStringLiteral("text")}},
        {QStringLiteral("look"), QStringLiteral("the window's texts"), {setup.bareExecutable, QStringLiteral("look")}},
    };
    // The same executable and arguments as "main" except for the directory, so that the two differ
    // by their grids alone.
    if (!setup.largeDirectory.isEmpty()) {
        windows.append({QStringLiteral("large"), QStringLiteral("%1 grids       ").arg(setup.largeCount),
                        {setup.mainExecutable, QStringLiteral("--window"), QStringLiteral("main"),
                         setup.largeDirectory}});
    }

    // The empty string stands for the pass without a window manager, which comes first. Without a
    // configured manager it is the only pass.
    QStringList managers = {QString()};
    if (!setup.windowManager.isEmpty())
        managers.append(setup.windowManager);
    QList<Figure> figures;
    for (const QString& manager : managers) {
        // Lives for one pass and stays unstarted in the first. Its destructor kills a manager
        // still running when the pass ends.
        QProcess managerProcess;
        if (!manager.isEmpty()) {
            // The string is the program's name as a whole: setProgram does not split arguments off
            // it.
            managerProcess.setProgram(manager);
            managerProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            managerProcess.start();
            // Giving up here also drops the figures of the first pass, as the returned list is
            // empty.
            if (!managerProcess.waitForStarted(5000)) {
                *error = QStringLiteral("cannot start the window manager %1").arg(manager);
                return {};
            }
            QThread::msleep(1500);  // until it manages the screen
        }
        QMap<QString, QList<StartRun>> runsOf;
        // The result is kept rather than acted on at once, so that the manager is stopped after a
        // failed pass too.
        const bool ran = runPass(windows, setup.runs, &runsOf, error);
        if (!manager.isEmpty()) {
            // Asks the manager to quit and gives it up to three seconds, so that it does not
            // linger while the results are worked out.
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
            // Width 6 with one decimal keeps the columns straight: 87.25 or 1204.5 take the same
            // six characters.
            details->append(QStringLiteral("  %1 %2  %3  %4  %5   CPU %6   %7 MiB")
                                .arg(window.label)
                                .arg(medianOf(runs, &StartRun::toMain), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toBuilt), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toFirstFrame), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::toPainted), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::cpuMilliseconds), 6, 'f', 1)
                                .arg(medianOf(runs, &StartRun::maxRssMegabytes), 5, 'f', 1));
        }

        // Tells the figures of the two passes apart: nothing is added in the first, a comma and
        // the manager's command in the second.
        const QString suffix = manager.isEmpty() ? QString() : QStringLiteral(", ") + manager;
        // `measured` of the main window (on `key`'s directory) beside the floor window's.
        const auto figure = [&runsOf](const QString& name, const QString& key, const QString& floorKey,
                                      const QString& floorName, double StartRun::*field, const QString& unit,
                                      Figure::Target target, double limit) {
            Figure f;
            f.name = name;
            f.floorName = floorName;
            f.unit = unit;
            // Both medians come from the map of the current pass, held by reference, so the lambda
            // must not outlive this iteration.
            f.measured = medianOf(runsOf.value(key), field);
            f.floor = medianOf(runsOf.value(floorKey), field);
            f.target = target;
            f.limit = limit;
            return f;
        };
        const QString main = QStringLiteral("main");
        const QString bare = QStringLiteral("bare");
        const QString floorName = QStringLiteral("bare QMainWindow program");
        figures.append(figure(QStringLiteral("start-up, complete frame%1").arg(suffix), main, bare, floorName,
                              &StartRun::toPainted, QStringLiteral("ms"), Figure::Target::MaxRatio, 1.5));
        figures.append(figure(QStringLiteral("peak memory (max RSS)%1").arg(suffix), main, bare, floorName,
                              &StartRun::maxRssMegabytes, QStringLiteral("MiB"), Figure::Target::MaxExtra, 9));
        // Set against the main window on the small directory, not the bare program, so that the
        // difference shows what the many grids add.
        if (!setup.largeDirectory.isEmpty()) {
            figures.append(figure(QStringLiteral("start-up, %1 grids%2").arg(setup.largeCount).arg(suffix),
                                  QStringLiteral("large"), main, QStringLiteral("the same on 5 grids"),
                                  &StartRun::toPainted, QStringLiteral("ms"), Figure::Target::MaxExtra, 50));
        }
    }
    // Appended once, after every pass has gone through, as a footnote to all the tables.
    details->append(QStringLiteral("  (the floors are a program of their own linking the widget library alone; \"one "
                                   "QLabel\" is its window showing one label: what drawing any text costs; \"the "
                                   "window's texts\" shows the main window's texts in its fonts, as labels alone)"));
    return figures;
}

}  // namespace bench
