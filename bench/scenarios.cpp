/*
 * Builds the in-process measurements, each pairing a call on the real window with a plain file
 * operation as its floor. A scenario's closures share a sink, where the floor leaves what it read,
 * and a counter of missed repaints. Once the rounds are over, verify() checks both along with the
 * widgets, and returns an empty string when the figure can stand. The steps drain the event queue
 * before the timed part, so that work left over from earlier is not charged to it.
 */
#include "scenarios.h"

#include "grid_files.h"
#include "paint_watch.h"
#include "commands/check.h"
#include "commands/open_grid.h"
#include "window/directory_list.h"
#include "window/main_window.h"
#include "commands/texts.h"
#include "support/controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <memory>

namespace bench {

namespace {

constexpr int kPaintTimeoutMs = 5000;

// What the floors produce is kept here, so that no read can be optimised away.
struct Sink
{
    QByteArray bytes;
    QStringList names;
};

// A settle step that waits for the repaint and remembers when none came.
std::function<void()> repaintOf(PaintWatch& watch, std::shared_ptr<int> missed)
{
    // The watch is captured by reference and must outlive the scenario; the counter is shared, so
    // verify() sees what this step adds.
    return [&watch, missed] {
        if (!watch.waitForPaint(kPaintTimeoutMs))
            ++*missed;
    };
}

QString missedRepaints(const std::shared_ptr<int>& missed)
{
    // A single missed repaint is enough to give the figure a problem, and so to make the run end
    // with status 2.
    return *missed ? QStringLiteral("%1 rounds saw no repaint").arg(*missed) : QString();
}

Step readFile(const QString& path, std::shared_ptr<Sink> sink)
{
    // A file that cannot be opened leaves the sink empty, which openScenario's verify() then
    // reports. The floor changes nothing on screen, so it has no settle step.
    return {drainEvents, [path, sink] {
                QFile file(path);
                sink->bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }, {}};
}

Scenario openScenario(MainWindow& window, const Directories& directories, PaintWatch& paint, int rounds)
{
    const QString name = gridFileName(1);
    // The same index as the file name above, so these bytes are what the floor is expected to
    // read.
    const SampleGrid grid = sampleGrid(1);
    // Shared ownership, because the closures go on using it after this function has returned.
    auto sink = std::make_shared<Sink>();
    auto missed = std::make_shared<int>(0);
    Scenario s;
    s.key = QStringLiteral("open");
    s.name = QStringLiteral("open a grid (openFromList)");
    s.floorName = QStringLiteral("read the file into memory");
    s.measured = {drainEvents, [&window, name] { commands::openFromList(window.context(), window.context().programDirectory, name); }, repaintOf(paint, missed)};
    s.floor = readFile(QDir(directories.program).filePath(name), sink);
    s.rounds = rounds;
    s.limitMilliseconds = 1;
    s.verify = [&window, grid, sink, missed]() -> QString {
        if (sink->bytes != grid.bytes)
            return QStringLiteral("the floor did not read the grid file");
        if (testing::ui(window).List1->count() != 15 || testing::ui(window).List2->count() != 14)
            return QStringLiteral("the definition lists were not filled");
        for (int i = 0; i < grid.answers.size(); ++i) {
            const QString shown = testing::cosCell(window, i)->text();
            // After opening, a "$" cell must show its "$" and the others must be empty: an answer
            // already visible makes the figure invalid.
            if (shown != (grid.answers.at(i) == QLatin1String("$") ? grid.answers.at(i) : QString()))
                return QStringLiteral("cell %1 shows \"%2\" after opening").arg(i).arg(shown);
        }
        return missedRepaints(missed);
    };
    return s;
}

Scenario checkScenario(MainWindow& window, const Directories& directories, PaintWatch& paint, int rounds)
{
    const QString name = gridFileName(1);
    const SampleGrid grid = sampleGrid(1);
    auto sink = std::make_shared<Sink>();
    auto missed = std::make_shared<int>(0);
    // Each round checks a grid just opened and filled with its answers, as the user's
    // first check does.
    const auto prepare = [&window, name, grid] {
        // Opens the grid only when Label9 shows another name. In later rounds the cells are simply
        // filled again, which is enough for the next check.
        if (testing::ui(window).Label9->text() != name)
            commands::openFromList(window.context(), window.context().programDirectory, name);
        for (int i = 0; i < grid.answers.size(); ++i)
            testing::cosCell(window, i)->setText(grid.answers.at(i));
        // A result still on screen from the round before could leave the next check with nothing
        // new to paint, and its settle step would then wait in vain.
        window.game().solving().hideResult();
        // Handles the repaints that the filling caused, so they are not taken for the one the
        // check causes.
        drainEvents();
    };
    Scenario s;
    s.key = QStringLiteral("check");
    s.name = QStringLiteral("check a full grid (check)");
    s.floorName = QStringLiteral("read the file into memory");
    s.measured = {prepare, [&window] { commands::check(window.context()); }, repaintOf(paint, missed)};
    s.floor = readFile(QDir(directories.program).filePath(name), sink);
    s.rounds = rounds;
    s.limitMilliseconds = 0.5;
    s.verify = [&window, missed]() -> QString {
        // Only the last round's text is seen here. Anything but the message for a correct grid
        // means the check did not find the answers it was meant to accept.
        if (testing::ui(window).Label6->text() != texts::checkBravo())
            return QStringLiteral("the check said \"%1\"").arg(testing::ui(window).Label6->text());
        return missedRepaints(missed);
    };
    return s;
}

Scenario listScenario(MainWindow& window, const Directories& directories, PaintWatch& paint, int rounds)
{
    auto sink = std::make_shared<Sink>();
    auto missed = std::make_shared<int>(0);
    // Back to the small directory first, so that every round really changes the path.
    const auto prepare = [&window, &paint, directories] {
        testing::ui(window).Dir1->setPath(directories.program);
        // The result is ignored: only repaints awaited after the timed call count as missed.
        paint.waitForPaint(kPaintTimeoutMs);
        drainEvents();
    };
    const QString large = directories.large;
    Scenario s;
    s.key = QStringLiteral("list");
    s.name = QStringLiteral("file list on %1 grids (Dir1 path)").arg(directories.largeCount);
    s.floorName = QStringLiteral("QDir::entryList alone");
    // Until File1 is filled: a big directory is listed in the background.
    const int count = directories.largeCount;
    s.measured = {prepare, [&window, large, count] {
                      testing::ui(window).Dir1->setPath(large);
                      // Sleeps between events rather than spinning. It has no deadline, so the
                      // count must be exactly the number of files File1 will list, or the round
                      // does not end.
                      while (testing::ui(window).File1->count() != count)
                          QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                  }, repaintOf(paint, missed)};
    s.floor = {drainEvents, [large, sink] {
                   // Asks for names in order, ignoring case, so the floor includes the sorting as
                   // well as the directory read.
                   sink->names = QDir(large).entryList({texts::gridPattern()}, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase);
               }, {}};
    // These rounds are slow, so a quarter will do, but at least five: 41 gives 10, and 8 gives 5.
    s.rounds = std::max(5, rounds / 4);
    s.limitMilliseconds = 150;
    // The list is of use once laid out and painted, so the target covers the repaint.
    s.judgeSettled = true;
    s.verify = [&window, directories, sink, missed]() -> QString {
        // Checks the floor and the widget against the same count, so a figure is not accepted when
        // either listed fewer files than were asked for.
        if (sink->names.size() != directories.largeCount)
            return QStringLiteral("entryList found %1 files").arg(sink->names.size());
        if (testing::ui(window).File1->count() != directories.largeCount)
            return QStringLiteral("File1 lists %1 files").arg(testing::ui(window).File1->count());
        return missedRepaints(missed);
    };
    return s;
}

}  // namespace

// The scenarios keep references to the window and both watches, which must therefore outlive the
// returned list. The directory paths are copied.
QList<Scenario> makeScenarios(MainWindow& window, const Directories& directories, PaintWatch& windowPaint,
                              PaintWatch& listPaint, int rounds)
{
    return {openScenario(window, directories, windowPaint, rounds),
            checkScenario(window, directories, windowPaint, rounds),
            listScenario(window, directories, listPaint, rounds)};
}

}  // namespace bench
