// The words of a slot that its crossing slots still allow: the rule of the suggestions and of
// the letters a cell can take.
#pragma once

#include "authoring/lexicon.h"
#include "authoring/slots.h"
#include "authoring/word_list.h"

namespace authoring {

// The words of the list (rare forms as it allows) that fit `slot` of `draft`, with the cell at
// `openPosition` (-1 for none) taken as open, and whose letter at each other open cell leaves
// a word to the slot crossing there.
WordBits wordsCrossingsAllow(const WordList& list, const Draft& draft, const Slot& slot, int openPosition);

}  // namespace authoring
