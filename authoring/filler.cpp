#include "authoring/filler.h"

#include "authoring/french_words.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <unordered_map>

namespace authoring {

namespace {

using Clock = std::chrono::steady_clock;
using LetterMask = std::uint32_t;
constexpr int kScoredWords = 64;  // words weighed for their crossings at each step
// Each point of score below the best costs a word what 4 % less choice for its crossings
// would: a word scored 50 must leave them e² times more choice than the best known one.
constexpr double kScorePenalty = 0.04;
// A demanding fill first tries with the better words only, for at most this long each time,
// then with a few less known ones, and last with every word the options allow.
constexpr double kDemandingSeconds = 0.4;
// The scores a demanding fill steps down by when the better words alone leave no fill.
constexpr int kFallbackScores[] = {35, 20};
constexpr double kNoise = 1.0;          // random part of a word's score
constexpr double kBudgetGrowth = 1.1;   // each start may try this many times more words
constexpr auto kProgressEvery = std::chrono::milliseconds(100);
constexpr LetterMask kEveryLetter = (LetterMask(1) << kLetterCount) - 1;
// A slot left with a kShrink-th of its words or fewer, or with kFewWords or fewer, narrows its
// crossings in turn during a fill.
constexpr int kShrink = 3;
constexpr int kFewWords = 16;
// Up to this many letters allowed at a cell, a crossing is narrowed without first working out
// which letters it has there.
constexpr int kFewLetters = 6;

// What a family member may add to its family (see words::familyOf), by the number of letters.
const std::array<std::vector<std::string>, 5> kFamilyEndings = {{
    {""},
    {"S", "E"},
    {"ES", "EE", "SE", "SS"},
    {"SEE", "SES", "EES"},
    {"SEES"},
}};

struct Crossing
{
    int slot = -1;
    int position = -1;
};

// Why a search stopped short of an answer.
enum class Stop { None, Budget, Time, Cancel };

// One depth-first search over the slots, keeping every crossing pair agreed on its letters.
class Search
{
public:
    Search(const std::vector<Slot>& slotList, const std::vector<std::string>& patterns, const WordList& list,
           int maxRank, int minScore, const std::vector<std::string>& banned)
        : m_slots(slotList)
    {
        const int count = int(slotList.size());
        std::size_t cellCount = 0;  // past the last cell of a slot; slots list cells in reading order
        for (const Slot& slot : slotList)
            cellCount = std::max(cellCount, std::size_t(slot.cells.back()) + 1);
        std::vector<Crossing> across(cellCount), down(cellCount);
        for (int s = 0; s < count; ++s) {
            for (int p = 0; p < slotList[s].length(); ++p)
                (slotList[s].direction == Direction::Horizontal ? across : down)[slotList[s].cells[p]] = {s, p};
        }
        m_crossings.resize(count);
        m_lexicons.resize(count);
        m_ends.resize(count);
        m_initial.resize(count);
        for (int s = 0; s < count; ++s) {
            for (const int cell : slotList[s].cells)
                m_crossings[s].push_back(slotList[s].direction == Direction::Horizontal ? down[cell] : across[cell]);
            m_lexicons[s] = &list.lexicon(slotList[s].length());
            m_ends[s] = std::min(m_lexicons[s]->endOfRank(maxRank), m_lexicons[s]->endOfScore(minScore));
            m_initial[s] = m_lexicons[s]->matching(patterns[s], m_ends[s]);
            if (patterns[s].find(kOpenCell) == std::string::npos)
                continue;  // the author's own word stays
            WordBits without = m_initial[s];
            for (const std::string& word : banned) {
                const int index = int(word.size()) == slotList[s].length() ? m_lexicons[s]->find(word) : -1;
                if (index >= 0 && index < m_ends[s])
                    without[std::size_t(index / 64)] &= ~(std::uint64_t(1) << (index % 64));
            }
            // A word the slot cannot do without stays (RE where the author put an R).
            if (countOf(without) > 0)
                m_initial[s] = std::move(without);
        }
        m_failures.assign(count, 0);
        m_slotOfLength.fill(-1);
        for (int s = 0; s < count; ++s)
            m_slotOfLength[std::size_t(slotList[s].length())] = s;
    }

