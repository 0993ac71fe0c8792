// "Remplir": fills the open cells of a draft with common French words, in a worker thread.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace authoring {

// The least score of each demand the author may choose, the most demanding first: « Mots
// courants », « Mots usuels », « Tous les mots ».
constexpr int kDemandScores[] = {50, 20, 0};

struct FillOptions
{
    unsigned seed = 1;             // another seed, another grid
    bool allowRareForms = false;   // let every word of the list in, the rare forms too
    int maxRank = kHeadwordInflected;  // otherwise, the least common rank used (kOtherForm at most):
                                       // entries and their plain forms, which every solver knows
    // How demanding the fill is: words scored under this only where no fill without them is
    // found in a few tenths of a second (then 35, then 20, then any). 0 for any word the
    // ranks allow.
    int minScore = 0;
    // The words the last fill of these cells wrote: more than half of them are kept out, drawn
    // by the seed, so that the new fill shares at most half of its words with that one.
    std::vector<std::string> differentFrom;
    double seconds = 10;           // overall time limit: past it the fill stops, NotFound
    int restarts = 1000;           // fresh starts with another word order, at most
    long nodesPerRestart = 300;    // words tried before the first fresh start, 10 % more each time
};

// Where a fill stands; see fillDraft for when it comes.
struct FillProgress
{
    int restart = 0;      // starts made so far, this one included
    int deepest = 0;      // the most slots that held a word at once, over all starts
    int slotCount = 0;    // slots of the draft
    long nodes = 0;       // words tried
    double seconds = 0;
};
using FillProgressCallback = std::function<void(const FillProgress&)>;

enum class FillOutcome {
    Filled,      // `cells` is the whole grid
    Impossible,  // proven: no fill exists; `blocking` says where
    NotFound,    // none found in the time or the starts allowed; `blocking` says where it failed most
    Cancelled,   // the cancel flag was raised
};

struct FillResult
{
    FillOutcome outcome = FillOutcome::NotFound;
    Draft cells;                  // the draft, with every open white cell of a slot filled when Filled
    std::optional<Slot> blocking; // Impossible, NotFound: the slot with no word left
    QString message;              // in French, for the author; empty when Filled
    int restarts = 0;
    long nodes = 0;
    double seconds = 0;
};

// Every slot (2 cells or more) gets a word of the list, no word twice, nor two that differ only
// by final S and E (LIGNE, LIGNES); each letter and black cell of `draft` stays, a complete slot
// included (so it must be a word). A white cell in no slot stays as it is. The most common words
// go first; rare forms only with options.allowRareForms.
//
// Runs in the calling thread; `list` is only read, so a worker may use the window's own list.
// `cancel` (may be null) is read between words: raise it from any thread to stop within a few
// milliseconds with Cancelled. `progress` (may be empty) is called in the filling thread, at
// most about ten times a second: post its figures to the window rather than touching widgets.
FillResult fillDraft(const WordList& list, const Draft& draft, const FillOptions& options = {},
                     const std::atomic<bool>* cancel = nullptr, const FillProgressCallback& progress = {});

}  // namespace authoring
