// What a typed key may leave in a cell, and how a typed letter compares with an answer.
#pragma once

#include <QString>

namespace session {

enum class CellKind { Solving, Creation };

// The text a key typing `characters` leaves in an empty cell: its first character in upper
// case when it is a letter (or "$" in a creation cell), nothing otherwise. One character
// at most, even where upper case has two ("ß").
QString typedCellText(const QString& characters, CellKind kind);

// `text` with accents and the cedilla dropped from its capitals (É È Ê Ë -> E, Ç -> C ...).
QString foldAccents(const QString& text);

// True when a typed text and an answer are the same letters, accents folded on both sides.
bool sameLetters(const QString& typed, const QString& answer);

}  // namespace session
