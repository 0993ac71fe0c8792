/*
 * Fills the white cells of a pattern with words by backtracking, with restarts. Each restart sorts
 * the words into one lexicon per slot length, then a search gives every slot a set of candidate
 * words stored as bits. Choosing a word narrows the sets of the slots that cross it, and this
 * spreads until the crossings agree or a set runs empty. Narrowed sets are first copied to a
 * trail, so that a failed word can be undone. A restart ends with a full grid, with no words left
 * to try, or when its word budget or the shared deadline runs out.
 */
#include "filler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>

namespace fill {

namespace {

using Bits = std::vector<std::uint64_t>;
using Clock = std::chrono::steady_clock;
constexpr int kLetters = 26;
constexpr int kScoredWords = 64;  // words weighed for their crossings at each step
using LetterMask = std::uint32_t;

// The words of one length in the order they are tried, with, for every position and
// letter, the set of words that have that letter there.
struct Lexicon
{
    // Zero also marks a lexicon that has not been built yet; fillPattern() tests for it.
    int length = 0;
    // These point into the caller's word list, which must stay alive and unmoved as long as the
    // lexicon is used.
    std::vector<const std::string*> words;
    std::vector<int> ranks;  // of each word
    std::vector<std::string> families;  // of each word, see familyOf()
    // The values are indexes into words, so they double as bit numbers in the candidate sets.
    std::unordered_map<std::string, std::vector<int>> members;  // the words of each family
    std::vector<Bits> byLetter;  // [position * 26 + letter]
    int blocks = 0;

    const Bits& having(int position, int letter) const { return byLetter[position * kLetters + letter]; }
};

// Words that differ only by final S and E (LIGNE, LIGNES; TU, TUE, TUEE; LE, LES; SENS, SENSES)
// are one family: a grid with both reads like a repeat.
std::string familyOf(std::string word)
{
    // Never shortens a word below two letters, which keeps LE and TU whole.
    auto drop = [&word](char letter) {
        if (word.size() > 2 && word.back() == letter)
            word.pop_back();
    };
    // The order matters: SENSES loses S, then E, then S and ends as SEN, where SENS arrives after
    // its first S. TUEE needs both E steps to reach TU.
    drop('S');
    drop('E');
    drop('E');
    drop('S');
    return word;
}

// Builds the lexicon for one length. A word's index is its place in the sorted order, so reading
// the bits of a set from the lowest up yields the words by rank.
Lexicon makeLexicon(int length, const std::vector<Word>& all, std::mt19937& random)
{
    Lexicon lexicon;
    lexicon.length = length;
    std::vector<std::pair<std::uint64_t, const Word*>> keyed;
    for (const Word& word : all) {
        // The rank fills the high 32 bits and a random number the low 32, so sorting puts lower
        // ranks first and shuffles the words inside each rank. Each call draws new numbers from
        // the shared generator.
        if (int(word.letters.size()) == length)
            keyed.push_back({(std::uint64_t(word.rank) << 32) | (random() & 0xFFFFFFFFu), &word});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Rounds up to whole 64-bit blocks: 64 words take one block, 65 take two, and no words take
    // none.
    lexicon.blocks = int((keyed.size() + 63) / 64);
    lexicon.byLetter.assign(std::size_t(length) * kLetters, Bits(lexicon.blocks, 0));
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const std::string& letters = keyed[i].second->letters;
        lexicon.words.push_back(&letters);
        lexicon.ranks.push_back(keyed[i].second->rank);
        lexicon.families.push_back(familyOf(letters));
        lexicon.members[lexicon.families.back()].push_back(int(i));
        // Word i is bit i % 64 of block i / 64, so word 70 is bit 6 of block 1. The letters must
        // be A to Z, since they index the table directly: C at position 2 goes to set 2 * 26 + 2 =
        // 54.
        for (int position = 0; position < length; ++position)
            lexicon.byLetter[position * kLetters + (letters[position] - 'A')][i / 64] |= std::uint64_t(1) << (i % 64);
    }
    return lexicon;
}

// Where a cell of one slot lies in the slot of the other direction. A slot of -1 means that no
// slot crosses there, and the cell is then free of any constraint.
struct Crossing
{
    int slot = -1;
    int position = -1;
};

// One attempt at filling the slots, good for a single run(). It keeps references to the slot list
// and the lexicon pointers, so both must outlive it.
class Search
{
public:
    Search(const std::vector<Slot>& slotList, const std::vector<const Lexicon*>& lexicons,
           long nodeBudget, Clock::time_point deadline)
        : m_slots(slotList), m_lexicons(lexicons), m_nodeBudget(nodeBudget), m_deadline(deadline)
    {
        const int count = int(slotList.size());
        // For each cell, the across slot and the down slot that hold it. Both tables must be
        // complete before the crossings are read from them below.
        std::array<Crossing, kCells> across{}, down{};
        for (int s = 0; s < count; ++s) {
            for (int p = 0; p < int(slotList[s].cells.size()); ++p)
                (slotList[s].across ? across : down)[slotList[s].cells[p]] = {s, p};
        }
        m_crossings.resize(count);
        m_candidates.resize(count);
        m_counts.resize(count);
        m_masks.assign(count, {});
        m_maskFresh.assign(count, false);
        m_assigned.assign(count, -1);
        m_savedAt.assign(count, -1);
        for (int s = 0; s < count; ++s) {
            for (const int cell : slotList[s].cells)
                m_crossings[s].push_back(slotList[s].across ? down[cell] : across[cell]);
            const Lexicon& lexicon = *lexicons[s];
            // Starts with every bit set, then shifts out those past the last word. With 70 words
            // there are two blocks and 58 spare bits, so the last block keeps its 6 low bits. A
            // stray bit would later be read as an index beyond the word list.
            m_candidates[s].assign(lexicon.blocks, ~std::uint64_t(0));
            const int extra = lexicon.blocks * 64 - int(lexicon.words.size());
            if (lexicon.blocks > 0 && extra > 0)
                m_candidates[s].back() >>= extra;
            m_counts[s] = int(lexicon.words.size());
        }
    }

