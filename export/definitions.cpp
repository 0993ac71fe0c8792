/*
 * Turns a puzzle into what a page or export needs: the definitions of each line, the words in the
 * grid and their numbers. Row and column words come from one walk that differs only in its first
 * cell and step. Numbering runs that walk over the whole grid, then counts the starting cells.
 */
#include "export/definitions.h"

#include "grid/definition_lines.h"

namespace exporting {

using grid::CellIndex;

QStringList rowDefinitions(const grid::Puzzle& puzzle, int row)
{
    return grid::definitionsOf(puzzle.rowLine(row), grid::rowTag(row));
}

QStringList columnDefinitions(const grid::Puzzle& puzzle, int column)
{
    return grid::definitionsOf(puzzle.columnLine(column), grid::columnTag(column));
}

namespace {

static_assert(grid::kRows == grid::kColumns, "rows and columns share one walk");

// The words along the 14 cells first, first + step, ...
QList<grid::Slot> wordsAlong(const grid::Puzzle& puzzle, CellIndex first, int step, grid::Direction direction)
{
    QList<grid::Slot> words;
    int runStart = -1;
    // Runs one step past the last cell, where `white` is false without reading the puzzle, so a
    // word touching the edge is closed too.
    for (int i = 0; i <= grid::kRows; ++i) {
        const CellIndex index = first + i * step;
        const bool white = i < grid::kRows && !puzzle.isBlack(index);
        if (white && runStart < 0)
            runStart = i;
        if (!white && runStart >= 0) {
            // With black cells at 3 and 5, cells 0 to 2 make a word and the lone cell 4 is
            // dropped.
            if (i - runStart >= 2) {
                grid::Slot word{direction, {}, {}};
                for (int k = runStart; k < i; ++k)
                    word.cells.push_back(first + k * step);
                words.append(word);
            }
            runStart = -1;
        }
    }
    return words;
}

}  // namespace

QList<grid::Slot> rowWords(const grid::Puzzle& puzzle, int row)
{
    return wordsAlong(puzzle, grid::indexAt(row, 0), 1, grid::Direction::Horizontal);
}

QList<grid::Slot> columnWords(const grid::Puzzle& puzzle, int column)
{
    return wordsAlong(puzzle, grid::indexAt(0, column), grid::kColumns, grid::Direction::Vertical);
}

QList<int> wordNumbers(const grid::Puzzle& puzzle)
{
    // A flag per cell, so a cell starting both a row word and a column word gets one number.
    QList<bool> starts(grid::kCellCount, false);
    for (int line = 0; line < grid::kRows; ++line) {
        for (const grid::Slot& word : rowWords(puzzle, line))
            starts[word.first()] = true;
        for (const grid::Slot& word : columnWords(puzzle, line))
            starts[word.first()] = true;
    }
    QList<int> numbers(grid::kCellCount, 0);
    int next = 1;
    for (CellIndex i = 0; i < grid::kCellCount; ++i) {
        if (starts.at(i))
            numbers[i] = next++;
    }
    return numbers;
}

}  // namespace exporting
