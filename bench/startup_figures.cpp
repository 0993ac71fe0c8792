#include "startup_figures.h"

#include "timing.h"
#include "window_start.h"

#include <QMap>

namespace bench {

QList<Figure> startupFigures(const QString& executable, const QString& programDirectory, int runs,
                             QStringList* details, QString* error)
{
    const QStringList modes = {QStringLiteral("main"), QStringLiteral("bare"), QStringLiteral("text")};
    QMap<QString, QList<StartRun>> runsOf;
    for (int round = 0; round <= runs; ++round) {
        for (qsizetype k = 0; k < modes.size(); ++k) {
            const QString& mode = modes.at((round + k) % modes.size());
            const StartRun run = spawnWindowStart(executable, mode, programDirectory);
            if (!run.error.isEmpty()) {
                *error = run.error;
                return {};
            }
            if (round > 0)
                runsOf[mode].append(run);
        }
    }
    const auto medianOf = [&runsOf](const QString& mode, double StartRun::*field) {
        QList<double> values;
        for (const StartRun& run : runsOf.value(mode))
            values.append(run.*field);
        return median(values);
    };
    const QStringList labels = {QStringLiteral("main window  "), QStringLiteral("bare window  "),
                                QStringLiteral("one QLabel   ")};
    details->append(QStringLiteral("start-up, medians of %1 runs: ms from the spawn to main(), to the window built, "
                                   "to its first frame; CPU ms of the whole run; max RSS").arg(runs));
    for (qsizetype k = 0; k < modes.size(); ++k) {
        const QString& mode = modes.at(k);
        details->append(QStringLiteral("  %1 %2  %3  %4   CPU %5   %6 MB")
                            .arg(labels.at(k))
                            .arg(medianOf(mode, &StartRun::toMain), 6, 'f', 1)
                            .arg(medianOf(mode, &StartRun::toBuilt), 6, 'f', 1)
                            .arg(medianOf(mode, &StartRun::toPainted), 6, 'f', 1)
                            .arg(medianOf(mode, &StartRun::cpuMilliseconds), 6, 'f', 1)
                            .arg(medianOf(mode, &StartRun::maxRssMegabytes), 5, 'f', 1));
    }
    details->append(QStringLiteral("  (\"one QLabel\" is a QMainWindow showing one label: what loading any font costs)"));

    Figure startup;
    startup.name = QStringLiteral("start-up to first frame (process)");
    startup.floorName = QStringLiteral("bare QMainWindow");
    startup.unit = QStringLiteral("ms");
    startup.measured = medianOf(modes.at(0), &StartRun::toPainted);
    startup.floor = medianOf(modes.at(1), &StartRun::toPainted);
    startup.target = Figure::Target::MaxRatio;
    startup.limit = 1.8;

    Figure memory;
    memory.name = QStringLiteral("peak memory (max RSS)");
    memory.floorName = QStringLiteral("bare QMainWindow");
    memory.unit = QStringLiteral("MB");
    memory.measured = medianOf(modes.at(0), &StartRun::maxRssMegabytes);
    memory.floor = medianOf(modes.at(1), &StartRun::maxRssMegabytes);
    memory.target = Figure::Target::MaxExtraMegabytes;
    memory.limit = 10;
    return {startup, memory};
}

}  // namespace bench
