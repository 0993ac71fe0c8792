// Fuzzes the author's check ("Vérifier la grille") on arbitrary drafts and definitions texts:
// it never fails, each finding has a message and points inside the grid, and the whole check
// is the words' check followed by the definitions'.
#include "authoring/grid_check.h"
#include "fuzz_check.h"
#include "fuzzed_puzzle.h"

#include <cstddef>
#include <cstdint>

namespace {

const authoring::WordList& wordList()
{
    // Built on the first call and shared by every later run, so checkWords and checkGrid are
    // compared against the same words.
    static const authoring::WordList list = authoring::WordList::fromWords(
        {{"ETE", authoring::kHeadword}, {"CADE", authoring::kOtherForm}, {"LA", authoring::kPreferred},
         {"AB", authoring::kPreferred}, {"MANGEAMES", authoring::kRareConjugation}});
    return list;
}

// Order counts: findings are compared position by position, so the same findings in another order
// are a mismatch.
bool sameFindings(const std::vector<authoring::Finding>& a, const std::vector<authoring::Finding>& b)
{
    // Equal sizes keep b[i] in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].message != b[i].message || a[i].cell != b[i].cell)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    QStringList cells;
    for (int i = 0; i < grid::kCellCount; ++i)
        cells.append(fuzzing::consumeCell(input));
    const authoring::Draft draft = grid::Grid::fromTexts(grid::kStandardShape, cells);
    QStringList lines;
    // Zero lines gives an empty definitions text. As each tag is drawn independently, tags can
    // repeat, be missing or come in any order.
    const int lineCount = input.ConsumeIntegralInRange(0, 32);
    for (int k = 0; k < lineCount; ++k) {
        // 0 to 13 pick a row, 14 to 27 a column and 28 the level line: 20 gives columnTag(6).
        const int tag = input.ConsumeIntegralInRange(0, 28);
        lines.append(fuzzing::consumeLine(input, tag < 14 ? grid::rowTag(tag) : tag < 28 ? grid::columnTag(tag - 14)
                                                                           : QStringLiteral("Niveau :"), 4));
    }
    static const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
    // One line end style serves the whole text, and join puts none after the last line.
    const QString definitions = lines.join(QLatin1String(kLineEnds[input.ConsumeIntegralInRange(0, 2)]));

    const std::vector<authoring::Finding> words = authoring::checkWords(wordList(), draft);
    const std::vector<authoring::Finding> lineFindings = authoring::checkDefinitions(draft, definitions);
    std::vector<authoring::Finding> both = words;
    // The words' findings must come first, since sameFindings expects checkGrid to return them in
    // that order.
    both.insert(both.end(), lineFindings.begin(), lineFindings.end());
    FUZZ_CHECK(sameFindings(authoring::checkGrid(wordList(), draft, definitions), both));
    for (const authoring::Finding& finding : both) {
        FUZZ_CHECK(!finding.message.isEmpty());
        // A finding may have no cell; one that is given must be an index from 0 to kCellCount - 1.
        FUZZ_CHECK(!finding.cell || (*finding.cell >= 0 && *finding.cell < grid::kCellCount));
    }
    return 0;
}
