// The filler's word list: French words in grid spelling, each with a rank (0 = most common).
#pragma once

#include <QSet>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fill {

// Ranks, from the words a solver knows best to those he would curse.
enum Rank : int {
    kPreferred = 0,          // a two-letter word, or a word of the preferred list
    kPreferredInflected = 1, // plural, feminine or plain verb form of a preferred word
    kHeadword = 2,           // an entry of the spelling dictionary
    kHeadwordInflected = 3,  // plural, feminine or plain verb form of an entry
    kOtherForm = 4,          // any other form of the word list
    kRareConjugation = 5,    // past historic, imperfect subjunctive, "nous"/"vous" forms
};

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
    std::vector<Word> words;  // distinct spellings of 2 to 14 letters
    QString error;            // why loading failed, in French; empty on success
};

Vocabulary loadVocabulary(const VocabularySources& sources);

// Reads a list of words (one a line, '#' starts a comment) as grid spellings.
std::optional<QSet<QString>> readSpellings(const QString& path);

}  // namespace fill
