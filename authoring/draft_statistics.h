// The figures of a draft that an author watches as the grid takes shape.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace authoring {

// Whether a solver knows `spelling` (grid spelling) well: a word of the list's common ranks,
// entries and their plain forms. Words the list lacks are not common.
bool isCommonWord(const WordList& list, const QString& spelling);

struct DraftStatistics
{
    int blackCells = 0;
    int words = 0;              // slots, across and down
    double meanLength = 0;      // of those slots; 0 without any
    std::map<int, int> wordsPerLength;
    int freeCells = 0;          // white cells with no letter yet
    int completeWords = 0;      // slots with every letter
    int commonWords = 0;        // complete ones that isCommonWord
    int twoLetterWords = 0;
    std::vector<Slot> unknown;  // complete slots whose word the list lacks, in slotsOf's order
    QStringList unknownWords;   // their words, the same order
};

DraftStatistics statisticsOf(const WordList& list, const Draft& draft);

}  // namespace authoring
