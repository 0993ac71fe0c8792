// "Vérifier la grille": what an author should mend before saving, each finding at its cell.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QString>

#include <optional>
#include <vector>

namespace authoring {

struct Finding
{
    enum class Kind {
        NotAWord,            // a complete slot that the list lacks (rare forms count as words)
        Incomplete,          // a slot with an open cell
        Repeated,            // a word used a second time
        DefinitionCount,     // a row or column line whose definitions do not match its words
        AnswerInDefinition,  // a definition that spells its own answer (accents folded)
        MissingLevel,        // the level line left as "Niveau :    / 10"
        SameFamily,          // two words of one family (see words::sameFamily)
    };
    Kind kind;
    QString message;                    // in French, for the author
    std::optional<grid::CellIndex> cell;  // the cell to show; none for the level line
};

// The words of the grid: slots that are no word of the list, incomplete, used twice, or of
// one family with an earlier word.
std::vector<Finding> checkWords(const WordList& list, const Draft& draft);

// The definitions editor's text (see grid::definitionsTemplate()): one line per row "H1..."
// and per column "A...", definitions apart by "...", in the order of the words; the level
// line "Niveau : N / 10 {Auteur}". Lines are found by their tags, wherever they stand.
std::vector<Finding> checkDefinitions(const Draft& draft, const QString& definitions);

// Both, words first.
std::vector<Finding> checkGrid(const WordList& list, const Draft& draft, const QString& definitions);

}  // namespace authoring
