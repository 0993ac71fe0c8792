// The word engine's benchmarks: each figure beside a peer or a floor taken in the same run
// (see README.md, "The word engine"). Needs no display.
#include "authoring_figures.h"
#include "qxw_peer.h"

#include "authoring/black_cells.h"
#include "authoring/word_list.h"
#include "grid/grid_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <chrono>

namespace {

// One stream shared by every printing function here. It is buffered, so main flushes it where the
// text has to appear.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Below 1 three decimals are kept, so that a very short time does not print as zero: 0.1234 gives
// "0.123 ms" and 12.34 gives "12.3 ms".
QString milliseconds(double value)
{
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 1 ? 3 : 1);
}

// The same idea with two decimals from 1 upwards: 0.25 gives "0.250 s" and 2.5 gives "2.50 s".
QString seconds(double value)
{
    return QStringLiteral("%1 s").arg(value, 0, 'f', value < 1 ? 3 : 2);
}

// A peer without samples has a median of 0, which prints as "-" and avoids a division by zero.
// Small ratios get a third decimal: 1 against 20 gives "0.050x", 3 against 2 gives "1.50x".
QString ratio(double measured, double peer)
{
    return peer > 0 ? QStringLiteral("%1x").arg(measured / peer, 0, 'f', measured / peer < 0.1 ? 3 : 2) : QStringLiteral("-");
}

void row(const QStringList& cells)
{
    // Five widths serve rows of up to six cells, because the last cell is not padded. A longer row
    // would read past the array. Text wider than its column is not cut; it pushes the following
    // cells to the right.
    static const int widths[] = {40, 12, 30, 9, 12};
    QString line;
    for (int i = 0; i < cells.size(); ++i)
        line += cells.at(i).leftJustified(i + 1 < cells.size() ? widths[i] : 0) + QLatin1Char(' ');
    // Rows may end in empty cells, whose padding would otherwise leave trailing spaces.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    out() << line << '\n';
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// The black cells of a grid file, every other cell open.
std::optional<authoring::Draft> blacksOfGrid(const QString& path)
{
    // Letters in the file are dropped, so a fill starts from the pattern alone. A file that cannot
    // be read gives nullopt.
    const grid::FieldsRead read = grid::readGridFile(path, grid::kCellCount);
    if (!read.ok())
        return std::nullopt;
    authoring::Draft draft;
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i)
        draft.cell(i).black = read.fields.at(i) == grid::blackMarker();
    return draft;
}

}  // namespace

