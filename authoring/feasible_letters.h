// The letters a cell can take so that the slots through it can still be filled.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QString>

namespace authoring {

// The letters, A to Z in order, that leave a word of the list (rare forms as the list allows)
// in every slot through `cell`, across and down, the other cells as they are, among the words
// its suggestions list (those their crossings allow, see suggestionsFor). The cell's
// own letter is set aside: it is among them when it fits. Empty for a black cell; all 26
// for a cell in no slot. Precondition: draft.shape().contains(cell).
QString feasibleLetters(const WordList& list, const Draft& draft, grid::CellIndex cell);

}  // namespace authoring
