#include "authoring/suggestions.h"

namespace authoring {

Suggestions suggestionsFor(const WordList& list, std::string_view pattern, int limit)
{
    Suggestions suggestions;
    const Lexicon& lexicon = list.lexicon(int(pattern.size()));
    const WordBits fitting = lexicon.matching(pattern, lexicon.endOfRank(list.maxRank()));
    suggestions.count = countOf(fitting);
    // The lexicon's order is the order of the answer: read the first bits.
    for (int b = 0; b < int(fitting.size()) && suggestions.words.size() < limit; ++b) {
        for (std::uint64_t block = fitting[b]; block && suggestions.words.size() < limit; block &= block - 1) {
            const std::string_view word = lexicon.word(b * 64 + __builtin_ctzll(block));
            suggestions.words.append(QString::fromLatin1(word.data(), qsizetype(word.size())));
        }
    }
    return suggestions;
}

}  // namespace authoring