    // The first slot no word fits, or -1.
    int emptySlot() const
    {
        for (int s = 0; s < int(m_slots.size()); ++s) {
            if (countOf(m_initial[s]) == 0)
                return s;
        }
        return -1;
    }

    // Narrows every slot to the words its crossings allow; false, and wipedOut() set, when one
    // is left with none: then no fill exists.
    bool narrowInitial()
    {
        reset();
        std::vector<int> all(m_slots.size());
        for (std::size_t s = 0; s < all.size(); ++s)
            all[s] = int(s);
        const bool ok = propagate(all);
        m_initial = m_candidates;
        return ok;
    }

    int wipedOut() const { return m_wipedOut; }

    // One start: true when every slot got a word. stop() tells why a false came early.
    bool run(std::mt19937& random, double noise, long nodeBudget, long nodesBefore, Clock::time_point deadline,
             const std::atomic<bool>* cancel, const std::function<void(long, int)>& tick)
    {
        reset();
        m_random = &random;
        m_noise = noise;
        m_nodeBudget = nodeBudget;
        m_nodesBefore = nodesBefore;
        m_deadline = deadline;
        m_cancel = cancel;
        m_tick = &tick;
        m_stop = Stop::None;
        m_nodes = 0;
        return solve();
    }

    Stop stop() const { return m_stop; }
    long nodes() const { return m_nodes; }
    int deepest() const { return m_deepest; }
    std::string_view wordOf(int slot) const { return m_lexicons[slot]->word(m_assigned[slot]); }

    // The slot left without a word most often over all starts.
    int mostFailing() const
    {
        return int(std::max_element(m_failures.begin(), m_failures.end()) - m_failures.begin());
    }

private:
    struct Saved
    {
        int slot;
        WordBits candidates;
        int count;
        int savedAt;
        std::array<LetterMask, kLongestWord> masks;
        std::uint16_t maskFresh;
    };

    void reset()
    {
        const int count = int(m_slots.size());
        m_candidates = m_initial;
        m_counts.resize(count);
        for (int s = 0; s < count; ++s)
            m_counts[s] = countOf(m_candidates[s]);
        std::array<LetterMask, kLongestWord> every;
        every.fill(kEveryLetter);
        m_masks.assign(count, every);
        m_maskFresh.assign(count, 0);
        m_assigned.assign(count, -1);
        m_savedAt.assign(count, -1);
        m_trail.clear();
        m_depth = 0;
        m_filled = 0;
    }

    bool outOfBudget()
    {
        if (m_stop != Stop::None)
            return true;
        if (m_nodes > m_nodeBudget)
            m_stop = Stop::Budget;
        else if (m_cancel && m_cancel->load(std::memory_order_relaxed))
            m_stop = Stop::Cancel;
        else if ((m_nodes & 255) == 0) {
            if (Clock::now() > m_deadline)
                m_stop = Stop::Time;
            else if (*m_tick)
                (*m_tick)(m_nodesBefore + m_nodes, m_deepest);
        }
        return m_stop != Stop::None;
    }

    void save(int slot)
    {
        if (m_savedAt[slot] == m_depth)
            return;
        m_trail.push_back({slot, m_candidates[slot], m_counts[slot], m_savedAt[slot], m_masks[slot],
                           m_maskFresh[slot]});
        m_savedAt[slot] = m_depth;
    }

    void undoTo(std::size_t mark)
    {
        while (m_trail.size() > mark) {
            Saved& saved = m_trail.back();
            m_candidates[saved.slot] = std::move(saved.candidates);
            m_counts[saved.slot] = saved.count;
            m_savedAt[saved.slot] = saved.savedAt;
            m_masks[saved.slot] = saved.masks;
            m_maskFresh[saved.slot] = saved.maskFresh;
            m_trail.pop_back();
        }
    }

    bool wipe(int slot)
    {
        ++m_failures[slot];
        m_wipedOut = slot;
        return false;
    }

    // Which letters the candidates of `slot` still allow at `position`; worked out only when
    // asked for, since most of a fill asks for one position of a slot. A mask that is not fresh
    // still holds every letter left (words only go until an undo, which restores the masks),
    // so the count stops once it has found them all, as it mostly does.
    LetterMask maskAt(int slot, int position)
    {
        const std::uint16_t bit = std::uint16_t(1u << position);
        if (!(m_maskFresh[slot] & bit)) {
            m_masks[slot][position] =
                m_lexicons[slot]->lettersAt(m_candidates[slot], position, m_counts[slot], m_masks[slot][position]);
            m_maskFresh[slot] |= bit;
        }
        return m_masks[slot][position];
    }

