// The word engine's figures: loading the list, a suggestion query, "Remplir", each beside its peer.
#pragma once

#include "qxw_peer.h"

#include "authoring/slots.h"
#include "authoring/vocabulary.h"
#include "authoring/word_list.h"

#include <QList>
#include <QString>

#include <array>

namespace bench {

double median(QList<double> samples);
double percentile(QList<double> samples, double fraction);

struct LoadFigures
{
    QList<double> freshProcess;  // ms, the first load of a new process (the program's case)
    QList<double> warm;          // ms, loads again in the same process
    QList<double> reading;       // ms, reading the file alone: the floor
    QList<double> qxw;           // ms, Qxw loading the same words, its start-up taken off
    QString problem;
};

// `self` is this executable, run with --load-once for the fresh-process figure.
LoadFigures measureLoad(const QString& listPath, const QString& self, const QxwPeer& qxw, int runs);

struct QueryFigures
{
    QList<double> engine;  // ms per query
    QList<double> scan;    // ms per query, reading every word of the length: the floor
    QString problem;
};

// `count` patterns from the shipped grids' words with some letters taken out, each asked for
// its first 100 words and its count, as the creation mode asks.
QueryFigures measureQueries(const authoring::WordList& list, const QList<authoring::Draft>& grids, int count);

struct PatternRuns
{
    QString name;
    authoring::Draft draft;
    QList<double> seconds;  // per seed, the list's load included
    QList<long> nodes;
    QList<double> qxwSeconds;
    bool qxwFilled = true;
    bool qxwTimedOut = false;
};

// The scores of the words of fills.
struct FillScores
{
    int words = 0;
    long total = 0;
    int common = 0;   // scored 50 or more
    int poor = 0;     // scored under 20
    int fills = 0;
    void add(int score)
    {
        ++words;
        total += score;
        common += score >= 50 ? 1 : 0;
        poor += score < 20 ? 1 : 0;
    }
};

struct FillFigures
{
    QList<PatternRuns> patterns;
    std::array<int, authoring::kRankCount> ranks{};  // words of each rank over every fill
    FillScores scores;     // ours, at the desk's default demand
    FillScores qxwScores;  // Qxw's, on the same words
    QString problem;  // a fill that failed or broke a rule
};

// The words the desk's fill may use, no more, no fewer (its demand only orders them): what Qxw
// is given.
QStringList fillWords(const authoring::WordList& list);

// Each pattern filled with `seeds` seeds from a freshly loaded list, default options; Qxw
// `qxwRuns` times on the words the fill may use.
FillFigures measureFills(const QString& listPath, QList<PatternRuns> patterns, int seeds, const QxwPeer& qxw,
                         int qxwRuns, double qxwTimeout);

}  // namespace bench
