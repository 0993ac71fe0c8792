// A puzzle drawn from the fuzzer's input, for the writers that take one: black cells, letters
// or any text in the others, row and column lines with definitions apart by "...", a level
// line, and the solver's letters.
#pragma once

#include "grid/grid.h"
#include "grid/puzzle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>

namespace fuzzing {

// Any text of up to `maxLength` bytes, read as UTF-8.
inline QString consumeText(FuzzedDataProvider& input, size_t maxLength)
{
    const std::string raw = input.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

// Mostly one capital letter, sometimes black, sometimes empty or any text.
inline QString consumeCell(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: return grid::blackMarker();
    case 1: return QString();
    case 2: return consumeText(input, 4);
    default: return QString(QChar(u'A' + input.ConsumeIntegralInRange(0, 25)));
    }
}

// A line under its tag, "H3... one... two", with `maxDefinitions` at most.
inline QString consumeLine(FuzzedDataProvider& input, const QString& tag, int maxDefinitions)
{
    QString line = input.ConsumeBool() ? tag : QString();
    const int count = input.ConsumeIntegralInRange(0, maxDefinitions);
    for (int k = 0; k < count; ++k)
        line += QStringLiteral("...") + consumeText(input, 40);
    return line;
}

struct FuzzedPuzzle
{
    grid::Puzzle puzzle;
    QStringList letters;  // 196
    QString title;
};

inline FuzzedPuzzle consumePuzzle(FuzzedDataProvider& input, int maxDefinitions = 4)
{
    FuzzedPuzzle drawn;
    grid::Puzzle& puzzle = drawn.puzzle;
    for (int i = 0; i < grid::kCellCount; ++i)
        puzzle.answers.append(consumeCell(input));
    for (int row = 0; row < grid::kRows; ++row)
        puzzle.across.append(consumeLine(input, grid::rowTag(row), maxDefinitions));
    puzzle.across.append(QStringLiteral("."));
    for (int column = 0; column < grid::kColumns; ++column)
        puzzle.down.append(consumeLine(input, grid::columnTag(column), maxDefinitions));
    puzzle.level = consumeText(input, 200);
    const bool typed = input.ConsumeBool();
    for (int i = 0; i < grid::kCellCount; ++i)
        drawn.letters.append(typed ? consumeCell(input) : QString());
    drawn.title = consumeText(input, 40);
    return drawn;
}

}  // namespace fuzzing