    // Removes from `slot` the words with a letter of `removed` at `position`, by whichever is
    // fewer: the letters taken out, or those kept (`removed` is within the mask there).
    bool exclude(int slot, int position, LetterMask removed)
    {
        save(slot);
        const Lexicon& lexicon = *m_lexicons[slot];
        WordBits& candidates = m_candidates[slot];
        const int blocks = int(candidates.size());
        const LetterMask kept = m_masks[slot][position] & ~removed;
        int count = 0;
        if (__builtin_popcount(kept) < __builtin_popcount(removed)) {
            std::array<const std::uint64_t*, kLetterCount> with;
            int letters = 0;
            for (LetterMask rest = kept; rest; rest &= rest - 1)
                with[std::size_t(letters++)] = lexicon.having(position, __builtin_ctz(rest));
            count = keepInAny(candidates.data(), with.data(), letters, blocks);
        } else {
            for (int letter = 0; letter < kLetterCount; ++letter) {
                if (!(removed & (LetterMask(1) << letter)))
                    continue;
                const std::uint64_t* having = lexicon.having(position, letter);
                for (int b = 0; b < blocks; ++b)
                    candidates[b] &= ~having[b];
            }
            count = countOf(candidates);
        }
        return narrowed(slot, position, kept, count);
    }

    // Keeps in `slot` only the words with `letter` at `position`: one pass over its words.
    bool keepOnly(int slot, int position, int letter)
    {
        const LetterMask bit = LetterMask(1) << letter;
        const std::uint16_t fresh = std::uint16_t(1u << position);
        if (m_masks[slot][position] == bit && (m_maskFresh[slot] & fresh))
            return true;  // every word left has it already
        save(slot);
        WordBits& candidates = m_candidates[slot];
        const std::uint64_t* having = m_lexicons[slot]->having(position, letter);
        const int count = keepShared(candidates.data(), having, int(candidates.size()));
        return narrowed(slot, position, m_masks[slot][position] & bit, count);
    }

    // Keeps in `slot` only the words with a letter of `allowed` at `position`, in one pass over
    // its words, without working out first which letters it has there: cheaper when `allowed`
    // holds few letters.
    bool keepLetters(int slot, int position, LetterMask allowed)
    {
        if (!(m_masks[slot][position] & ~allowed))
            return true;
        save(slot);
        std::array<const std::uint64_t*, kLetterCount> with;
        int letters = 0;
        for (LetterMask rest = allowed; rest; rest &= rest - 1)
            with[std::size_t(letters++)] = m_lexicons[slot]->having(position, __builtin_ctz(rest));
        WordBits& candidates = m_candidates[slot];
        const int count = keepInAny(candidates.data(), with.data(), letters, int(candidates.size()));
        return narrowed(slot, position, m_masks[slot][position] & allowed, count);
    }

    // After words may have left `slot`: `kept` is its mask at `position`, `count` its words.
    bool narrowed(int slot, int position, LetterMask kept, int count)
    {
        // Any position may have lost letters; at `position` they are known if they were.
        if (count != m_counts[slot])
            m_maskFresh[slot] &= std::uint16_t(1u << position);
        m_counts[slot] = count;
        m_masks[slot][position] = kept;
        return count > 0 || wipe(slot);
    }

    // Whether a slot whose words went from `before` to `after` is worth propagating from: its
    // crossings are only read again when it lost most of its words or has few left, since
    // checking every crossing of every slot touched is what a word tried costs otherwise.
    static bool shrankMuch(int before, int after) { return after * kShrink <= before || after <= kFewWords; }

