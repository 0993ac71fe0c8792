/*
 * Cuts the lines of a puzzle into words and numbers the cells where words start. Rows and columns
 * share one helper and differ in the direction they pass. The numbering first marks the starts of
 * both directions, then counts over the marks.
 */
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

QList<grid::Slot> slotsOfLine(const grid::Puzzle& puzzle, const grid::Shape& shape, grid::Direction direction, int line)
{
    const std::vector<grid::Slot> runs
        = grid::slotsAlong(shape, direction, line, [&puzzle](CellIndex cell) { return puzzle.isBlack(cell); });
    return QList<grid::Slot>(runs.begin(), runs.end());
}

}  // namespace

QList<grid::Slot> rowWords(const grid::Puzzle& puzzle, int row, const grid::Shape& shape)
{
    return slotsOfLine(puzzle, shape, grid::Direction::Horizontal, row);
}

QList<grid::Slot> columnWords(const grid::Puzzle& puzzle, int column, const grid::Shape& shape)
{
    return slotsOfLine(puzzle, shape, grid::Direction::Vertical, column);
}

QList<int> wordNumbers(const grid::Puzzle& puzzle, const grid::Shape& shape)
{
    // A cell that starts a word both across and down is marked once, so the two words share one
    // number.
    QList<bool> starts(shape.cellCount(), false);
    for (int row = 0; row < shape.rows; ++row) {
        for (const grid::Slot& word : rowWords(puzzle, row, shape))
            starts[word.first()] = true;
    }
    for (int column = 0; column < shape.columns; ++column) {
        for (const grid::Slot& word : columnWords(puzzle, column, shape))
            starts[word.first()] = true;
    }
    QList<int> numbers(shape.cellCount(), 0);
    int next = 1;
    // If cells 0, 1 and 5 start words, they get 1, 2 and 3, and the others keep 0.
    for (CellIndex i = 0; i < shape.cellCount(); ++i) {
        if (starts.at(i))
            numbers[i] = next++;
    }
    return numbers;
}

}  // namespace grid
