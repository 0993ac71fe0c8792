/*
 * Computes a draft's figures in two passes, one over the cells and one over the slots. The cell
 * pass separates black, open and lettered cells; the slot pass measures lengths, then looks up in
 * the list just the words that have all their letters. A cell shared by two slots adds to the mean
 * length once for each.
 */
#include "authoring/draft_statistics.h"

#include "authoring/filler.h"

namespace authoring {

bool isCommonWord(const WordList& list, const QString& spelling)
{
    // Common as « Mots courants » takes it: the score that demand asks for.
    // score() is 0 for a word the list lacks.
    return list.score(spelling) >= kDemandScores[0];
}

DraftStatistics statisticsOf(const WordList& list, const Draft& draft)
{
    const grid::Shape& shape = draft.shape();
    DraftStatistics figures;
    for (grid::CellIndex i = 0; i < shape.cellCount(); ++i) {
        const char code = cellCode(draft, i);
        if (code == '#')
            ++figures.blackCells;
        else if (code == kOpenCell)
            ++figures.freeCells;
    }
    int letters = 0;
    for (const Slot& slot : slotsOf(draft)) {
        ++figures.words;
        letters += slot.length();
        ++figures.wordsPerLength[slot.length()];
        if (slot.length() == 2)
            ++figures.twoLetterWords;
        const std::string pattern = patternOf(draft, slot);
        if (pattern.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
            continue;
        ++figures.completeWords;
        const QString word = QString::fromStdString(pattern);
        if (isCommonWord(list, word))
            ++figures.commonWords;
        // Independent of the test above: a listed word with a low score is neither common nor
        // unknown.
        if (!list.contains(word)) {
            figures.unknown.push_back(slot);
            figures.unknownWords.append(word);
        }
    }
    if (figures.words > 0)
        figures.meanLength = double(letters) / figures.words;
    return figures;
}

}  // namespace authoring
