// French words in grid spelling, each with a rank (0 = most common), read from Debian's lists.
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

constexpr int kShortestWord = 2;
constexpr int kLongestWord = 14;

struct Word
{
    std::string letters;  // A to Z
    int rank = kOtherForm;
};

struct VocabularySources
{
    QString wordListPath;   // one word a line, UTF-8 (Debian's wfrench)
    QString headwordsPath;  // a hunspell .dic: the part of each line before "/" is an entry
    QString preferredPath;  // optional: words to rank first, one a line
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
