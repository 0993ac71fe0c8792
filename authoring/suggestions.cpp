/*
 * Turns a set of fitting words, held as one bit per lexicon index, into a Suggestions value; the
 * two overloads differ in how they find that set, from a pattern alone or from a slot and its
 * crossings.
 */
#include "authoring/suggestions.h"

#include "authoring/crossings.h"

namespace authoring {

namespace {

Suggestions listed(const Lexicon& lexicon, const WordBits& fitting, int limit)
{
    Suggestions suggestions;
    suggestions.count = countOf(fitting);
    suggestions.length = lexicon.length();
    suggestions.letters.reserve(std::size_t(suggestions.count) * lexicon.length());
    suggestions.scores.reserve(std::size_t(suggestions.count));
    // The lexicon's order is the order of the answer: read the bits in turn.
    for (int b = 0; b < int(fitting.size()); ++b) {
        // Each pass clears the lowest set bit: 0b10100 in fitting[1] gives 64 + 2 = 66, then 68.
        // The loop ends at zero, for which __builtin_ctzll is undefined.
        for (std::uint64_t block = fitting[b]; block; block &= block - 1) {
            const int index = b * 64 + __builtin_ctzll(block);
            const std::string_view word = lexicon.word(index);
            suggestions.letters.append(word);
            suggestions.scores.push_back(std::uint8_t(lexicon.score(index)));
            if (suggestions.words.size() < limit)
                suggestions.words.append(QString::fromLatin1(word.data(), qsizetype(word.size())));
        }
    }
    return suggestions;
}

}  // namespace

Suggestions suggestionsFor(const WordList& list, std::string_view pattern, int limit)
{
    const Lexicon& lexicon = list.lexicon(int(pattern.size()));
    // Best scores come first and ranks are bands of scores, so a single end index is enough to cut
    // off the ranks above maxRank().
    return listed(lexicon, lexicon.matching(pattern, lexicon.endOfRank(list.maxRank())), limit);
}

Suggestions suggestionsFor(const WordList& list, const Draft& draft, const Slot& slot, int limit)
{
    return listed(list.lexicon(slot.length()), wordsCrossingsAllow(list, draft, slot, -1), limit);
}

}  // namespace authoring
