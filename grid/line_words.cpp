#include "grid/line_words.h"

#include "grid/definition_lines.h"

namespace grid {


QStringList rowDefinitions(const grid::Puzzle& puzzle, int row)
{
    return grid::definitionsOf(puzzle.rowLine(row), grid::rowTag(row));
}

QStringList columnDefinitions(const grid::Puzzle& puzzle, int column)
{
    return grid::definitionsOf(puzzle.columnLine(column), grid::columnTag(column));
}

namespace {

QList<grid::Slot> slotsOfLine(const grid::Puzzle& puzzle, grid::Direction direction, int line)
{
    const std::vector<grid::Slot> runs
        = grid::slotsAlong(direction, line, [&puzzle](CellIndex cell) { return puzzle.isBlack(cell); });
    return QList<grid::Slot>(runs.begin(), runs.end());
}

}  // namespace

QList<grid::Slot> rowWords(const grid::Puzzle& puzzle, int row)
{
    return slotsOfLine(puzzle, grid::Direction::Horizontal, row);
}

QList<grid::Slot> columnWords(const grid::Puzzle& puzzle, int column)
{
    return slotsOfLine(puzzle, grid::Direction::Vertical, column);
}

QList<int> wordNumbers(const grid::Puzzle& puzzle)
{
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

}  // namespace grid