    // True when every slot got a word; nodes() tells how many words were tried.
    bool run()
    {
        std::vector<int> all(m_slots.size());
        for (std::size_t s = 0; s < all.size(); ++s)
            all[s] = int(s);
        // Propagation only notices a set that becomes empty through an exclusion, so a slot that
        // has no words from the start is caught here.
        for (int s = 0; s < int(m_slots.size()); ++s) {
            if (m_counts[s] == 0)
                return false;
        }
        // This first narrowing happens at depth 0 and is never undone: it holds for the whole
        // search.
        if (!propagate(all))
            return false;
        return solve();
    }

    long nodes() const { return m_nodes; }
    // Valid only after run() returned true, because an unfilled slot has the index -1.
    const std::string& wordOf(int slot) const { return *m_lexicons[slot]->words[m_assigned[slot]]; }

private:
    // The state of one slot before its first change at some depth, including the depth of its
    // previous save.
    struct Saved
    {
        int slot;
        Bits candidates;
        int count;
        int savedAt;
    };

    bool outOfBudget()
    {
        // A budget of 300 lets 300 words be tried; the count of 301 stops the search.
        if (m_nodes > m_nodeBudget)
            return true;
        // The clock is read only once every 256 words to keep the check cheap. The result is
        // remembered, since the following counts would skip the test and let the search go on.
        if ((m_nodes & 255) == 0 && Clock::now() > m_deadline)
            m_timedOut = true;
        return m_timedOut;
    }

    // Must be called before any change to a slot's candidates or count. Only the first call at a
    // given depth copies the set, because undoing goes back to the state before that depth's word.
    void save(int slot)
    {
        if (m_savedAt[slot] == m_depth)
            return;
        m_trail.push_back({slot, m_candidates[slot], m_counts[slot], m_savedAt[slot]});
        m_savedAt[slot] = m_depth;
    }

    // Puts back the saved sets, latest first, until the trail has the length it had at `mark`.
    // Restoring savedAt matters as much as the set: the next word tried at the same depth must
    // save the slot again. The letter masks are not saved, so they are marked stale instead.
    // m_assigned is not on the trail either; solve() resets it.
    void undoTo(std::size_t mark)
    {
        while (m_trail.size() > mark) {
            Saved& saved = m_trail.back();
            m_candidates[saved.slot] = std::move(saved.candidates);
            m_counts[saved.slot] = saved.count;
            m_savedAt[saved.slot] = saved.savedAt;
            m_maskFresh[saved.slot] = false;
            m_trail.pop_back();
        }
    }

