// The words of one length, most common first, with the index that finds those fitting a pattern.
#pragma once

#include "authoring/vocabulary.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

constexpr int kLetterCount = 26;
constexpr char kOpenCell = '.';  // a pattern's cell with no letter yet

// A set of words of one lexicon, one bit per word in the lexicon's order; its size in blocks
// may stop short of the lexicon's, at the last word it can hold.
using WordBits = std::vector<std::uint64_t>;

int countOf(const WordBits& bits);
// How many words `a` and `b` share, over their first `blocks` blocks.
int countShared(const std::uint64_t* a, const std::uint64_t* b, int blocks);

class Lexicon
{
public:
    Lexicon() = default;
    // `letters` holds the words end to end, `length` letters each (A to Z), and `ranks` their
    // ranks; precondition: sorted by rank, then spelling, with no word twice, and
    // letters.size() == length * ranks.size(). Another letter makes wellFormed() false.
    Lexicon(int length, std::string letters, std::vector<std::uint8_t> ranks);
    bool wellFormed() const { return m_wellFormed; }

    int length() const { return m_length; }
    int size() const { return int(m_ranks.size()); }
    int blocks() const { return m_blocks; }

    std::string_view word(int index) const
    {
        return std::string_view(m_letters).substr(std::size_t(index) * m_length, m_length);
    }
    int rank(int index) const { return m_ranks[index]; }
    bool isRare(int index) const { return m_ranks[index] >= kRareConjugation; }
    const std::string& letters() const { return m_letters; }
    const std::vector<std::uint8_t>& ranks() const { return m_ranks; }

    // The words of rank `rank` are those from rankBegin(rank) to rankBegin(rank + 1).
    int rankBegin(int rank) const { return m_rankBegin[rank]; }
    // Words of rank up to `maxRank` come before this index.
    int endOfRank(int maxRank) const { return m_rankBegin[maxRank + 1]; }

    // The index of `spelling`, or -1.
    int find(std::string_view spelling) const;

    // The words that have `letter` (0 for A) at `position`, `blocks()` blocks.
    const std::uint64_t* having(int position, int letter) const
    {
        return m_bits.data() + (std::size_t(position) * kLetterCount + letter) * m_blocks;
    }

    // The words before `end` that fit `pattern` (one character per position: A to Z, or
    // kOpenCell; any other character fits no word), in (end + 63) / 64 blocks.
    WordBits matching(std::string_view pattern, int end) const;

    // For each position, bit i set when some word of `words` has letter i there.
    std::vector<std::uint32_t> lettersAt(const WordBits& words) const;
    // The same at one position, knowing that the letters are among `bound`; `count` is
    // countOf(words).
    std::uint32_t lettersAt(const WordBits& words, int position, int count, std::uint32_t bound) const;

private:
    int m_length = 0;
    int m_blocks = 0;
    bool m_wellFormed = true;
    std::string m_letters;
    std::string m_columns;  // the same letters position by position: [position * size + index]
    std::vector<std::uint8_t> m_ranks;
    std::array<int, kRankCount + 1> m_rankBegin{};
    std::vector<std::uint64_t> m_bits;  // [(position * 26 + letter) * blocks + block]
};

}  // namespace authoring
