// Letters in cells: what a typed key may put into a cell, and how the check compares letters.
#pragma once

#include <QString>

namespace grid {

// Which characters a grid's cells take from the keyboard.
enum class CellEntry { Letters, LettersAndBlackMarker };

// The text a key that typed `typed` leaves in a cell: its first character in upper case when
// `entry` allows it, else nothing. A letter whose capital is more than one character ("ß")
// leaves nothing either, so that one key never leaves two characters.
QString cellTextForKey(const QString& typed, CellEntry entry);

// `text` with the French accents and the cedilla taken off: É È Ê Ë -> E, À Â Ä -> A,
// Î Ï -> I, Ô Ö -> O, Ù Û Ü -> U, Ç -> C, Ÿ -> Y, and the same for small letters.
QString foldAccents(const QString& text);

// Whether a typed cell text matches its answer, accents and cedilla aside (both sides) but
// with case: the cells hold capitals.
bool sameLetters(const QString& typed, const QString& answer);

}  // namespace grid
