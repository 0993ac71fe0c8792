// The word-list file "mots-francais.dat": mapped into memory, every word is there, ready to index.
//
// Layout, little-endian: the magic "CRUCMOTS", a format version (u32), a checksum of the body
// (u32), then the number of words of each length from 2 to 14 (13 × u32). The body follows:
// for each length in turn, its words end to end (A to Z, no separator), the same letters
// position by position (the first letter of every word, then the second...), which is how the
// index reads them, and one score byte per word (0 to 100, see vocabulary.h). Within a
// length, words go by score, best first, then spelling.
#pragma once

#include "authoring/lexicon.h"

#include <QString>

#include <array>

namespace authoring {

inline QString wordListFileName() { return QStringLiteral("mots-francais.dat"); }

// Lexicons by length; indices below kShortestWord stay empty.
using Lexicons = std::array<Lexicon, kLongestWord + 1>;

// Writes through QSaveFile; the error text (French) is empty on success.
QString writeWordListFile(const QString& path, const Lexicons& lexicons);

struct LexiconsRead
{
    Lexicons lexicons;
    QString error;  // French, naming the path; empty on success
};

// A missing, short, foreign or damaged file gives an error, never a partial list. The lexicons
// keep the file mapped for as long as one of them (or a copy) lives.
LexiconsRead readWordListFile(const QString& path);

}  // namespace authoring
