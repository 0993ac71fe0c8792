// Fills every slot of a black-cell pattern with French words, the most common first.
#pragma once

#include "pattern.h"
#include "vocabulary.h"

#include <array>
#include <optional>
#include <vector>

namespace fill {

struct FillOptions
{
    unsigned seed = 1;
    int restarts = 50;              // fresh starts with another word order, at most
    long nodesPerRestart = 20000;   // words tried before starting afresh
    double seconds = 60;            // overall time limit
};

struct FillResult
{
    std::optional<std::array<char, kCells>> letters;  // '$' for black cells
    int restarts = 0;   // starts made
    long nodes = 0;     // words tried, over all starts
    double seconds = 0;
};

// No word appears twice, nor two words that differ only by final S and E (LIGNE, LIGNES).
// Precondition: the pattern leaves every white cell in a slot (see patternFault).
FillResult fillPattern(const Pattern& pattern, const std::vector<Word>& words, const FillOptions& options);

}  // namespace fill
