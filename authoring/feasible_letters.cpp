/*
 * Works out the letters a cell can take by intersecting, over the slots through it, the letters
 * that the words still allowed have at that cell.
 */
#include "authoring/feasible_letters.h"

#include "authoring/crossings.h"

namespace authoring {

QString feasibleLetters(const WordList& list, const Draft& draft, grid::CellIndex cell)
{
    if (cellCode(draft, cell) == '#')
        return QString();
    // Starting from all letters means a cell in no slot keeps them all, and a cell in one slot is
    // limited by that slot alone.
    std::uint32_t allowed = (std::uint32_t(1) << kLetterCount) - 1;
    const SlotsThrough through = slotsThrough(draft, cell);
    for (const std::optional<Slot>& slot : {through.horizontal, through.vertical}) {
        if (!slot)
            continue;
        const int position = slot->positionOf(cell);
        const WordBits words = wordsCrossingsAllow(list, draft, *slot, position);
        allowed &= list.lexicon(slot->length()).lettersAt(words)[std::size_t(position)];
    }
    QString letters;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (allowed & (std::uint32_t(1) << letter))
            letters.append(QLatin1Char(char('A' + letter)));
    }
    return letters;
}

}  // namespace authoring
