// Grids for the session tests: answers all "A" but the black cells given, and what the tests read back.
#pragma once

#include "grid/puzzle.h"
#include "session/solving_session.h"

#include <QList>

namespace testing {

// All answers "A" but the black cells given, with row and column lines and a level line.
inline grid::PuzzleRead puzzleWithBlacks(const QList<int>& blacks)
{
    QStringList fields;
    for (int i = 0; i < grid::kCellCount; ++i)
        fields << (blacks.contains(i) ? grid::blackMarker() : QStringLiteral("A"));
    for (int row = 0; row < grid::kAcrossCount; ++row)
        fields << QStringLiteral("H%1...").arg(row + 1);
    for (int column = 0; column < grid::kDownCount; ++column)
        fields << grid::columnTag(column) + QStringLiteral("...");
    fields << QStringLiteral("Niveau : 1 / 10 {Test}");
    grid::PuzzleRead read;
    read.puzzle = grid::Puzzle::fromFields(fields);
    read.fieldsRead = int(fields.size());
    return read;
}

// Shown with its answers, then hidden again, as opening a grid does before its first cell.
inline void showHidden(session::SolvingSession& session, const QList<int>& blacks)
{
    session.clearGrid();
    session.showPuzzle(puzzleWithBlacks(blacks));
    session.hideAnswers();
}

inline QList<int> greenCells(const session::SolvingSession& session)
{
    QList<int> green;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (session.background(i) == grid::Background::Green)
            green << i;
    }
    return green;
}

}  // namespace testing