    static int countOf(const Bits& bits)
    {
        int count = 0;
        for (const std::uint64_t block : bits)
            count += __builtin_popcountll(block);
        return count;
    }

    // Which letters the candidates of `slot` still allow at each position.
    const std::vector<LetterMask>& masksOf(int slot)
    {
        // The cached masks stand as long as the candidates do, so every change to a candidate set
        // has to clear this flag.
        if (m_maskFresh[slot])
            return m_masks[slot];
        const Lexicon& lexicon = *m_lexicons[slot];
        const Bits& candidates = m_candidates[slot];
        std::vector<LetterMask>& masks = m_masks[slot];
        masks.assign(lexicon.length, 0);
        // The limit is an average of four words per block: with 10 blocks, fewer than 40
        // candidates are read one by one.
        if (m_counts[slot] < 4 * lexicon.blocks) {
            // Few words left: reading them is cheaper than probing 26 sets per position.
            for (int b = 0; b < lexicon.blocks; ++b) {
                // block & (block - 1) clears the lowest set bit, whose number the count of
                // trailing zeros gives: binary 10100 yields 2, then 4.
                for (std::uint64_t block = candidates[b]; block; block &= block - 1) {
                    const std::string& word = *lexicon.words[b * 64 + __builtin_ctzll(block)];
                    for (int p = 0; p < lexicon.length; ++p)
                        masks[p] |= LetterMask(1) << (word[p] - 'A');
                }
            }
        } else {
            for (int p = 0; p < lexicon.length; ++p) {
                for (int letter = 0; letter < kLetters; ++letter) {
                    const Bits& having = lexicon.having(p, letter);
                    for (int b = 0; b < lexicon.blocks; ++b) {
                        // One shared word is enough to prove the letter possible, so the scan
                        // stops there.
                        if (candidates[b] & having[b]) {
                            masks[p] |= LetterMask(1) << letter;
                            break;
                        }
                    }
                }
            }
        }
        m_maskFresh[slot] = true;
        return masks;
    }

    // Removes from `slot` the words with a letter of `removed` at `position`.
    bool exclude(int slot, int position, LetterMask removed)
    {
        // Saved before the first bit is cleared, so that undoTo() can bring the whole set back.
        save(slot);
        const Lexicon& lexicon = *m_lexicons[slot];
        Bits& candidates = m_candidates[slot];
        for (int letter = 0; letter < kLetters; ++letter) {
            if (!(removed & (LetterMask(1) << letter)))
                continue;
            const Bits& having = lexicon.having(position, letter);
            for (int b = 0; b < lexicon.blocks; ++b)
                candidates[b] &= ~having[b];
        }
        m_counts[slot] = countOf(candidates);
        m_maskFresh[slot] = false;
        // False means that the slot has no word left and the current choice must be undone.
        return m_counts[slot] > 0;
    }

    // Keeps every pair of crossing slots agreed on the letters their shared cell may take.
    bool propagate(std::vector<int> queue)
    {
        // Tells which slots are already waiting, so that none is queued twice at once. A slot may
        // come back after it has been handled, if its set shrinks again.
        std::vector<bool> queued(m_slots.size(), false);
        for (const int s : queue)
            queued[s] = true;
        while (!queue.empty()) {
            const int s = queue.back();
            queue.pop_back();
            queued[s] = false;
            for (int p = 0; p < int(m_crossings[s].size()); ++p) {
                const Crossing crossing = m_crossings[s][p];
                // A filled slot needs no check: when its word was set, its letters were already
                // forced on the slots crossing it.
                if (crossing.slot < 0 || m_assigned[crossing.slot] >= 0)
                    continue;
                const LetterMask allowed = masksOf(s)[p];
                // The letters that the crossing slot could still put in the shared cell but this
                // slot cannot. If this slot allows A and E there and the other A, E and O, the
                // words with O go.
                const LetterMask removed = masksOf(crossing.slot)[crossing.position] & ~allowed;
                if (!removed)
                    continue;
                // Stops with the sets half narrowed; during the search, solve() restores them from
                // the trail.
                if (!exclude(crossing.slot, crossing.position, removed))
                    return false;
                if (!queued[crossing.slot]) {
                    queued[crossing.slot] = true;
                    queue.push_back(crossing.slot);
                }
            }
        }
        return true;
    }

