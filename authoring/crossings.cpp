/*
 * Finds the words that fit a slot and can coexist with its crossings, as sets of bits over the
 * lexicon of the slot's length. It starts from the words matching the letters in place, then for
 * each open cell asks the crossing slot which letters its own matching words have there, and drops
 * the words with another letter. The look goes one crossing deep: crossing words are not checked
 * against their own crossings.
 */
#include "authoring/crossings.h"

namespace authoring {

namespace {

constexpr std::uint32_t kEveryLetter = (std::uint32_t(1) << kLetterCount) - 1;

// The letters the slot across `slot` at `cell` still allows there, all of them when none does.
std::uint32_t crossingLetters(const WordList& list, const Draft& draft, const Slot& slot, grid::CellIndex cell)
{
    const SlotsThrough through = slotsThrough(draft, cell);
    const std::optional<Slot>& crossing = slot.direction == Direction::Horizontal ? through.vertical : through.horizontal;
    if (!crossing)
        return kEveryLetter;
    const Lexicon& lexicon = list.lexicon(crossing->length());
    const WordBits fitting = lexicon.matching(patternOf(draft, *crossing), lexicon.endOfRank(list.maxRank()));
    return lexicon.lettersAt(fitting)[std::size_t(crossing->positionOf(cell))];
}

}  // namespace

WordBits wordsCrossingsAllow(const WordList& list, const Draft& draft, const Slot& slot, int openPosition)
{
    const Lexicon& lexicon = list.lexicon(slot.length());
    std::string pattern = patternOf(draft, slot);
    if (openPosition >= 0)
        pattern[std::size_t(openPosition)] = kOpenCell;
    WordBits words = lexicon.matching(pattern, lexicon.endOfRank(list.maxRank()));
    WordBits allowed(words.size());
    for (int p = 0; p < slot.length(); ++p) {
        if (p == openPosition || pattern[std::size_t(p)] != kOpenCell)
            continue;
        const std::uint32_t letters = crossingLetters(list, draft, slot, slot.cells[std::size_t(p)]);
        if (letters == kEveryLetter)
            continue;
        // The buffer is shared by all positions, so it is emptied first; with no letter possible
        // it stays empty and the step below removes every word.
        std::fill(allowed.begin(), allowed.end(), 0);
        for (int letter = 0; letter < kLetterCount; ++letter) {
            if (!(letters & (std::uint32_t(1) << letter)))
                continue;
            const std::uint64_t* with = lexicon.having(p, letter);
            for (std::size_t b = 0; b < allowed.size(); ++b)
                allowed[b] |= with[b];
        }
        for (std::size_t b = 0; b < words.size(); ++b)
            words[b] &= allowed[b];
    }
    return words;
}

}  // namespace authoring
