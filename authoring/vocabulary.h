// French words in grid spelling, each with a score (100 = best known) and the rank it falls in,
// read from Debian's lists and from frequencies of use.
#pragma once

#include <QSet>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace authoring {

// Ranks, from the words a solver knows best to those he would curse.
enum Rank : int {
    kPreferred = 0,          // a two-letter word, a word of the preferred list or of the author's
    kPreferredInflected = 1, // plural, feminine or plain verb form of a preferred word
    kHeadword = 2,           // an entry of the spelling dictionary
    kHeadwordInflected = 3,  // plural, feminine or plain verb form of an entry
    kOtherForm = 4,          // any other form of the word list
    kRareConjugation = 5,    // past historic, imperfect subjunctive, "nous"/"vous" forms: the rare ones
};
constexpr int kRankCount = kRareConjugation + 1;

// How well a French solver knows a word, 0 to 100; the ranks are bands of scores, so that a
// list ordered by score, best first, is ordered by rank too.
constexpr int kBestScore = 100;
constexpr int kLowestScores[kRankCount] = {75, 50, 35, 20, 5, 0};
constexpr int lowestScoreOf(int rank) { return kLowestScores[rank]; }
constexpr int rankOfScore(int score)
{
    int rank = 0;
    while (rank < kRareConjugation && score < kLowestScores[rank])
        ++rank;
    return rank;
}
// The score a word given only a rank gets: within that rank's band.
constexpr int scoreOfRank(int rank)
{
    return rank == kPreferred ? 90 : rank == kRareConjugation ? 2 : kLowestScores[rank] + 5;
}

constexpr int kShortestWord = 2;
constexpr int kLongestWord = 14;

struct Word
{
    std::string letters;  // A to Z
    int rank = kOtherForm;
    int score = -1;       // 0 to kBestScore; below 0, scoreOfRank(rank)
};

struct VocabularySources
{
    QString wordListPath;   // one word a line, UTF-8 (Debian's wfrench)
    QString headwordsPath;  // a hunspell .dic: the part of each line before "/" is an entry
    QString preferredPath;  // optional: words to rank first, one a line
    // Optional signs of how well a word is known (see loadVocabulary); empty paths, or missing
    // files for the Debian ones, leave them out.
    QString frequenciesPath;   // "word subtitles-rank wikipedia-rank" lines
    QString vulgarPath;        // words to keep out unless rare forms are allowed, one a line
    QString englishPath;       // the same for English words
    QString dictionaryIndexPath;  // a dictd index (Debian's dict-freedict-fra-eng): its headwords
    QString thesaurusPath;     // a MyThes .dat (Debian's mythes-fr): its entries
    QSet<QString> rejected; // grid spellings never to use
    int maxRank = kRareConjugation;
};

struct Vocabulary
{
    std::vector<Word> words;  // distinct spellings of 2 to 14 letters, in alphabetical order
    QString error;            // why loading failed, in French; empty on success
};

Vocabulary loadVocabulary(const VocabularySources& sources);

// Reads a list of words (one a line, any case and accents, '#' starts a comment) as grid
// spellings; words that have no grid spelling (a hyphen, a digit) are left out.
std::optional<QSet<QString>> readSpellings(const QString& path);

}  // namespace authoring