    // Keeps every pair of crossing slots agreed on the letters their shared cell may take;
    // `bounded`: past the slots of `queue`, only from those that shrankMuch().
    bool propagate(std::vector<int> queue, bool bounded = false)
    {
        std::vector<bool> queued(m_slots.size(), false);
        for (const int s : queue)
            queued[s] = true;
        while (!queue.empty()) {
            const int s = queue.back();
            queue.pop_back();
            queued[s] = false;
            for (int p = 0; p < int(m_crossings[s].size()); ++p) {
                const Crossing crossing = m_crossings[s][p];
                if (crossing.slot < 0 || m_assigned[crossing.slot] >= 0)
                    continue;
                const LetterMask allowed = maskAt(s, p);
                const int before = m_counts[crossing.slot];
                if (bounded && __builtin_popcount(allowed) <= kFewLetters) {
                    if (!keepLetters(crossing.slot, crossing.position, allowed))
                        return false;
                    if (m_counts[crossing.slot] == before)
                        continue;
                } else {
                    const LetterMask removed = maskAt(crossing.slot, crossing.position) & ~allowed;
                    if (!removed)
                        continue;
                    if (!exclude(crossing.slot, crossing.position, removed))
                        return false;
                }
                if (!queued[crossing.slot] && (!bounded || shrankMuch(before, m_counts[crossing.slot]))) {
                    queued[crossing.slot] = true;
                    queue.push_back(crossing.slot);
                }
            }
        }
        return true;
    }

    // The unfilled slot with the fewest words left for how often it was left with none, over
    // every start so far: the hard corner of a grid goes first once it has shown itself.
    // Longer slots first among equals.
    int mostConstrained() const
    {
        int best = -1;
        double bestKey = 0;
        for (int s = 0; s < int(m_slots.size()); ++s) {
            if (m_assigned[s] >= 0)
                continue;
            const double key = double(m_counts[s]) / double(1 + m_failures[s]);
            if (best < 0 || key < bestKey
                || (key == bestKey && m_slots[s].length() > m_slots[best].length())) {
                best = s;
                bestKey = key;
            }
        }
        return best;
    }

    // The words of the lexicons in use that are `word` or its relatives (see words::sameFamily),
    // as (length, index); found once per word, since a fill places the same words again and again.
    const std::vector<std::pair<int, int>>& relativesOf(int slot, int word)
    {
        const std::uint64_t key = (std::uint64_t(m_slots[slot].length()) << 32) | std::uint32_t(word);
        auto [found, added] = m_relatives.try_emplace(key);
        if (!added)
            return found->second;
        // The relatives share a stem: the family, or the family less a doubled last consonant
        // (REELLE, REEL). Each may end in the endings familyOf drops.
        const std::string spelling(m_lexicons[slot]->word(word));
        const std::string stem = words::familyOf(spelling);
        std::vector<std::string> bases{stem};
        if (stem.size() > 3 && stem[stem.size() - 1] == stem[stem.size() - 2])
            bases.push_back(stem.substr(0, stem.size() - 1));
        else if (stem.size() >= 3 && std::string("LNST").find(stem.back()) != std::string::npos)
            bases.push_back(stem + stem.back());
        const QString asText = QString::fromLatin1(spelling.data(), int(spelling.size()));
        for (int length = 0; length <= kLongestWord; ++length) {
            const int other = m_slotOfLength[std::size_t(length)];
            if (other < 0)
                continue;
            for (const std::string& base : bases) {
                const int extra = length - int(base.size());
                if (extra < 0 || extra >= int(kFamilyEndings.size()))
                    continue;
                for (const std::string& ending : kFamilyEndings[std::size_t(extra)]) {
                    const std::string member = base + ending;
                    const int index = m_lexicons[other]->find(member);
                    if (index >= 0 && index < m_ends[other]
                        && (member == spelling
                            || words::sameFamily(asText, QString::fromLatin1(member.data(), int(member.size())))))
                        found->second.push_back({length, index});
                }
            }
        }
        return found->second;
    }

