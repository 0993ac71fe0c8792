/*
 * Turns the cells of a draft into one-character codes and finds the runs of white cells that can
 * hold a word. cellCode() is the base of the rest: slotThrough() widens from one cell until it
 * meets '#', slotsOf() gives the same test to grid::slotsAlong() for each row and column, and
 * patternOf() strings the codes together. The naming functions turn indexes counted from 0 into
 * the row numbers and column letters shown to the author.
 */
#include "authoring/slots.h"

#include "authoring/french_words.h"
#include "authoring/lexicon.h"
#include "grid/puzzle.h"

namespace authoring {

namespace {

grid::CellIndex cellAt(const grid::Shape& shape, Direction direction, int line, int offset)
{
    return direction == Direction::Horizontal ? shape.indexAt(line, offset) : shape.indexAt(offset, line);
}

}  // namespace

char cellCode(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return kOpenCell;
    if (trimmed == grid::blackMarker())
        return '#';
    // toLatin1() gives 0 for a character outside Latin-1, so such a letter fails both range tests,
    // as an accented one does, and goes on to gridSpelling() below.
    if (trimmed.size() == 1 && trimmed.at(0).toLatin1() >= 'a' && trimmed.at(0).toLatin1() <= 'z')
        return char(trimmed.at(0).toLatin1() - 'a' + 'A');
    if (trimmed.size() == 1 && trimmed.at(0).toLatin1() >= 'A' && trimmed.at(0).toLatin1() <= 'Z')
        return trimmed.at(0).toLatin1();
    const QString spelling = words::gridSpelling(trimmed);
    // Only a spelling of exactly one character fits a cell; any other length becomes '?'.
    return spelling.size() == 1 ? char(spelling.at(0).unicode()) : '?';
}

char cellCode(const Draft& draft, grid::CellIndex cell)
{
    if (!draft.shape().contains(cell))
        return kOpenCell;
    return draft.isBlack(cell) ? '#' : cellCode(draft.cell(cell).letter);
}

QString cellText(const Draft& draft, grid::CellIndex cell)
{
    if (!draft.shape().contains(cell))
        return QString();
    return draft.isBlack(cell) ? grid::blackMarker() : draft.cell(cell).letter;
}

std::optional<Slot> slotThrough(const Draft& draft, grid::CellIndex cell, Direction direction)
{
    const grid::Shape& shape = draft.shape();
    // The shape is tested first because cellCode() calls an outside cell open, not black.
    if (!shape.contains(cell) || cellCode(draft, cell) == '#')
        return std::nullopt;
    const bool across = direction == Direction::Horizontal;
    const int line = across ? shape.rowOf(cell) : shape.columnOf(cell);
    const int at = across ? shape.columnOf(cell) : shape.rowOf(cell);
    const int length = across ? shape.columns : shape.rows;
    int begin = at;
    // The run is [begin, end) along the line. In "A#MAS", starting from offset 3, begin stops at 2
    // and end at 5, giving three cells. A '?' does not stop it, so an unreadable text stays inside
    // the slot.
    while (begin > 0 && cellCode(draft, cellAt(shape, direction, line, begin - 1)) != '#')
        --begin;
    int end = at + 1;
    while (end < length && cellCode(draft, cellAt(shape, direction, line, end)) != '#')
        ++end;
    if (end - begin < 2)
        return std::nullopt;
    Slot slot;
    slot.direction = direction;
    for (int offset = begin; offset < end; ++offset)
        slot.cells.push_back(cellAt(shape, direction, line, offset));
    return slot;
}

SlotsThrough slotsThrough(const Draft& draft, grid::CellIndex cell)
{
    return {slotThrough(draft, cell, Direction::Horizontal), slotThrough(draft, cell, Direction::Vertical)};
}

// Callers rely on this order: checkWords() reports the later of two equal words, and
// checkDefinitions() matches words to definitions by position.
std::vector<Slot> slotsOf(const Draft& draft)
{
    const grid::Shape& shape = draft.shape();
    const auto black = [&draft](grid::CellIndex cell) { return cellCode(draft, cell) == '#'; };
    std::vector<Slot> slotList;
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        const int lines = direction == Direction::Horizontal ? shape.rows : shape.columns;
        for (int line = 0; line < lines; ++line) {
            const std::vector<Slot> along = grid::slotsAlong(shape, direction, line, black);
            slotList.insert(slotList.end(), along.begin(), along.end());
        }
    }
    return slotList;
}

std::string patternOf(const Draft& draft, const Slot& slot)
{
    std::string pattern;
    pattern.reserve(slot.cells.size());
    for (const grid::CellIndex cell : slot.cells)
        pattern += cellCode(draft, cell);
    return pattern;
}

// The slot must have at least one cell, as its first and last are read unchecked.
QString slotName(const Slot& slot, const grid::Shape& shape)
{
    const grid::CellIndex first = slot.first();
    const grid::CellIndex last = slot.cells.back();
    if (slot.direction == Direction::Horizontal)
        return QStringLiteral("ligne %1, de %2 à %3")
            .arg(shape.rowOf(first) + 1)
            .arg(grid::columnTag(shape.columnOf(first)), grid::columnTag(shape.columnOf(last)));
    return QStringLiteral("colonne %1, de %2 à %3")
        .arg(grid::columnTag(shape.columnOf(first)))
        .arg(shape.rowOf(first) + 1)
        .arg(shape.rowOf(last) + 1);
}

QString cellName(grid::CellIndex index, const grid::Shape& shape)
{
    return QStringLiteral("ligne %1, colonne %2").arg(shape.rowOf(index) + 1).arg(grid::columnTag(shape.columnOf(index)));
}

}  // namespace authoring