    // The unfilled slot with the fewest words left; longer slots first among equals.
    int mostConstrained() const
    {
        // Taking the tightest slot first makes dead ends show early, while there is little to
        // undo. The result is -1 once every slot has its word.
        int best = -1;
        for (int s = 0; s < int(m_slots.size()); ++s) {
            if (m_assigned[s] >= 0)
                continue;
            if (best < 0 || m_counts[s] < m_counts[best]
                || (m_counts[s] == m_counts[best] && m_slots[s].cells.size() > m_slots[best].cells.size()))
                best = s;
        }
        return best;
    }

    // Gives `slot` its word and draws the consequences for the other slots. On false the changes
    // stay in place, and the caller has to undo them. The depth must have been raised beforehand,
    // or the saves would be credited to the previous word.
    bool assign(int slot, int word)
    {
        const Lexicon& lexicon = *m_lexicons[slot];
        save(slot);
        std::fill(m_candidates[slot].begin(), m_candidates[slot].end(), 0);
        m_candidates[slot][word / 64] = std::uint64_t(1) << (word % 64);
        m_counts[slot] = 1;
        m_maskFresh[slot] = false;
        m_assigned[slot] = word;
        std::vector<int> changed{slot};
        // No word twice in a grid, nor two words of one family.
        const std::string& family = lexicon.families[word];
        // Slots already filled can be skipped, since their own assignment took their family out of
        // the slots still open then, this one included.
        for (int other = 0; other < int(m_slots.size()); ++other) {
            if (other == slot || m_assigned[other] >= 0)
                continue;
            // Each length has its own lexicon and numbering, so the family is looked up by name:
            // LIGNE in a slot of five also removes LIGNES from the slots of six.
            const auto members = m_lexicons[other]->members.find(family);
            if (members == m_lexicons[other]->members.end())
                continue;
            bool removed = false;
            for (const int member : members->second) {
                const std::uint64_t bit = std::uint64_t(1) << (member % 64);
                if (!(m_candidates[other][member / 64] & bit))
                    continue;
                save(other);
                m_candidates[other][member / 64] &= ~bit;
                --m_counts[other];
                removed = true;
            }
            if (!removed)
                continue;
            m_maskFresh[other] = false;
            if (m_counts[other] == 0)
                return false;
            // The lost words may have been the last to allow some letter, so these slots are
            // propagated along with the one just filled.
            changed.push_back(other);
        }
        return propagate(changed);
    }

    // The order in which to try the words left for `slot`: the first few, rank by rank, put
    // the words that leave their crossing slots the most choice first; the rest as stored.
    std::vector<int> wordOrder(int slot)
    {
        const Lexicon& lexicon = *m_lexicons[slot];
        std::vector<int> order;
        order.reserve(m_counts[slot]);
        const Bits& candidates = m_candidates[slot];
        for (int b = 0; b < lexicon.blocks; ++b) {
            for (std::uint64_t block = candidates[b]; block; block &= block - 1)
                order.push_back(b * 64 + __builtin_ctzll(block));
        }
        const int scored = std::min<int>(int(order.size()), kScoredWords);
        if (scored < 2)
            return order;

        // How many words each crossing slot keeps for every letter at the shared cell.
        std::vector<std::array<int, kLetters>> keeps(lexicon.length);
        for (int p = 0; p < lexicon.length; ++p) {
            const Crossing crossing = m_crossings[slot][p];
            // A count of 1 adds log 1 = 0 to the score, so cells without an open crossing slot
            // favour no word.
            keeps[p].fill(1);
            if (crossing.slot < 0 || m_assigned[crossing.slot] >= 0)
                continue;
            const Lexicon& other = *m_lexicons[crossing.slot];
            const Bits& otherCandidates = m_candidates[crossing.slot];
            const LetterMask possible = masksOf(slot)[p];
            for (int letter = 0; letter < kLetters; ++letter) {
                if (!(possible & (LetterMask(1) << letter)))
                    continue;
                const Bits& having = other.having(crossing.position, letter);
                int count = 0;
                for (int b = 0; b < other.blocks; ++b)
                    count += __builtin_popcountll(otherCandidates[b] & having[b]);
                keeps[p][letter] = count;
            }
        }
        std::vector<std::pair<double, int>> keyed;
        for (int i = 0; i < scored; ++i) {
            const std::string& word = *lexicon.words[order[i]];
            double score = 0;
            // Adding logarithms compares the products of the counts: a word leaving 10 and 20
            // words (200) beats one leaving 50 and 3 (150), though the second sum is larger. The
            // floor of 1 keeps zero away from the logarithm.
            for (int p = 0; p < lexicon.length; ++p)
                score += std::log(double(std::max(keeps[p][word[p] - 'A'], 1)));
            keyed.push_back({score, order[i]});
        }
        // Words are stored rank by rank: keep that, and sort by score inside each rank.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            const int rankA = m_lexicons[slot]->ranks[a.second];
            const int rankB = m_lexicons[slot]->ranks[b.second];
            return rankA != rankB ? rankA < rankB : a.first > b.first;
        });
        for (int i = 0; i < scored; ++i)
            order[i] = keyed[i].second;
        return order;
    }