    // Takes `word` and its relatives out of every other open slot; a word or two less is not
    // worth propagating from.
    bool removeFamily(int slot, int word)
    {
        const std::vector<std::pair<int, int>>& relatives = relativesOf(slot, word);
        for (int other = 0; other < int(m_slots.size()); ++other) {
            if (other == slot || m_assigned[other] >= 0)
                continue;
            const int length = m_slots[other].length();
            bool removed = false;
            for (const auto& [memberLength, member] : relatives) {
                if (memberLength != length)
                    continue;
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
            m_maskFresh[other] = 0;
            if (m_counts[other] == 0)
                return wipe(other);
        }
        return true;
    }

    bool assign(int slot, int word)
    {
        save(slot);
        std::fill(m_candidates[slot].begin(), m_candidates[slot].end(), 0);
        m_candidates[slot][word / 64] = std::uint64_t(1) << (word % 64);
        m_counts[slot] = 1;
        const std::string_view letters = m_lexicons[slot]->word(word);
        for (int p = 0; p < int(letters.size()); ++p)
            m_masks[slot][p] = LetterMask(1) << (letters[std::size_t(p)] - 'A');
        m_maskFresh[slot] = std::uint16_t((1u << letters.size()) - 1);
        m_assigned[slot] = word;
        ++m_filled;
        m_deepest = std::max(m_deepest, m_filled);
        if (!removeFamily(slot, word))
            return false;
        // Forward: each crossing keeps the words with the letter placed; a crossing that lost
        // most of its words narrows its own crossings in turn (see shrankMuch).
        std::vector<int> shrunk;
        for (int p = 0; p < int(letters.size()); ++p) {
            const Crossing crossing = m_crossings[slot][p];
            if (crossing.slot < 0 || m_assigned[crossing.slot] >= 0)
                continue;
            const int before = m_counts[crossing.slot];
            if (!keepOnly(crossing.slot, crossing.position, letters[std::size_t(p)] - 'A'))
                return false;
            if (shrankMuch(before, m_counts[crossing.slot]))
                shrunk.push_back(crossing.slot);
        }
        return propagate(std::move(shrunk), true);
    }

    // Appends the candidates of `slot` from `begin` to `end` (lexicon indices) to `order`.
    void appendRange(int slot, int begin, int end, std::vector<int>& order) const
    {
        const WordBits& candidates = m_candidates[slot];
        for (int b = begin / 64; b * 64 < end; ++b) {
            std::uint64_t block = candidates[b];
            if (b * 64 < begin)
                block &= ~std::uint64_t(0) << (begin % 64);
            if ((b + 1) * 64 > end)
                block &= (std::uint64_t(1) << (end % 64)) - 1;
            for (; block; block &= block - 1)
                order.push_back(b * 64 + __builtin_ctzll(block));
        }
    }

    // The order in which to try the words left for `slot`: rank by rank, each rank from a
    // random word on (so that each start and each seed tries other words); of the first few,
    // those that leave their crossing slots the most choice go first.
    std::vector<int> wordOrder(int slot)
    {
        const Lexicon& lexicon = *m_lexicons[slot];
        std::vector<int> order;
        order.reserve(std::size_t(m_counts[slot]));
        for (int rank = 0; rank < kRankCount; ++rank) {
            const int begin = lexicon.rankBegin(rank);
            const int end = std::min(lexicon.rankBegin(rank + 1), m_ends[slot]);
            if (begin >= end)
                continue;
            const int from = begin + int((*m_random)() % unsigned(end - begin));
            appendRange(slot, from, end, order);
            appendRange(slot, begin, from, order);
        }
        const int scored = std::min<int>(int(order.size()), kScoredWords);
        if (scored < 2)
            return order;

        // How many words each crossing slot keeps for every letter at the shared cell, for the
        // letters of the words weighed only.
        std::array<LetterMask, kLongestWord> weighed{};
        for (int i = 0; i < scored; ++i) {
            const std::string_view word = lexicon.word(order[i]);
            for (int p = 0; p < lexicon.length(); ++p)
                weighed[std::size_t(p)] |= LetterMask(1) << (word[std::size_t(p)] - 'A');
        }
        std::vector<std::array<int, kLetterCount>> keeps(std::size_t(lexicon.length()));
        for (int p = 0; p < lexicon.length(); ++p) {
            const Crossing crossing = m_crossings[slot][p];
            keeps[p].fill(1);
            if (crossing.slot < 0 || m_assigned[crossing.slot] >= 0)
                continue;
            const Lexicon& other = *m_lexicons[crossing.slot];
            const WordBits& otherCandidates = m_candidates[crossing.slot];
            const LetterMask possible = weighed[std::size_t(p)];
            for (int letter = 0; letter < kLetterCount; ++letter) {
                if (!(possible & (LetterMask(1) << letter)))
                    continue;
                keeps[p][letter] = countShared(otherCandidates.data(), other.having(crossing.position, letter),
                                               int(otherCandidates.size()));
            }
        }
        std::vector<std::pair<double, int>> keyed;
        for (int i = 0; i < scored; ++i) {
            const std::string_view word = lexicon.word(order[i]);
            double score = 0;
            for (int p = 0; p < lexicon.length(); ++p)
                score += std::log(double(std::max(keeps[p][word[p] - 'A'], 1)));
            if (m_noise > 0)
                score += m_noise * std::uniform_real_distribution<double>(0, 1)(*m_random);
            keyed.push_back({score, order[i]});
        }
        // The better known words first, unless they block their crossings much more.
        for (auto& [score, word] : keyed)
            score -= kScorePenalty * (kBestScore - lexicon.score(word));
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < scored; ++i)
            order[i] = keyed[i].second;
        return order;
    }

