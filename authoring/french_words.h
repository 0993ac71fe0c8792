// How a French word is spelt in a grid, the two-letter words a grid may hold, and word families.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace authoring::words {

// The word as grid cells hold it: upper case A to Z, accents dropped, Œ and Æ spelt out.
// Empty when the word has anything else (a hyphen, an apostrophe, a space, a digit).
QString gridSpelling(const QString& word);

// The words of a text in grid spelling, in order: « l'artiste » gives L and ARTISTE.
QStringList spelledWords(const QString& text);

// Two-letter runs are hard to define unless they are everyday words: only these are used.
const QStringList& twoLetterWords();
bool isTwoLetterWord(const QString& spelling);

// Words that differ only by final S and E (LIGNE, LIGNES; TU, TUE, TUEE; LE, LES; SENS, SENSES)
// share a family: a grid holding both reads like a repeat. The family is a prefix of the word.
std::string familyOf(std::string spelling);

// Two grid spellings an author should not put in one grid: one family above, or a feminine
// that doubles its last consonant (REEL, REELLE; BON, BONNE). A word is not its own relative.
bool sameFamily(const QString& first, const QString& second);

}  // namespace authoring::words

// The name the shipped-grid check and the tools have always used.
namespace words = authoring::words;
