/*
 * Measures loading the word list, answering suggestion queries and filling grids, and pairs each
 * with a baseline: Qxw, a plain file read or a linear scan. The three measuring functions return
 * raw samples with a problem text, which stays empty unless something makes the figures invalid;
 * the caller reduces the samples with median and percentile. Results are checked as well as timed:
 * query answers must equal those of the scan, and filled grids must pass the word check. Qxw's
 * part is skipped when it is not available, leaving its samples empty.
 */
#include "authoring_figures.h"

#include "authoring/filler.h"
#include "authoring/grid_check.h"
#include "authoring/suggestions.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <random>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, which a change of the system time cannot move, and keeps fractions of a
// millisecond.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What suggestionsFor answers, found the plain way: every word of the length, one by one.
int scanCount(const authoring::Lexicon& lexicon, const std::string& pattern, int end, QStringList* first)
{
    int count = 0;
    // The end is exclusive. The caller picks the lexicon by the pattern's length, so every
    // position of the pattern exists in the word.
    for (int i = 0; i < end; ++i) {
        const std::string_view word = lexicon.word(i);
        bool fits = true;
        for (std::size_t p = 0; p < pattern.size() && fits; ++p)
            fits = pattern[p] == authoring::kOpenCell || pattern[p] == word[p];
        if (!fits)
            continue;
        // Keeps the first 100 matches, the limit also given to suggestionsFor, but goes on
        // counting, so both the shown words and the total can be compared.
        if (first->size() < 100)
            first->append(QString::fromLatin1(word.data(), qsizetype(word.size())));
        ++count;
    }
    return count;
}

}  // namespace

// With an even number of samples this is the upper of the two middle ones, not their mean: four
// samples give index 2.
double median(QList<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

// Sorts its own copy, so the caller's order is kept. Ten samples and 0.5 give index 5; a fraction
// of 1 would give index 10 and is held to 9, the largest. No samples give 0.
double percentile(QList<double> samples, double fraction)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype index = std::min<qsizetype>(samples.size() - 1, qsizetype(fraction * double(samples.size())));
    return samples.at(index);
}

LoadFigures measureLoad(const QString& listPath, const QString& self, const QxwPeer& qxw, int runs)
{
    LoadFigures figures;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.start(self, {QStringLiteral("--load-once"), listPath});
        // Covers a process that does not start, one that takes over 30 seconds and one that
        // reports failure. The figures gathered so far are returned along with the problem.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            figures.problem = QStringLiteral("the list did not load in a new process");
            return figures;
        }
        figures.freshProcess.append(process.readAllStandardOutput().trimmed().toDouble());

        Clock::time_point start = Clock::now();
        const authoring::WordListLoad load = authoring::WordList::load(listPath);
        figures.warm.append(millisecondsSince(start));
        if (!load.ok()) {
            figures.problem = load.error;
            return figures;
        }
        // The floor for the warm load: the same bytes read with no parsing, just after the load
        // has read them. A failed or empty read adds no sample.
        start = Clock::now();
        QFile file(listPath);
        if (file.open(QIODevice::ReadOnly) && file.readAll().size() > 0)
            figures.reading.append(millisecondsSince(start));
    }

    if (!qxw.available())
        return figures;
    const authoring::WordListLoad load = authoring::WordList::load(listPath);
    QStringList words;
    for (const authoring::Word& word : load.list.words())
        words.append(QString::fromStdString(word.letters));
    const QString all = qxw.writeWords(QStringLiteral("tous-les-mots.txt"), words);
    const QString one = qxw.writeWords(QStringLiteral("un-mot.txt"), {QStringLiteral("MAISON")});
    const QString deck = qxw.writeEmptyDeck(QStringLiteral("vide.qxd"));
    QList<double> full, bare;
    // Qxw gets a third of the runs but at least three: 15 runs give 5.
    for (int run = 0; run < std::max(3, runs / 3); ++run) {
        full.append(qxw.run(all, deck, 60).milliseconds);
        bare.append(qxw.run(one, deck, 60).milliseconds);
    }
    // Its own start-up, the same for any list, is not loading.
    const double startUp = median(bare);
    // The one-word runs use the same deck, so their median stands for everything except the long
    // list. If it is 40 ms, a full run of 100 ms counts as 60.
    for (const double ms : full)
        figures.qxw.append(ms - startUp);
    return figures;
}