    bool solve()
    {
        const int slot = mostConstrained();
        if (slot < 0)
            return true;
        for (const int word : wordOrder(slot)) {
            ++m_nodes;
            if (outOfBudget())
                return false;
            const std::size_t mark = m_trail.size();
            ++m_depth;
            const bool ok = assign(slot, word) && solve();
            if (ok)
                return true;
            --m_depth;
            undoTo(mark);
            m_assigned[slot] = -1;
            --m_filled;
            if (m_stop != Stop::None)
                return false;
        }
        return false;
    }

    const std::vector<Slot>& m_slots;
    std::vector<const Lexicon*> m_lexicons;
    std::vector<int> m_ends;  // of the usable words of each slot's lexicon
    std::vector<WordBits> m_initial;  // what the draft's letters leave each slot
    std::vector<std::vector<Crossing>> m_crossings;
    std::vector<WordBits> m_candidates;
    std::vector<int> m_counts;
    std::vector<std::array<LetterMask, kLongestWord>> m_masks;
    std::vector<std::uint16_t> m_maskFresh;  // one bit per position whose mask is up to date
    std::vector<int> m_assigned;
    std::vector<int> m_savedAt;  // the depth at which each slot's set was last saved
    std::vector<Saved> m_trail;
    std::vector<long> m_failures;  // how often each slot was left with no word
    std::array<int, kLongestWord + 1> m_slotOfLength;  // a slot of each length, or -1
    std::unordered_map<std::uint64_t, std::vector<std::pair<int, int>>> m_relatives;  // see relativesOf
    int m_wipedOut = -1;
    int m_depth = 0;
    int m_filled = 0;
    int m_deepest = 0;
    long m_nodes = 0;
    long m_nodeBudget = 0;
    long m_nodesBefore = 0;
    Clock::time_point m_deadline;
    const std::atomic<bool>* m_cancel = nullptr;
    const std::function<void(long, int)>* m_tick = nullptr;
    std::mt19937* m_random = nullptr;
    double m_noise = 0;
    Stop m_stop = Stop::None;
};

// More than half of the last fill's words, drawn by `seed`: kept out, they leave the new
// fill at most half of the old one's.
std::vector<std::string> wordsToChange(std::vector<std::string> last, unsigned seed)
{
    std::sort(last.begin(), last.end());
    last.erase(std::unique(last.begin(), last.end()), last.end());
    std::mt19937 random(seed);
    std::shuffle(last.begin(), last.end(), random);
    last.resize(last.size() - last.size() / 2);
    return last;
}

// `limit`: the time limit in seconds, when it is what stopped the fill.
QString blockedMessage(FillOutcome outcome, const Slot& slot, const grid::Shape& shape, std::optional<double> limit)
{
    const QString where = slotName(slot, shape);
    if (outcome == FillOutcome::Impossible)
        return QStringLiteral("Cette grille ne peut pas être remplie : aucun mot de la liste ne convient en %1.")
            .arg(where);
    if (limit)
        return QStringLiteral("Aucun remplissage trouvé en %1 s : le mot qui bloque le plus souvent est en %2.")
            .arg(QLocale(QLocale::French).toString(*limit), where);
    return QStringLiteral("Aucun remplissage trouvé : le mot qui bloque le plus souvent est en %1.").arg(where);
}

}  // namespace

FillResult fillDraft(const WordList& list, const Draft& draft, const FillOptions& options,
                     const std::atomic<bool>* cancel, const FillProgressCallback& progress)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options.seconds));
    FillResult result;
    result.cells = draft;
    auto finish = [&](FillOutcome outcome, std::optional<Slot> blocking = std::nullopt, bool timedOut = false) {
        result.outcome = outcome;
        result.blocking = std::move(blocking);
        if (result.blocking)
            result.message = blockedMessage(outcome, *result.blocking, draft.shape(), timedOut ? std::optional<double>(options.seconds) : std::nullopt);
        else if (outcome == FillOutcome::Cancelled)
            result.message = QStringLiteral("Remplissage interrompu.");
        result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return result;
    };

    const WordList& words = list;
    const int maxRank = options.allowRareForms ? kRareConjugation : std::min<int>(options.maxRank, kOtherForm);
    const std::vector<std::string> banned = wordsToChange(options.differentFrom, options.seed);

    const std::vector<Slot> slotList = slotsOf(result.cells);
    std::vector<std::string> patterns;
    for (const Slot& slot : slotList)
        patterns.push_back(patternOf(result.cells, slot));

    FillProgress report;
    report.slotCount = int(slotList.size());
    Clock::time_point lastReport = start;
    const std::function<void(long, int)> tick = [&](long nodes, int deepest) {
        const Clock::time_point now = Clock::now();
        if (!progress || now - lastReport < kProgressEvery)
            return;
        lastReport = now;
        report.nodes = nodes;
        report.deepest = deepest;
        report.seconds = std::chrono::duration<double>(now - start).count();
        progress(report);
    };

    std::mt19937 random(options.seed);
    // The better words alone first, when that is asked for and some fill may be made of them;
    // then a little less known ones; then every word the options allow.
    std::vector<int> stages;
    if (options.minScore > 0 && options.minScore > lowestScoreOf(maxRank))
        stages.push_back(options.minScore);
    for (const int score : kFallbackScores) {
        if (score < options.minScore && score > lowestScoreOf(maxRank))
            stages.push_back(score);
    }
    stages.push_back(0);
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        const bool last = stage + 1 == stages.size();
        std::optional<Search> searching;
        searching.emplace(slotList, patterns, words, maxRank, stages[stage], banned);
        if (const int empty = searching->emptySlot(); empty >= 0) {
            if (last)
                return finish(FillOutcome::Impossible, slotList[empty]);
            continue;
        }
        bool narrowed = searching->narrowInitial();
        if (!narrowed && !banned.empty()) {
            // The words kept out leave no fill: the last fill's own words come back.
            searching.emplace(slotList, patterns, words, maxRank, stages[stage], std::vector<std::string>());
            narrowed = searching->narrowInitial();
        }
        Search& search = *searching;
        if (!narrowed) {
            if (last)
                return finish(FillOutcome::Impossible, slotList[search.wipedOut()]);
            continue;
        }
        const Clock::time_point stageDeadline =
            last ? deadline
                 : std::min(deadline, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(kDemandingSeconds)));
        double budget = double(options.nodesPerRestart);
        int restarts = 0;
        Stop stop = Stop::Budget;
        while (restarts < options.restarts && stop == Stop::Budget) {
            if (Clock::now() > stageDeadline) {
                stop = Stop::Time;
                break;
            }
            ++restarts;
            ++result.restarts;
            report.restart = result.restarts;
            // Noise from the first start: each seed its own grid.
            const double noise = kNoise;
            const bool filled = search.run(random, noise, long(budget), result.nodes, stageDeadline, cancel, tick);
            budget *= kBudgetGrowth;
            result.nodes += search.nodes();
            if (filled) {
                for (int s = 0; s < int(slotList.size()); ++s) {
                    const std::string_view word = search.wordOf(s);
                    for (int p = 0; p < slotList[s].length(); ++p) {
                        const grid::CellIndex cell = slotList[s].cells[p];
                        if (cellCode(result.cells, cell) == kOpenCell)
                            result.cells.cell(cell).letter = QString(QLatin1Char(word[std::size_t(p)]));
                    }
                }
                return finish(FillOutcome::Filled);
            }
            stop = search.stop();
        }
        if (stop == Stop::Cancel)
            return finish(FillOutcome::Cancelled);
        if (!last && Clock::now() < deadline)
            continue;
        if (stop == Stop::None)  // the whole tree was searched
            return finish(FillOutcome::Impossible, slotList[search.mostFailing()]);
        return finish(FillOutcome::NotFound, slotList[search.mostFailing()], stop == Stop::Time);
    }
    return finish(FillOutcome::NotFound, std::nullopt);
}

}  // namespace authoring
