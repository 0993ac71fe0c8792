// Cruciverbe's benchmarks: each figure beside its floor, in one run (see README.md).
#include "freeze_figures.h"
#include "grid_files.h"
#include "paint_watch.h"
#include "report.h"
#include "scenarios.h"
#include "startup_figures.h"
#include "timing.h"
#include "window_start.h"
#include "window/main_window.h"
#include "support/controls.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
// Without the Valgrind header both macros expand to nothing: profile() still compiles and runs its
// rounds, but marks no ranges.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

constexpr int kProgramGrids = 5;  // as many as the program ships

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The grids are written only once mkpath has succeeded; a failure in either step is printed and
// left for main to turn into status 2.
bool makeDirectory(const QString& path, int grids)
{
    QString error;
    if (!QDir().mkpath(path) || !bench::writeGridFiles(path, grids, &error)) {
        err() << "cannot write the grids in " << path << ": " << error << Qt::endl;
        return false;
    }
    return true;
}

bench::Figure timeScenario(const bench::Scenario& scenario)
{
    // Both halves are timed in one call, and each series is then reduced to its median, so a few
    // slow rounds do not move the figure.
    const bench::PairTimes times = bench::timePair(scenario.measured, scenario.floor, 3, scenario.rounds);
    bench::Figure figure;
    figure.name = scenario.name;
    figure.floorName = scenario.floorName;
    figure.unit = QStringLiteral("ms");
    figure.measured = bench::median(times.work);
    figure.settled = bench::median(times.settled);
    figure.floor = bench::median(times.floor);
    figure.target = bench::Figure::Target::MaxMilliseconds;
    figure.limit = scenario.limitMilliseconds;
    figure.judgeSettled = scenario.judgeSettled;
    // Comes after the timing because it inspects what the rounds left behind: the widgets'
    // contents, the bytes or names the floor read, and the count of missed repaints.
    figure.problem = scenario.verify();
    return figure;
}

