// The words of one length, best known first, with the index that finds those fitting a pattern.
#pragma once

#include "authoring/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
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
// Keeps in `words` those that `with` holds too, over `blocks` blocks; how many are left.
int keepShared(std::uint64_t* words, const std::uint64_t* with, int blocks);
// Keeps in `words` those that one of the `setCount` sets holds; how many are left.
int keepInAny(std::uint64_t* words, const std::uint64_t* const* sets, int setCount, int blocks);
// How many words `a` and `b` share, over their first `blocks` blocks.
int countShared(const std::uint64_t* a, const std::uint64_t* b, int blocks);

class Lexicon
{
public:
    Lexicon() = default;
    // `letters` holds the words end to end, `length` letters each (A to Z), and `scores` their
    // scores (0 to kBestScore); precondition: by score, best first, then spelling, with no word
    // twice, and letters.size() == length * scores.size(). Another letter makes wellFormed() false.
    Lexicon(int length, std::string letters, std::vector<std::uint8_t> scores);

    // The same from memory that `keepAlive` holds (a mapped file): the words end to end in
    // `rows`, the same letters position by position in `columns` (see columns()), and `count`
    // scores. Nothing is copied; wellFormed() is false unless both layouts hold A to Z only, hold
    // the same words, and the words are by score, best first, and in order of spelling within
    // each score with none twice.
    static Lexicon view(int length, int count, const char* rows, const char* columns, const std::uint8_t* scores,
                        std::shared_ptr<const void> keepAlive);

    bool wellFormed() const { return m_wellFormed; }

    int length() const { return m_length; }
    int size() const { return m_size; }
    int blocks() const { return m_blocks; }

    std::string_view word(int index) const
    {
        return std::string_view(m_rows + std::size_t(index) * m_length, std::size_t(m_length));
    }
    int score(int index) const { return m_scores[index]; }
    int rank(int index) const { return rankOfScore(m_scores[index]); }
    bool isRare(int index) const { return rank(index) >= kRareConjugation; }
    // The words end to end; the letters at position 0 of every word, then at position 1...;
    // the scores.
    std::string_view rows() const { return {m_rows, std::size_t(m_size) * m_length}; }
    std::string_view columns() const { return {m_columns, std::size_t(m_size) * m_length}; }
    std::string_view scores() const { return {reinterpret_cast<const char*>(m_scores), std::size_t(m_size)}; }

    // Words scored `minScore` or more come before this index.
    int endOfScore(int minScore) const { return m_atLeast[std::clamp(minScore, 0, kBestScore + 1)]; }
    // The words of rank `rank` are those from rankBegin(rank) to rankBegin(rank + 1).
    int rankBegin(int rank) const { return rank <= 0 ? 0 : endOfScore(lowestScoreOf(rank - 1)); }
    // Words of rank up to `maxRank` come before this index.
    int endOfRank(int maxRank) const { return rankBegin(maxRank + 1); }

    // The index of `spelling`, or -1.
    int find(std::string_view spelling) const;

    // The words that have `letter` (0 for A) at `position`, `blocks()` blocks.
    const std::uint64_t* having(int position, int letter) const
    {
        return m_bitsData + (std::size_t(position) * kLetterCount + letter) * m_blocks;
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
    // Columns that repeat the rows, and words in order of spelling within each rank.
    bool consistent() const;
    void index();

    int m_length = 0;
    int m_size = 0;
    int m_blocks = 0;
    bool m_wellFormed = true;
    std::shared_ptr<const void> m_storage;  // what m_rows, m_columns and m_scores point into
    const char* m_rows = nullptr;
    const char* m_columns = nullptr;
    const std::uint8_t* m_scores = nullptr;
    std::array<int, kBestScore + 2> m_atLeast{};  // [s]: how many words score s or more
    // [(position * 26 + letter) * blocks + block]; built once and never changed, so that
    // copies of a lexicon (the desk's, a fill's) share it.
    std::shared_ptr<const std::vector<std::uint64_t>> m_bits;
    const std::uint64_t* m_bitsData = nullptr;
};

}  // namespace authoring