// Loads the list, gathers grids and patterns, runs the three measurements, then prints a table
// with a verdict per target. The result is 0 when all targets are met, 1 when at least one is
// missed, and 2 when the list does not load or a measurement reports a problem. With --load-once
// it is only the child process of measureLoad.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The word engine's figures, each beside Qxw or a floor."));
    parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("The word-list file."),
                                        QStringLiteral("file"), QStringLiteral(CRUCIVERBE_WORD_LIST_FILE));
    const QCommandLineOption seedsOption(QStringLiteral("seeds"), QStringLiteral("Seeds per pattern (10)."),
                                         QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption queriesOption(QStringLiteral("queries"), QStringLiteral("Suggestion queries (4000)."),
                                           QStringLiteral("n"), QStringLiteral("4000"));
    const QCommandLineOption loadsOption(QStringLiteral("loads"), QStringLiteral("Loads of the list (15)."),
                                         QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption qxwOption(QStringLiteral("qxw"), QStringLiteral("Qxw's executable, or none."),
                                       QStringLiteral("file"), QStringLiteral("/usr/games/qxw"));
    const QCommandLineOption qxwRunsOption(QStringLiteral("qxw-runs"), QStringLiteral("Qxw fills per pattern (3)."),
                                           QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption qxwTimeoutOption(QStringLiteral("qxw-timeout"),
                                              QStringLiteral("Seconds before a Qxw fill is stopped (60)."),
                                              QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption loadOnceOption(QStringLiteral("load-once"),
                                            QStringLiteral("Load the list once and print the milliseconds (used by "
                                                           "the load figure)."),
                                            QStringLiteral("file"));
    parser.addOptions({listOption, seedsOption, queriesOption, loadsOption, qxwOption, qxwRunsOption,
                       qxwTimeoutOption, loadOnceOption});
    // Handles --help and unknown options by itself, ending the process without returning here.
    parser.process(app);

    // measureLoad starts this same program with this option. The parent converts the whole
    // standard output to a number, so nothing else may be printed on this path. The clock starts
    // here, which leaves process start-up and option parsing out of the figure.
    if (parser.isSet(loadOnceOption)) {
        const auto start = std::chrono::steady_clock::now();
        const authoring::WordListLoad load = authoring::WordList::load(parser.value(loadOnceOption));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        out() << ms << Qt::endl;
        return load.ok() ? 0 : 1;
    }

    const QString listPath = parser.value(listOption);
    const authoring::WordListLoad load = authoring::WordList::load(listPath);
    if (!load.ok()) {
        QTextStream(stderr) << load.error << Qt::endl;
        return 2;
    }
    // Declared before the Qxw peer, which is given its path, so the directory is removed only
    // after the peer is gone.
    QTemporaryDir work;
    const bench::QxwPeer qxw(parser.value(qxwOption), work.path());

    out() << "processors: " << QThread::idealThreadCount() << " (nproc); " << QSysInfo::prettyProductName() << "; Qt "
          << qVersion() << '\n'
          << "list: " << listPath << ", " << load.list.size() << " words, " << QFile(listPath).size() / 1024 << " KB\n"
          << "peer: " << (qxw.available() ? parser.value(qxwOption) : QStringLiteral("none (install Debian's qxw)"))
          << "\n\n";
    // Shows the header before the measurements, which can take minutes.
    out().flush();

    const QString sourceDir = QStringLiteral(CRUCIVERBE_SOURCE_DIR);
    // These grids keep their letters, unlike those from blacksOfGrid, because measureQueries takes
    // its patterns from the words in them. An unreadable grid is skipped.
    QList<authoring::Draft> shipped;
    for (const QFileInfo& file : QDir(sourceDir + QStringLiteral("/resources/grids"))
                                     .entryInfoList({QStringLiteral("*.grd")}, QDir::Files, QDir::Name)) {
        const grid::FieldsRead read = grid::readGridFile(file.filePath(), grid::kCellCount);
        if (read.ok())
            shipped.append(grid::Grid::fromTexts(grid::kStandardShape, read.fields));
    }
    QList<bench::PatternRuns> patterns;
    // The number is padded to two digits, giving Grille01 to Grille05. A grid that cannot be read
    // is left out of the patterns.
    for (int number = 1; number <= 5; ++number) {
        const QString name = QStringLiteral("Grille%1").arg(number, 2, 10, QLatin1Char('0'));
        // The empty lists are filled by measureFills. The filled flag starts true because each Qxw
        // run is combined into it with &&, and one failure then keeps it false.
        if (const auto draft = blacksOfGrid(sourceDir + QStringLiteral("/resources/grids/") + name + QStringLiteral(".grd")))
            patterns.append({name, *draft, {}, {}, {}, true, false});
    }
    QString error;
    if (const auto blacks = authoring::readBlackCells(sourceDir + QStringLiteral("/bench/noires24.txt"), &error))
        patterns.append({QStringLiteral("noires24"), authoring::draftOf(*blacks), {}, {}, {}, true, false});

    // The measurements run one after another, so none competes with another for the processor.
    const bench::LoadFigures loads =
        bench::measureLoad(listPath, QCoreApplication::applicationFilePath(), qxw, parser.value(loadsOption).toInt());
    const bench::QueryFigures queries = bench::measureQueries(load.list, shipped, parser.value(queriesOption).toInt());
    const int seeds = parser.value(seedsOption).toInt();
    const bench::FillFigures fills = bench::measureFills(listPath, patterns, seeds, qxw, parser.value(qxwRunsOption).toInt(),
                                                         parser.value(qxwTimeoutOption).toDouble());

    QList<double> ours, theirs;
    double slowest = 0;
    bool qxwComplete = true;
    // Pools the samples of every pattern, so the medians below weigh each fill equally: six
    // patterns with 10 seeds give 60 times. The time of a fill that failed is among them.
    for (const bench::PatternRuns& pattern : fills.patterns) {
        ours += pattern.seconds;
        theirs += pattern.qxwSeconds;
        for (const double s : pattern.seconds)
            slowest = std::max(slowest, s);
        qxwComplete = qxwComplete && pattern.qxwFilled && !pattern.qxwTimedOut;
    }
    // Each word of a successful fill was counted under one rank, so the sum over the ranks is the
    // number of words.
    int words = 0;
    for (const int count : fills.ranks)
        words += count;
    const int rare = fills.ranks[authoring::kRareConjugation];

    const double loadMs = bench::median(loads.freshProcess);
    const double qxwLoadMs = bench::median(loads.qxw);
    const double p99 = bench::percentile(queries.engine, 0.99);
    const double scanP99 = bench::percentile(queries.scan, 0.99);
    const double fillMedian = bench::median(ours);
    const double qxwMedian = bench::median(theirs);
    // The empty problem text is part of every verdict: a measurement that stopped early may have
    // no samples, and their median of 0 would otherwise pass as met.
    const bool loadMet = loads.problem.isEmpty() && loadMs <= 30;
    const bool queryMet = queries.problem.isEmpty() && p99 <= 2;
    const bool fillMet = fills.problem.isEmpty() && fillMedian <= 0.5;
    const bool slowestMet = fills.problem.isEmpty() && slowest <= 3;
    const bool rareMet = rare == 0 && fills.problem.isEmpty();

    row({QStringLiteral("figure"), QStringLiteral("measured"), QStringLiteral("peer or floor"), QStringLiteral("ratio"),
         QStringLiteral("target")});
    row({QStringLiteral("load the list (new process, median)"), milliseconds(loadMs),
         QStringLiteral("Qxw, same words: ") + (loads.qxw.isEmpty() ? QStringLiteral("-") : milliseconds(qxwLoadMs)),
         ratio(loadMs, qxwLoadMs), QStringLiteral("<= 30 ms  ") + verdict(loadMet)});
    row({QStringLiteral("  again in the same process"), milliseconds(bench::median(loads.warm)),
         QStringLiteral("reading the file: ") + milliseconds(bench::median(loads.reading)),
         ratio(bench::median(loads.warm), bench::median(loads.reading)), QString()});
    row({QStringLiteral("suggestions, p99 of %1 queries").arg(queries.engine.size()), milliseconds(p99),
         QStringLiteral("scanning the words: ") + milliseconds(scanP99), ratio(p99, scanP99),
         QStringLiteral("<= 2 ms  ") + verdict(queryMet)});
    // A fraction of 1 asks percentile for the last sorted sample, that is, the slowest.
    row({QStringLiteral("  median, slowest"), milliseconds(bench::median(queries.engine)) + QLatin1Char(' ')
                                                  + milliseconds(bench::percentile(queries.engine, 1)),
         QStringLiteral("scanning: ") + milliseconds(bench::median(queries.scan)), QString(), QString()});
    row({QStringLiteral("Remplir, load included, median of %1").arg(ours.size()), seconds(fillMedian),
         QStringLiteral("Qxw batch fill: ") + (theirs.isEmpty() ? QStringLiteral("-") : seconds(qxwMedian)),
         ratio(fillMedian, qxwMedian), QStringLiteral("<= 0.5 s  ") + verdict(fillMet)});
    // Without Qxw the list is empty and qxwComplete keeps its initial true, so the cell is a bare
    // "-" with no remark about unfilled grids.
    row({QStringLiteral("Remplir, slowest"), seconds(slowest),
         QStringLiteral("Qxw slowest: ")
             + (theirs.isEmpty() ? QStringLiteral("-") : seconds(bench::percentile(theirs, 1)))
             + (qxwComplete ? QString() : QStringLiteral(" (not all filled)")),
         QString(), QStringLiteral("<= 3 s    ") + verdict(slowestMet)});
    row({QStringLiteral("rare forms in the fills"), QStringLiteral("%1 of %2 words").arg(rare).arg(words), QString(),
         QString(), QStringLiteral("none     ") + verdict(rareMet)});

    // Returns a dash when no word was scored, which also avoids dividing by zero. For example, 2
    // fills with 100 words, a total of 6400, 92 common and 3 poor give a mean of 64.0, 92.0 % and
    // 1.5 words per fill.
    const auto quality = [](const bench::FillScores& scores, const QString& what) {
        if (scores.words == 0)
            return QStringLiteral("%1: -").arg(what);
        return QStringLiteral("%1: mean score %2, %3 % scored 50 or more, %4 words under 20 per fill")
            .arg(what)
            .arg(double(scores.total) / scores.words, 0, 'f', 1)
            .arg(100.0 * scores.common / scores.words, 0, 'f', 1)
            .arg(double(scores.poor) / std::max(scores.fills, 1), 0, 'f', 1);
    };
    const double commonShare = fills.scores.words ? double(fills.scores.common) / fills.scores.words : 0;
    const double qxwShare = fills.qxwScores.words ? double(fills.qxwScores.common) / fills.qxwScores.words : 0;
    // Needs at least 90 % and strictly more than Qxw; a tie misses. Without Qxw its share is 0, so
    // the 90 % alone decides.
    const bool qualityMet = fills.problem.isEmpty() && commonShare >= 0.9 && commonShare > qxwShare;
    out() << "\nwords of the fills (target: 90 % scored 50 or more, ahead of Qxw) " << verdict(qualityMet) << '\n'
          << "  " << quality(fills.scores, QStringLiteral("ours, « Mots courants »")) << '\n'
          << "  " << quality(fills.qxwScores, QStringLiteral("Qxw, same words")) << '\n';

    out() << "\nper pattern (seeds 1 to " << seeds << "): ours median / slowest, Qxw median\n";
    for (const bench::PatternRuns& pattern : fills.patterns) {
        // Converted to double because median takes a list of doubles.
        QList<double> nodes;
        for (const long n : pattern.nodes)
            nodes.append(double(n));
        // A timeout is tested before a failed fill, so a stopped pattern shows "(stopped)" and not
        // "(no fill)". The padding applies to the time and remark together, and a text over eight
        // characters widens the line.
        out() << "  " << pattern.name.leftJustified(10) << ' '
              << seconds(bench::median(pattern.seconds)).rightJustified(8) << " / "
              << seconds(bench::percentile(pattern.seconds, 1)).rightJustified(8) << "   "
              << (pattern.qxwSeconds.isEmpty() ? QStringLiteral("-")
                                               : seconds(bench::median(pattern.qxwSeconds))
                                                     + (pattern.qxwTimedOut ? QStringLiteral(" (stopped)")
                                                        : pattern.qxwFilled ? QString()
                                                                            : QStringLiteral(" (no fill)")))
                     .rightJustified(8)
              << "   words tried: " << bench::median(nodes) << '\n';
    }
    out() << "words by rank over every fill:";
    for (int rank = 0; rank < authoring::kRankCount; ++rank)
        out() << ' ' << rank << ':' << fills.ranks[std::size_t(rank)];
    out() << '\n';
    // Problems are repeated at the end because the table shows them only as missed targets, mixed
    // with results that were really measured.
    for (const QString& problem : {loads.problem, queries.problem, fills.problem}) {
        if (!problem.isEmpty())
            out() << "INVALID: " << problem << '\n';
    }
    out().flush();
    // Tested before the targets, so an invalid run returns 2 whatever its figures say; 1 is left
    // for valid runs that were too slow or too poor.
    if (!loads.problem.isEmpty() || !queries.problem.isEmpty() || !fills.problem.isEmpty())
        return 2;
    return loadMet && queryMet && fillMet && slowestMet && rareMet && qualityMet ? 0 : 1;
}