    // Fills the tightest slot, then calls itself for the rest. On success the assignments are left
    // in place for wordOf().
    bool solve()
    {
        const int slot = mostConstrained();
        if (slot < 0)
            return true;
        for (const int word : wordOrder(slot)) {
            ++m_nodes;
            // Nothing has been changed for this word yet, so there is nothing to undo at this
            // level.
            if (outOfBudget())
                return false;
            const std::size_t mark = m_trail.size();
            ++m_depth;
            const bool ok = assign(slot, word) && solve();
            if (ok)
                return true;
            // The undo mirrors the steps above: the depth, then the sets, then the assignment,
            // without which mostConstrained() would take the slot for filled.
            --m_depth;
            undoTo(mark);
            m_assigned[slot] = -1;
            // Once a limit is passed, each level leaves here without trying its remaining words.
            if (m_timedOut || m_nodes > m_nodeBudget)
                return false;
        }
        return false;
    }

    const std::vector<Slot>& m_slots;
    const std::vector<const Lexicon*>& m_lexicons;
    std::vector<std::vector<Crossing>> m_crossings;
    std::vector<Bits> m_candidates;
    std::vector<int> m_counts;
    std::vector<std::vector<LetterMask>> m_masks;
    std::vector<bool> m_maskFresh;
    std::vector<int> m_assigned;
    std::vector<int> m_savedAt;  // the depth at which each slot's set was last saved
    std::vector<Saved> m_trail;
    int m_depth = 0;
    long m_nodes = 0;
    long m_nodeBudget;
    Clock::time_point m_deadline;
    bool m_timedOut = false;
};

}  // namespace

// Tries restart after restart until one fills the pattern or the restarts or the time run out. The
// generator is seeded once and carries on between restarts, so each one meets the words of a rank
// in a different order. Nodes are summed over all restarts, and the letters are set only on
// success.
FillResult fillPattern(const Pattern& pattern, const std::vector<Word>& words, const FillOptions& options)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options.seconds));
    const std::vector<Slot> slotList = slotsOf(pattern);
    std::mt19937 random(options.seed);
    FillResult result;
    for (int restart = 0; restart < options.restarts && Clock::now() < deadline; ++restart) {
        ++result.restarts;
        // Indexed by slot length, hence one entry more than the grid's size. The array never moves
        // its elements, so the pointers collected in lexiconOf stay valid.
        std::array<Lexicon, kSize + 1> lexicons;
        std::vector<const Lexicon*> lexiconOf;
        for (const Slot& slot : slotList) {
            Lexicon& lexicon = lexicons[slot.cells.size()];
            // Slots of the same length share one lexicon, built when the first of them is met.
            if (lexicon.length == 0)
                lexicon = makeLexicon(int(slot.cells.size()), words, random);
            lexiconOf.push_back(&lexicon);
        }
        Search search(slotList, lexiconOf, options.nodesPerRestart, deadline);
        const bool filled = search.run();
        result.nodes += search.nodes();
        if (filled) {
            std::array<char, kCells> letters;
            // The '?' remains only in white cells that belong to no slot.
            for (int cell = 0; cell < kCells; ++cell)
                letters[cell] = pattern[cell] ? '$' : '?';
            for (int s = 0; s < int(slotList.size()); ++s) {
                const std::string& word = search.wordOf(s);
                // A cell shared by two slots is written twice, with the same letter, since
                // propagation made the crossings agree.
                for (std::size_t p = 0; p < word.size(); ++p)
                    letters[slotList[s].cells[p]] = word[p];
            }
            result.letters = letters;
            break;
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

}  // namespace fill
