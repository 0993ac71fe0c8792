/*
 * Holds a grid pattern as one flat array of booleans and turns it into a draft, reads it from
 * text, judges it, or draws it at random. Reading checks only the shape and the characters of the
 * text; whether the black cells make a usable grid is a separate question, answered from the
 * neighbours of each black cell and from the slots of the pattern's draft. The random draw relies
 * on that same judgement, and on the longest white run, to accept or discard each finished
 * attempt.
 */
#include "authoring/black_cells.h"

#include "grid/grid.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace authoring {

namespace {

constexpr int kRows = kPatternShape.rows;
constexpr int kColumns = kPatternShape.columns;
constexpr int kCells = kPatternShape.cellCount();

// The cell at `offset` along row `line` (across) or column `line` (down).
int cellAt(bool across, int line, int offset)
{
    return across ? kPatternShape.indexAt(line, offset) : kPatternShape.indexAt(offset, line);
}

// How many cells a row (across) or a column (down) has.
constexpr int lengthAlong(bool across)
{
    return across ? kColumns : kRows;
}

// The length of the longest run of white cells along any row or column.
int longestRunOf(const BlackCells& pattern)
{
    int longest = 0;
    for (const bool across : {true, false}) {
        // lengthAlong of the other direction is the number of lines to walk: going across, there
        // are as many lines as a column has cells.
        for (int line = 0; line < lengthAlong(!across); ++line) {
            int run = 0;
            for (int offset = 0; offset < lengthAlong(across); ++offset) {
                run = pattern[cellAt(across, line, offset)] ? 0 : run + 1;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

}  // namespace

Draft draftOf(const BlackCells& blacks)
{
    Draft draft(kPatternShape);
    for (grid::CellIndex i = 0; i < kPatternShape.cellCount(); ++i)
        draft.cell(i).black = blacks[std::size_t(i)];
    return draft;
}

int blackCount(const BlackCells& pattern)
{
    int count = 0;
    for (const bool black : pattern)
        count += black ? 1 : 0;
    return count;
}

QString blackCellsFault(const BlackCells& pattern)
{
    for (int cell = 0; cell < kCells; ++cell) {
        if (!pattern[cell])
            continue;
        const int row = kPatternShape.rowOf(cell);
        const int column = kPatternShape.columnOf(cell);
        // Looking right and down is enough, since each touching pair is met from its left or upper
        // cell. The bounds matter: without them, cell + 1 in the last column would be the first
        // cell of the next row.
        if ((column + 1 < kColumns && pattern[cell + 1]) || (row + 1 < kRows && pattern[cell + kColumns]))
            return QStringLiteral("deux cases noires côte à côte en ligne %1, colonne %2")
                .arg(row + 1)
                .arg(column + 1);
    }
    std::array<bool, kCells> inSlot{};
    for (const Slot& slot : slotsOf(draftOf(pattern))) {
        for (const int cell : slot.cells)
            inSlot[cell] = true;
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (!pattern[cell] && !inSlot[cell])
            return QStringLiteral("la case de la ligne %1, colonne %2 n'est dans aucun mot")
                .arg(kPatternShape.rowOf(cell) + 1)
                .arg(kPatternShape.columnOf(cell) + 1);
    }
    return QString();
}

std::optional<BlackCells> readBlackCells(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("motif illisible : %1").arg(path);
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    BlackCells pattern{};
    int row = 0;
    for (const QString& raw : lines) {
        // Trimming drops the carriage return of Windows line ends, which would otherwise make a
        // 14-character line count 15. Lines left blank are skipped and do not advance row.
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // The row test comes before any write, so a fifteenth line is refused instead of indexing
        // past the array.
        if (row == kRows || line.size() != kColumns) {
            *error = QStringLiteral("le motif doit avoir 14 lignes de 14 caractères");
            return std::nullopt;
        }
        for (int column = 0; column < kColumns; ++column) {
            const QChar c = line.at(column);
            if (c != QLatin1Char('#') && c != QLatin1Char('.')) {
                *error = QStringLiteral("caractère inconnu dans le motif : %1").arg(c);
                return std::nullopt;
            }
            pattern[kPatternShape.indexAt(row, column)] = c == QLatin1Char('#');
        }
        ++row;
    }
    if (row != kRows) {
        *error = QStringLiteral("le motif doit avoir 14 lignes de 14 caractères");
        return std::nullopt;
    }
    return pattern;
}

std::optional<BlackCells> randomBlackCells(int blackCount, int longestRun, std::mt19937& random)
{
    // Each black cell goes where it best splits long runs in both directions without leaving
    // one-letter pieces or too many two-letter words; the best few places are drawn at random.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        BlackCells pattern{};
        bool stuck = false;
        for (int placed = 0; placed < blackCount && !stuck; ++placed) {
            std::vector<std::pair<int, int>> scored;  // score, cell
            for (int cell = 0; cell < kCells; ++cell) {
                const int row = kPatternShape.rowOf(cell);
                const int column = kPatternShape.columnOf(cell);
                // Places next to a black cell are left out, so the pattern never holds two side by
                // side, and an attempt is stuck once no place remains.
                if (pattern[cell] || (column > 0 && pattern[cell - 1]) || (column + 1 < kColumns && pattern[cell + 1])
                    || (row > 0 && pattern[cell - kColumns]) || (row + 1 < kRows && pattern[cell + kColumns]))
                    continue;
                int score = 0;
                for (const bool across : {true, false}) {
                    const int line = across ? row : column;
                    const int at = across ? column : row;
                    int before = 0;
                    while (at - before - 1 >= 0 && !pattern[cellAt(across, line, at - before - 1)])
                        ++before;
                    int after = 0;
                    while (at + after + 1 < lengthAlong(across) && !pattern[cellAt(across, line, at + after + 1)])
                        ++after;
                    // The square makes cutting one long run worth more than cutting two middling
                    // ones: a run of 14 gives 196, two runs of 7 give 98. In an empty grid, column
                    // 1 leaves pieces of 1 and 12, so its row gives 196 - 60 = 136; column 0
                    // leaves an empty piece, which costs nothing, and keeps 196.
                    score += (before + after + 1) * (before + after + 1);
                    for (const int piece : {before, after}) {
                        if (piece == 1)
                            score -= 60;
                        else if (piece == 2)
                            score -= 25;
                    }
                }
                scored.push_back({score, cell});
            }
            if (scored.empty()) {
                stuck = true;
                break;
            }
            std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            const int choices = std::min<int>(int(scored.size()), 6);
            pattern[scored[std::uniform_int_distribution<int>(0, choices - 1)(random)].second] = true;
        }
        // Short pieces are only marked down while placing, so the finished pattern still has to
        // pass. With blackCount 0 its runs are 14 long, and no attempt succeeds unless longestRun
        // is at least 14.
        if (!stuck && blackCellsFault(pattern).isEmpty() && longestRunOf(pattern) <= longestRun)
            return pattern;
    }
    return std::nullopt;
}

}  // namespace authoring
