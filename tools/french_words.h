// How a French word is spelt in a grid, and the two-letter words a grid may hold.
#pragma once

#include <QString>
#include <QStringList>

namespace words {

// The word as grid cells hold it: upper case A to Z, accents dropped, Œ and Æ spelt out.
// Empty when the word has anything else (a hyphen, an apostrophe, a space, a digit).
QString gridSpelling(const QString& word);

// Two-letter runs are hard to define unless they are everyday words: only these are used.
const QStringList& twoLetterWords();
bool isTwoLetterWord(const QString& spelling);

}  // namespace words
