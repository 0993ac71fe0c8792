// Fuzzes the ipuz reader on the bytes of a damaged or foreign file: it either refuses the file
// with an empty puzzle, or gives a whole grid the window can show (196 cells, each black or one
// upper-case letter, the 15 row lines and 14 column lines under their tags, the saved letters
// on the same black cells).
#include "fuzz_check.h"
#include "grid/ipuz_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const grid::IpuzRead read = grid::readIpuz(bytes);
    if (!read.ok()) {
        FUZZ_CHECK(read.puzzle.answers.isEmpty());
        FUZZ_CHECK(read.saved.isEmpty());
        FUZZ_CHECK(read.problem != grid::IpuzProblem::Unreadable);
        return 0;
    }
    FUZZ_CHECK(read.puzzle.answers.size() == grid::kCellCount);
    for (const QString& answer : read.puzzle.answers) {
        FUZZ_CHECK(answer == grid::blackMarker()
                   || (answer.size() == 1 && answer.at(0).isLetter() && answer == answer.toUpper()));
    }
    FUZZ_CHECK(read.puzzle.across.size() == grid::kAcrossCount);
    FUZZ_CHECK(read.puzzle.across.last() == grid::separatorLine());
    FUZZ_CHECK(read.puzzle.down.size() == grid::kDownCount);
    for (int line = 0; line < grid::kRows; ++line) {
        FUZZ_CHECK(read.puzzle.rowLine(line).startsWith(grid::rowTag(line) + QStringLiteral("...")));
        FUZZ_CHECK(read.puzzle.columnLine(line).startsWith(grid::columnTag(line) + QStringLiteral("...")));
    }
    FUZZ_CHECK(read.puzzle.level.startsWith(QStringLiteral("Niveau")));
    FUZZ_CHECK(read.saved.isEmpty() || read.saved.size() == grid::kCellCount);
    for (int i = 0; i < read.saved.size(); ++i)
        FUZZ_CHECK((read.saved.at(i) == grid::blackMarker()) == read.puzzle.isBlack(i));
    return 0;
}
