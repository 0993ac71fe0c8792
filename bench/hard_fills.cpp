// Remplir on hard patterns (bench/dures*.txt: 20 to 26 black cells, runs up to 14): fills found,
// proven impossible and undecided, times and words tried per second, beside Qxw on the same
// patterns and words. Needs no display.
#include "authoring_figures.h"
#include "qxw_peer.h"

#include "authoring/black_cells.h"
#include "authoring/filler.h"
#include "authoring/grid_check.h"
#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QMutex>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

// One buffered stream for the whole report, made at the first call. Its text may stay in the
// buffer until a flush, which is why the long stages below are preceded by one.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// One fill's result, written by the thread that ran it and read by the report after the threads
// have ended.
struct Run
{
    authoring::FillOutcome outcome = authoring::FillOutcome::NotFound;
    double seconds = 0;
    bool broken = false;  // filled with words the check refuses, or stopped without naming a slot
    long nodes = 0;
    QString blocking;     // the slot an undecided fill names
};

}  // namespace

// Works in three stages: the list and patterns are read, the fills run on several threads, then
// the report is made pattern by pattern with Qxw's run beside it. The status is 0 when the report
// is complete, even with fills proven impossible or undecided; it is 2 when the list or a pattern
// cannot be read, or when a fill breaks a rule.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Remplir on hard patterns, beside Qxw."));
    parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("The word-list file."),
                                        QStringLiteral("file"), QStringLiteral(CRUCIVERBE_WORD_LIST_FILE));
    const QCommandLineOption seedsOption(QStringLiteral("seeds"), QStringLiteral("Seeds per pattern (10)."),
                                         QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Time limit of a fill (10)."),
                                           QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Fills run at once (4)."),
                                        QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption qxwOption(QStringLiteral("qxw"), QStringLiteral("Qxw's executable, or none."),
                                       QStringLiteral("file"), QStringLiteral("/usr/games/qxw"));
    const QCommandLineOption qxwTimeoutOption(QStringLiteral("qxw-timeout"),
                                              QStringLiteral("Seconds before a Qxw fill is stopped (10)."),
                                              QStringLiteral("s"), QStringLiteral("10"));
    parser.addOptions({listOption, seedsOption, secondsOption, jobsOption, qxwOption, qxwTimeoutOption});
    parser.process(app);

    const QString listPath = parser.value(listOption);
    // Loaded once, before any timing, so the fills' times do not include it.
    const authoring::WordListLoad load = authoring::WordList::load(listPath);
    if (!load.ok()) {
        QTextStream(stderr) << load.error << Qt::endl;
        return 2;
    }
    struct Pattern
    {
        QString name;
        authoring::Draft draft;
        int blacks = 0;
        int longest = 0;
    };
    std::vector<Pattern> patterns;
    const QDir bench(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/bench"));
    // Sorted by name, so the patterns keep the same order, and the same task numbers, from run to
    // run.
    for (const QFileInfo& file : bench.entryInfoList({QStringLiteral("dures*.txt")}, QDir::Files, QDir::Name)) {
        QString error;
        const auto blacks = authoring::readBlackCells(file.filePath(), &error);
        if (!blacks) {
            QTextStream(stderr) << file.fileName() << ": " << error << Qt::endl;
            return 2;
        }
        // The longest slot starts at 0 here and is raised by the loop below.
        Pattern pattern{file.completeBaseName(), authoring::draftOf(*blacks), authoring::blackCount(*blacks), 0};
        for (const authoring::Slot& slot : authoring::slotsOf(pattern.draft))
            pattern.longest = std::max(pattern.longest, slot.length());
        patterns.push_back(pattern);
    }
    const int seeds = parser.value(seedsOption).toInt();
    const double limit = parser.value(secondsOption).toDouble();
    // At least one thread, or no task would be taken and the report would show untouched results.
    const int jobs = std::max(1, parser.value(jobsOption).toInt());
    // Holds the words and decks written for Qxw; it is removed with its contents when main
    // returns.
    QTemporaryDir work;
    const bench::QxwPeer qxw(parser.value(qxwOption), work.path());

    out() << "processors: " << QThread::idealThreadCount() << " (nproc); " << QSysInfo::prettyProductName() << "; Qt "
          << qVersion() << "\n"
          << patterns.size() << " patterns, seeds 1 to " << seeds << ", « Mots courants », " << limit
          << " s a fill, " << jobs << " fills at once\n\n";
    out().flush();

    // Every (pattern, seed) pair, shared out among `jobs` threads; the list is only read.
    std::vector<std::vector<Run>> runs(patterns.size(), std::vector<Run>(std::size_t(seeds)));
    // The next task to hand out. Tasks run through the seeds of one pattern before the next: with
    // 10 seeds, task 23 is the pattern at index 2 with seed 4. The results are sized beforehand,
    // so each task writes an element of its own and needs no lock.
    std::atomic<int> next{0};
    const int total = int(patterns.size()) * seeds;
    std::vector<QThread*> threads;
    for (int j = 0; j < jobs; ++j) {
        // Captures by reference, so what it uses must stay alive and unmoved until the threads
        // have been waited for.
        threads.push_back(QThread::create([&] {
            // The atomic increment gives a task to one thread alone. A thread done with a quick
            // fill takes the next task at once, so a slow pattern does not leave the others idle.
            for (int task = next++; task < total; task = next++) {
                const Pattern& pattern = patterns[std::size_t(task / seeds)];
                authoring::FillOptions options;
                options.seed = unsigned(task % seeds + 1);
                // The same rank bound, demand and time limit for all tasks: between two fills, the
                // pattern and the seed alone differ.
                options.maxRank = authoring::kOtherForm;
                options.minScore = authoring::kDemandScores[0];
                options.seconds = limit;
                // Times the fill and not the check after it. This is elapsed time, so running more
                // fills at once than there are free processors lengthens it.
                const auto start = std::chrono::steady_clock::now();
                const authoring::FillResult result = authoring::fillDraft(load.list, pattern.draft, options);
                Run& run = runs[std::size_t(task / seeds)][std::size_t(task % seeds)];
                run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                run.outcome = result.outcome;
                run.nodes = result.nodes;
                // A filled grid must also pass the word check; for other outcomes this is false,
                // and an undecided one is judged just below.
                run.broken = result.outcome == authoring::FillOutcome::Filled
                             && !authoring::checkWords(load.list, result.cells).empty();
                if (result.outcome == authoring::FillOutcome::NotFound) {
                    // Stopped by the limit, the fill must say so and name the slot that blocks.
                    run.blocking = result.blocking ? authoring::slotName(*result.blocking, pattern.draft.shape()) : QString();
                    // Compares with the filler's own message: if its wording changes there, this
                    // text must follow, or undecided fills will be reported as broken.
                    run.broken = run.blocking.isEmpty() || !result.message.contains(run.blocking)
                                 || !result.message.startsWith(QStringLiteral("Aucun remplissage trouvé en "));
                }
            }
        }));
        threads.back()->start();
    }
    // A QThread must not be destroyed while it runs. Once all have been waited for, the results
    // can be read without a lock.
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }

    // Qxw starts after our threads have ended, so the two do not compete for processors. The path
    // stays empty when Qxw is not available, and its column then shows a dash.
    QString qxwWords;
    if (qxw.available())
        qxwWords = qxw.writeWords(QStringLiteral("mots-courants.txt"), bench::fillWords(load.list));

    out() << "pattern   blacks longest  filled impossible undecided  median   slowest   words tried/s   Qxw   "
             "(blocking most often when undecided)\n";
    int filled = 0, impossible = 0, undecided = 0, broken = 0;
    long allNodes = 0;
    double allSeconds = 0;
    QList<double> allTimes;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        int f = 0, p = 0, u = 0;
        long nodes = 0;
        double seconds = 0;
        QList<double> times;
        QMap<QString, int> named;
        for (const Run& run : runs[i]) {
            // The name is set for undecided fills alone, so this counts how often each slot was
            // blamed for one.
            if (!run.blocking.isEmpty())
                ++named[run.blocking];
            // A filled grid that breaks a rule is in none of the three counts, which may then add
            // up to less than the seeds. An undecided fill that names no slot counts both as
            // undecided and as broken.
            f += run.outcome == authoring::FillOutcome::Filled && !run.broken;
            p += run.outcome == authoring::FillOutcome::Impossible;
            u += run.outcome == authoring::FillOutcome::NotFound;
            broken += run.broken;
            nodes += run.nodes;
            seconds += run.seconds;
            times.push_back(run.seconds);
            allTimes.push_back(run.seconds);
        }
        filled += f;
        impossible += p;
        undecided += u;
        allNodes += nodes;
        // The sum of the fills' own times, not the time the program took: 40 s of fills on 4
        // threads may last about 10 s. The words tried per second are therefore the rate of one
        // fill, not of all threads together.
        allSeconds += seconds;
        QString peer = QStringLiteral("-");
        if (!qxwWords.isEmpty()) {
            // Qxw gets one run for each pattern, where ours gets one for each seed.
            const bench::QxwRun done =
                qxw.run(qxwWords, qxw.writeDeck(patterns[i].name + QStringLiteral(".qxd"), patterns[i].draft),
                        parser.value(qxwTimeoutOption).toDouble());
            peer = done.timedOut ? QStringLiteral("stopped at %1 s").arg(done.milliseconds / 1000, 0, 'f', 1)
                   : QStringLiteral("%1 in %2 s")
                         .arg(done.filled ? QStringLiteral("filled") : QStringLiteral("none"))
                         .arg(done.milliseconds / 1000, 0, 'f', 2);
        }
        QString blocking;
        // The map goes through the names in order and a later one must have a strictly higher
        // count to win, so a tie keeps the first: counts of 3, 5 and 5 give the second name.
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (blocking.isEmpty() || it.value() > named.value(blocking))
                blocking = it.key();
        }
        if (!blocking.isEmpty())
            blocking = QStringLiteral("   (%1, %2 of %3)").arg(blocking).arg(named.value(blocking)).arg(u);
        // The last two texts go in together, in one call, so a percent sign in one of them is not
        // taken for a place to fill. A negative width aligns to the left.
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 s %8 s %9   %10%11\n")
                     .arg(patterns[i].name, -9)
                     .arg(patterns[i].blacks, 6)
                     .arg(patterns[i].longest, 7)
                     .arg(f, 7)
                     .arg(p, 10)
                     .arg(u, 9)
                     .arg(bench::median(times), 7, 'f', 2)
                     .arg(*std::max_element(times.begin(), times.end()), 7, 'f', 2)
                     .arg(seconds > 0 ? nodes / seconds : 0, 13, 'f', 0)
                     .arg(peer, blocking);
        // Shows each pattern's line as soon as it is ready, since the next Qxw run may take up to
        // its time limit.
        out().flush();
    }
    // The median here is taken over all the fills, not over the patterns' medians.
    out() << QStringLiteral("all       %1 filled, %2 proven impossible, %3 undecided; median %4 s, slowest %5 s, "
                            "%6 words tried/s\n")
                 .arg(filled)
                 .arg(impossible)
                 .arg(undecided)
                 .arg(bench::median(allTimes), 0, 'f', 2)
                 .arg(*std::max_element(allTimes.begin(), allTimes.end()), 0, 'f', 2)
                 .arg(allSeconds > 0 ? allNodes / allSeconds : 0, 0, 'f', 0);
    // Checked after the whole report is written, so the figures are there to read even when the
    // status tells of a failure.
    if (broken) {
        out() << broken << " fills broke a rule or stopped without naming the slot that blocks\n";
        return 2;
    }
    return 0;
}