QueryFigures measureQueries(const authoring::WordList& list, const QList<authoring::Draft>& grids, int count)
{
    QueryFigures figures;
    std::vector<std::string> answers;
    for (const authoring::Draft& grid : grids) {
        for (const authoring::Slot& slot : authoring::slotsOf(grid))
            answers.push_back(authoring::patternOf(grid, slot));
    }
    if (answers.empty()) {
        figures.problem = QStringLiteral("no grid to take queries from");
        return figures;
    }
    // As an author types: some letters of a real word known, at least one cell open.
    std::mt19937 random(1);
    std::vector<std::string> patterns;
    for (int i = 0; i < count; ++i) {
        std::string pattern = answers[std::size_t(i) % answers.size()];
        // The remainder is at most the length minus one, which guarantees an open cell. The
        // pattern must not be empty, or this would divide by zero.
        const int known = int(random() % pattern.size());
        std::vector<int> positions(pattern.size());
        for (std::size_t p = 0; p < positions.size(); ++p)
            positions[p] = int(p);
        std::shuffle(positions.begin(), positions.end(), random);
        // Positions after the first known ones in the shuffled order are opened. With MAISON, two
        // known and an order starting 3, 0, only the S and the M remain.
        for (std::size_t p = std::size_t(known); p < positions.size(); ++p)
            pattern[std::size_t(positions[p])] = authoring::kOpenCell;
        patterns.push_back(pattern);
    }
    // The patterns are all built beforehand, so only the query and the scan are timed.
    for (const std::string& pattern : patterns) {
        Clock::time_point start = Clock::now();
        const authoring::Suggestions found = authoring::suggestionsFor(list, pattern, 100);
        figures.engine.append(millisecondsSince(start));

        const authoring::Lexicon& lexicon = list.lexicon(int(pattern.size()));
        QStringList first;
        start = Clock::now();
        // Stops at the end of the highest rank the list allows, so the scan covers the words that
        // suggestions may come from.
        const int scanned = scanCount(lexicon, pattern, lexicon.endOfRank(list.maxRank()), &first);
        figures.scan.append(millisecondsSince(start));
        // The order of the words counts too, not just their number. A later disagreement replaces
        // an earlier one in the text.
        if (scanned != found.count || first != found.words)
            figures.problem = QStringLiteral("the index and the scan disagree on %1").arg(QString::fromStdString(pattern));
    }
    return figures;
}

// Cut at the same rank as maxRank in measureFills; change both together, or Qxw would work from a
// different range of words.
QStringList fillWords(const authoring::WordList& list)
{
    QStringList words;
    for (const authoring::Word& word : list.words()) {
        if (word.rank <= authoring::kOtherForm)
            words.append(QString::fromStdString(word.letters));
    }
    return words;
}

// Takes the patterns by value, adds the samples to that copy and returns it inside the figures.
FillFigures measureFills(const QString& listPath, QList<PatternRuns> patterns, int seeds, const QxwPeer& qxw,
                         int qxwRuns, double qxwTimeout)
{
    FillFigures figures;
    QString qxwWords;
    // Loaded once outside the clock, for Qxw's word file and scores. Each seed loads the list
    // again inside its timed part, because the reported figure includes the load.
    const authoring::WordListLoad scoring = authoring::WordList::load(listPath);
    for (PatternRuns& pattern : patterns) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const Clock::time_point start = Clock::now();
            const authoring::WordListLoad load = authoring::WordList::load(listPath);
            // As the desk fills by default: « Mots courants ».
            authoring::FillOptions options;
            options.seed = unsigned(seed);
            options.maxRank = authoring::kOtherForm;
            options.minScore = authoring::kDemandScores[0];
            const authoring::FillResult result = authoring::fillDraft(load.list, pattern.draft, options);
            // Recorded before the outcome is looked at, so a failed fill still counts in the
            // times, while the continue below keeps it out of ranks and scores.
            pattern.seconds.append(millisecondsSince(start) / 1000);
            pattern.nodes.append(result.nodes);
            if (result.outcome != authoring::FillOutcome::Filled) {
                figures.problem = QStringLiteral("%1, seed %2: %3").arg(pattern.name).arg(seed).arg(result.message);
                continue;
            }
            if (!authoring::checkWords(load.list, result.cells).empty())
                figures.problem = QStringLiteral("%1, seed %2: a slot is no word or a word is used twice")
                                      .arg(pattern.name)
                                      .arg(seed);
            ++figures.scores.fills;
            for (const authoring::Slot& slot : authoring::slotsOf(result.cells)) {
                const QString word = QString::fromStdString(authoring::patternOf(result.cells, slot));
                ++figures.ranks[std::size_t(load.list.rankOf(word).value_or(0))];
                figures.scores.add(load.list.score(word));
            }
        }
        if (!qxw.available())
            continue;
        // The word file is written for the first pattern and shared by the rest; only the deck
        // differs between them.
        if (qxwWords.isEmpty()) {
            qxwWords = qxw.writeWords(QStringLiteral("mots-courants.txt"), fillWords(scoring.list));
        }
        const QString deck = qxw.writeDeck(pattern.name + QStringLiteral(".qxd"), pattern.draft);
        // One timeout ends the runs for this pattern, so it costs a single time limit instead of
        // one per run. The stopped run's time stays among the samples.
        for (int run = 0; run < qxwRuns && !pattern.qxwTimedOut; ++run) {
            const QxwRun done = qxw.run(qxwWords, deck, qxwTimeout);
            pattern.qxwSeconds.append(done.milliseconds / 1000);
            pattern.qxwTimedOut = done.timedOut;
            pattern.qxwFilled = pattern.qxwFilled && done.filled;
            // Words from a run that did not fill the grid are left out, as on our side, so both
            // scores describe finished fills.
            if (done.filled) {
                ++figures.qxwScores.fills;
                for (const QString& word : done.words)
                    figures.qxwScores.add(scoring.list.score(word));
            }
        }
    }
    figures.patterns = patterns;
    return figures;
}

}  // namespace bench
