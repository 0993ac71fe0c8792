#include "authoring/lexicon.h"

#include <algorithm>
#include <array>

namespace authoring {

// Counting bits is most of a fill's time: use the processor's own instruction where it has one
// (the distribution's baseline does not assume it).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define CRUCIVERBE_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define CRUCIVERBE_POPCOUNT_CLONES
#endif

CRUCIVERBE_POPCOUNT_CLONES int countOf(const WordBits& bits)
{
    int count = 0;
    for (const std::uint64_t block : bits)
        count += __builtin_popcountll(block);
    return count;
}

CRUCIVERBE_POPCOUNT_CLONES int countShared(const std::uint64_t* a, const std::uint64_t* b, int blocks)
{
    int count = 0;
    for (int i = 0; i < blocks; ++i)
        count += __builtin_popcountll(a[i] & b[i]);
    return count;
}

CRUCIVERBE_POPCOUNT_CLONES int keepShared(std::uint64_t* words, const std::uint64_t* with, int blocks)
{
    int count = 0;
    for (int i = 0; i < blocks; ++i) {
        words[i] &= with[i];
        count += __builtin_popcountll(words[i]);
    }
    return count;
}

CRUCIVERBE_POPCOUNT_CLONES int keepInAny(std::uint64_t* words, const std::uint64_t* const* sets, int setCount,
                                         int blocks)
{
    int count = 0;
    for (int i = 0; i < blocks; ++i) {
        if (!words[i])
            continue;
        std::uint64_t any = 0;
        for (int s = 0; s < setCount; ++s)
            any |= sets[s][i];
        words[i] &= any;
        count += __builtin_popcountll(words[i]);
    }
    return count;
}

namespace {

// The letters and scores of a lexicon built in memory.
struct OwnedLetters
{
    std::string rows;
    std::string columns;
    std::vector<std::uint8_t> scores;
};

}  // namespace

Lexicon::Lexicon(int length, std::string letters, std::vector<std::uint8_t> scores)
{
    auto owned = std::make_shared<OwnedLetters>();
    owned->rows = std::move(letters);
    owned->scores = std::move(scores);
    const int count = int(owned->scores.size());
    owned->columns.resize(owned->rows.size());
    for (int i = 0; i < count; ++i) {
        for (int position = 0; position < length; ++position)
            owned->columns[std::size_t(position) * count + i] = owned->rows[std::size_t(i) * length + position];
    }
    m_length = length;
    m_size = count;
    m_rows = owned->rows.data();
    m_columns = owned->columns.data();
    m_scores = owned->scores.data();
    m_storage = std::move(owned);
    index();
}

Lexicon Lexicon::view(int length, int count, const char* rows, const char* columns, const std::uint8_t* scores,
                      std::shared_ptr<const void> keepAlive)
{
    Lexicon lexicon;
    lexicon.m_length = length;
    lexicon.m_size = count;
    lexicon.m_rows = rows;
    lexicon.m_columns = columns;
    lexicon.m_scores = scores;
    lexicon.m_storage = std::move(keepAlive);
    // The index checks the columns; the rows, which answers are read from, are checked here.
    unsigned outside = 0;
    for (std::size_t i = 0; i < std::size_t(count) * length; ++i)
        outside |= unsigned(std::uint8_t(rows[i] - 'A')) >= unsigned(kLetterCount) ? 1u : 0u;
    lexicon.m_wellFormed = outside == 0 && lexicon.consistent();
    lexicon.index();
    return lexicon;
}

bool Lexicon::consistent() const
{
    // A file whose checksum was recomputed can still disagree with itself: the index (columns)
    // would then suggest words that are not the answers (rows), and find() would miss words out
    // of order (scores best first, spellings in order within a score). Position by position, so that each column is read in order.
    for (int position = 0; position < m_length; ++position) {
        const char* column = m_columns + std::size_t(position) * m_size;
        for (int i = 0; i < m_size; ++i) {
            if (column[i] != m_rows[std::size_t(i) * m_length + position])
                return false;
        }
    }
    for (int i = 0; i < m_size; ++i) {
        if (m_scores[i] > kBestScore)
            return false;
        if (i == 0)
            continue;
        if (m_scores[i] > m_scores[i - 1])
            return false;
        if (m_scores[i] == m_scores[i - 1] && word(i - 1).compare(word(i)) >= 0)
            return false;
    }
    return true;
}

void Lexicon::index()
{
    const int count = m_size;
    m_blocks = (count + 63) / 64;
    int at = 0;
    for (int score = kBestScore + 1; score >= 0; --score) {
        while (at < count && m_scores[at] >= score)
            ++at;
        m_atLeast[std::size_t(score)] = at;
    }
    // Block by block and position by position, from the letters in columns, so that each
    // word of the index is written once and the letters are read in order.
    auto index = std::make_shared<std::vector<std::uint64_t>>(std::size_t(m_length) * kLetterCount * m_blocks);
    for (int position = 0; position < m_length; ++position) {
        const char* column = m_columns + std::size_t(position) * count;
        std::uint64_t* bits = index->data() + std::size_t(position) * kLetterCount * m_blocks;
        for (int b = 0; b < m_blocks; ++b) {
            std::array<std::uint64_t, kLetterCount> having{};
            const int first = b * 64;
            const int last = std::min(first + 64, count);
            for (int i = first; i < last; ++i) {
                unsigned code = unsigned(std::uint8_t(column[i] - 'A'));
                if (code >= unsigned(kLetterCount)) {
                    m_wellFormed = false;
                    code = 0;
                }
                having[code] |= std::uint64_t(1) << (i - first);
            }
            for (int c = 0; c < kLetterCount; ++c)
                bits[std::size_t(c) * m_blocks + b] = having[c];
        }
    }
    m_bitsData = index->data();
    m_bits = std::move(index);
}

int Lexicon::find(std::string_view spelling) const
{
    if (int(spelling.size()) != m_length)
        return -1;
    // Sorted by spelling within each score: one binary search per score.
    for (int score = kBestScore; score >= 0; --score) {
        int low = m_atLeast[std::size_t(score) + 1];
        int high = m_atLeast[std::size_t(score)];
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const int order = word(middle).compare(spelling);
            if (order == 0)
                return middle;
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
    }
    return -1;
}

WordBits Lexicon::matching(std::string_view pattern, int end) const
{
    end = std::clamp(end, 0, size());
    const int blocks = (end + 63) / 64;
    WordBits bits(std::size_t(blocks), 0);
    if (end == 0 || int(pattern.size()) != m_length)
        return bits;
    std::fill(bits.begin(), bits.begin() + end / 64, ~std::uint64_t(0));
    if (end % 64)
        bits[end / 64] = (std::uint64_t(1) << (end % 64)) - 1;
    for (int position = 0; position < m_length; ++position) {
        const char c = pattern[std::size_t(position)];
        if (c == kOpenCell)
            continue;
        if (c < 'A' || c > 'Z')
            return WordBits(std::size_t(blocks), 0);
        const std::uint64_t* with = having(position, c - 'A');
        for (int b = 0; b < blocks; ++b)
            bits[b] &= with[b];
    }
    return bits;
}

std::uint32_t Lexicon::lettersAt(const WordBits& words, int position, int count, std::uint32_t bound) const
{
    const int blocks = int(words.size());
    std::uint32_t letters = 0;
    if (count < 16 * blocks) {
        // Few words to a block: reading their letters is cheaper than probing 26 sets.
        const char* column = m_columns + std::size_t(position) * m_size;
        for (int b = 0; b < blocks && letters != bound; ++b) {
            for (std::uint64_t block = words[b]; block; block &= block - 1)
                letters |= std::uint32_t(1) << (column[b * 64 + __builtin_ctzll(block)] - 'A');
        }
        return letters;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (!(bound & (std::uint32_t(1) << letter)))
            continue;
        // Four blocks to a test: a letter that is there is mostly found early, one that is not
        // costs every block.
        const std::uint64_t* with = having(position, letter);
        const std::uint64_t* w = words.data();
        int b = 0;
        bool found = false;
        for (; b + 4 <= blocks && !found; b += 4)
            found = ((w[b] & with[b]) | (w[b + 1] & with[b + 1]) | (w[b + 2] & with[b + 2]) | (w[b + 3] & with[b + 3])) != 0;
        for (; b < blocks && !found; ++b)
            found = (w[b] & with[b]) != 0;
        if (found)
            letters |= std::uint32_t(1) << letter;
    }
    return letters;
}

CRUCIVERBE_POPCOUNT_CLONES std::vector<std::uint32_t> Lexicon::lettersAt(const WordBits& words) const
{
    std::vector<std::uint32_t> letters(std::size_t(m_length), 0);
    // Only the blocks that hold a word matter: deep in a fill most are empty.
    std::vector<int> used;
    int count = 0;
    for (int b = 0; b < int(words.size()); ++b) {
        if (words[b]) {
            used.push_back(b);
            count += __builtin_popcountll(words[b]);
        }
    }
    if (count < 8 * int(used.size())) {
        // Few words to a block: reading them is cheaper than probing 26 sets per position.
        for (const int b : used) {
            for (std::uint64_t block = words[b]; block; block &= block - 1) {
                const char* w = m_rows + std::size_t(b * 64 + __builtin_ctzll(block)) * m_length;
                for (int p = 0; p < m_length; ++p)
                    letters[p] |= std::uint32_t(1) << (w[p] - 'A');
            }
        }
        return letters;
    }
    for (int p = 0; p < m_length; ++p) {
        for (int letter = 0; letter < kLetterCount; ++letter) {
            const std::uint64_t* with = having(p, letter);
            for (const int b : used) {
                if (words[b] & with[b]) {
                    letters[p] |= std::uint32_t(1) << letter;
                    break;
                }
            }
        }
    }
    return letters;
}

}  // namespace authoring