// Under `valgrind --tool=callgrind --collect-atstart=no`: part 1 of the output counts the
// calls alone, part 2 the repaints they caused.
void profile(const bench::Scenario& scenario)
{
    // Each round toggles collection twice, so it is off again at the end, as it was at the start.
    // An odd number of toggles would swap what is counted and what is not for the rest of the run.
    const int rounds = 10;
    for (int i = 0; i < rounds; ++i) {
        scenario.measured.prepare();
        CALLGRIND_TOGGLE_COLLECT;
        scenario.measured.timed();
        CALLGRIND_TOGGLE_COLLECT;
        scenario.measured.settle();
    }
    // A dump also resets the counters to zero, so the second part does not contain the calls
    // counted in the first.
    CALLGRIND_DUMP_STATS_AT("work");
    for (int i = 0; i < rounds; ++i) {
        scenario.measured.prepare();
        // Runs with collection off: the call is needed here only to cause the repaint that the
        // settle step then handles.
        scenario.measured.timed();
        CALLGRIND_TOGGLE_COLLECT;
        scenario.measured.settle();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_DUMP_STATS_AT("repaint");
}

// 0 when every target is met, 1 when one is missed, 2 when a figure cannot be trusted.
int exitStatus(const QList<bench::Figure>& figures)
{
    // The two flags are kept apart because met() is also false for a figure with a problem. With
    // one invalid figure and one missed target the status is 2, since an invalid figure outranks a
    // miss.
    bool valid = true;
    bool met = true;
    for (const bench::Figure& figure : figures) {
        valid = valid && figure.problem.isEmpty();
        met = met && figure.met();
    }
    return !valid ? 2 : met ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Read before QApplication is built, so the time handed to runWindowStart precedes Qt's own
    // set-up.
    const qint64 entered = bench::monotonicNanoseconds();
    QApplication app(argc, argv);
    // Must come before the parser: --window is not among its options, and process() ends the
    // program on an option it does not know.
    if (argc == 4 && qstrcmp(argv[1], "--window") == 0 && qstrcmp(argv[2], "main") == 0)
        return bench::runWindowStart(QString::fromLocal8Bit(argv[3]), entered);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cruciverbe benchmarks; run under X (bench/run.sh does)."));
    parser.addHelpOption();
    const QCommandLineOption startupRuns(QStringLiteral("startup-runs"), QStringLiteral("Start-ups of each window."),
                                         QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds of each in-process figure."),
                                    QStringLiteral("n"), QStringLiteral("41"));
    const QCommandLineOption files(QStringLiteral("files"), QStringLiteral("Grid files in the large directory."),
                                   QStringLiteral("n"), QStringLiteral("10000"));
    const QCommandLineOption profileOption(QStringLiteral("profile"),
                                           QStringLiteral("Run one figure for callgrind: open, check or list."),
                                           QStringLiteral("figure"));
    const QCommandLineOption writeGrids(QStringLiteral("write-grids"),
                                        QStringLiteral("Only write a program directory of grids (for --window)."),
                                        QStringLiteral("dir"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Figures to take, comma-separated: startup, open, check, list, freeze."),
                                  QStringLiteral("figures"), QStringLiteral("startup,open,check,list,freeze"));
    // The default depends on the machine: openbox when it is found on the PATH, otherwise "none",
    // so a run without it needs no extra option.
    const QCommandLineOption windowManager(
        QStringLiteral("window-manager"),
        QStringLiteral("Window manager for the second start-up pass (\"none\" for none)."), QStringLiteral("command"),
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ? QStringLiteral("none")
                                                                              : QStringLiteral("openbox"));
    parser.addOptions({startupRuns, rounds, files, profileOption, writeGrids, only, windowManager});
    parser.process(app);
    // Empty parts are dropped, so "open,,check" gives two names.
    const QStringList wanted = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList known = {QStringLiteral("startup"), QStringLiteral("open"), QStringLiteral("check"),
                               QStringLiteral("list"), QStringLiteral("freeze")};
    // Checked before any directory is written or window opened, so a mistyped name stops the run
    // at once instead of silently leaving a figure out.
    for (const QString& figure : wanted) {
        if (!known.contains(figure)) {
            err() << "unknown figure " << figure << ": " << known.join(QLatin1String(", ")) << Qt::endl;
            return 2;
        }
    }

    // Writes to the directory the caller named, which stays after the program ends, unlike the
    // temporary one below.
    if (parser.isSet(writeGrids))
        return makeDirectory(parser.value(writeGrids), kProgramGrids) ? 0 : 2;

    // Removed with its contents when main returns, on the early error returns too; whatever the
    // figures write under it needs no clean-up of its own.
    QTemporaryDir work;
    bench::Directories directories;
    directories.program = QDir(work.path()).filePath(QStringLiteral("programme"));
    directories.large = QDir(work.path()).filePath(QStringLiteral("grilles"));
    directories.largeCount = parser.value(files).toInt();
    if (!work.isValid() || !makeDirectory(directories.program, kProgramGrids)
        || !makeDirectory(directories.large, directories.largeCount))
        return 2;

    QList<bench::Figure> figures;
    QStringList details;
    // Start-up figures are taken before this process opens its own main window. A profile run
    // skips them, whatever --only says.
    if (!parser.isSet(profileOption) && wanted.contains(QLatin1String("startup"))) {
        QString error;
        bench::StartupSetup setup;
        setup.mainExecutable = QCoreApplication::applicationFilePath();
        setup.bareExecutable = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cruciverbe_bench_bare"));
        setup.programDirectory = directories.program;
        setup.largeDirectory = directories.large;
        setup.largeCount = directories.largeCount;
        // For "none" the field is left as StartupSetup initialises it.
        if (parser.value(windowManager) != QLatin1String("none"))
            setup.windowManager = parser.value(windowManager);
        // toInt() gives 0 for text that is not a number, so both "abc" and "0" become one run.
        setup.runs = std::max(1, parser.value(startupRuns).toInt());
        figures = bench::startupFigures(setup, &details, &error);
        if (figures.isEmpty()) {
            err() << "start-up run failed: " << error << Qt::endl;
            return 2;
        }
    }
    // Profiling needs the window even with "--only startup", hence the first test. When start-up
    // alone is wanted, the report is printed below without a main window being created here.
    const bool inProcess = parser.isSet(profileOption) || wanted.contains(QLatin1String("open"))
                           || wanted.contains(QLatin1String("check")) || wanted.contains(QLatin1String("list"))
                           || wanted.contains(QLatin1String("freeze"));
    if (!inProcess) {
        QTextStream out(stdout);
        bench::printReport(out, figures, details);
        return exitStatus(figures);
    }

    // Declared before the two watches, which keep plain pointers to its widgets: locals are
    // destroyed in reverse order, so the watches remove their event filters while the window still
    // exists.
    MainWindow window(directories.program);
    bench::PaintWatch windowPaint(&window);
    // Under X it is the window manager that maximises a window. Setting the geometry as well gives
    // the window the screen's size when none is running.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // The first paint has to be over before the scenarios start, or its cost would fall into their
    // first round.
    if (!windowPaint.waitForPaint(20000)) {
        err() << "the main window was never painted" << Qt::endl;
        return 2;
    }
    // An item view paints its rows in its viewport. Watching that alone keeps a repaint elsewhere
    // in the window from ending the wait for the list.
    bench::PaintWatch listPaint(testing::ui(window).File1->viewport());
    const QList<bench::Scenario> scenarios =
        bench::makeScenarios(window, directories, windowPaint, listPaint, std::max(1, parser.value(rounds).toInt()));

    if (parser.isSet(profileOption)) {
        // Matches against the scenarios' keys, so "startup" and "freeze", which have none, are
        // refused here. Neither the floor nor verify() is run for a profile.
        for (const bench::Scenario& scenario : scenarios) {
            if (scenario.key == parser.value(profileOption)) {
                profile(scenario);
                return 0;
            }
        }
        err() << "unknown figure " << parser.value(profileOption) << ": open, check or list" << Qt::endl;
        return 2;
    }

    // The order is that of makeScenarios, not of the option: "--only list,open" still takes "open"
    // first.
    for (const bench::Scenario& scenario : scenarios) {
        if (wanted.contains(scenario.key))
            figures.append(timeScenario(scenario));
    }
    // Comes last and reuses the window in the state the scenarios left it.
    if (wanted.contains(QLatin1String("freeze"))) {
        bench::FreezeSetup setup;
        setup.programDirectory = directories.program;
        setup.programCount = kProgramGrids;
        setup.startDirectory = directories.large;
        setup.startCount = directories.largeCount;
        // This path and the next are only named here, not created; both lie under the temporary
        // directory and go with it.
        setup.hugeDirectory = QDir(work.path()).filePath(QStringLiteral("enorme"));
        setup.extraList = QDir(work.path()).filePath(QStringLiteral("un million de mots.txt"));
        QString error;
        const QList<bench::Figure> freezes = bench::freezeFigures(window, setup, &details, &error);
        // An empty list means failure, so the figures already taken are not printed either.
        if (freezes.isEmpty()) {
            err() << "freeze figures: " << error << Qt::endl;
            return 2;
        }
        figures += freezes;
    }
    QTextStream out(stdout);
    bench::printReport(out, figures, details);
    return exitStatus(figures);
}
