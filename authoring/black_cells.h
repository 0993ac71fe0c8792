// Black-cell patterns of the standard 14 x 14 grid: read from a file, judged, or placed at random.
#pragma once

#include "authoring/slots.h"

#include <QString>

#include <array>
#include <optional>
#include <random>

namespace authoring {

constexpr grid::Shape kPatternShape = grid::kStandardShape;
using BlackCells = std::array<bool, kPatternShape.cellCount()>;  // true = black

// The draft of a pattern: "$" for its black cells, the others open.
Draft draftOf(const BlackCells& blacks);

// Reads 14 lines of 14 characters, '#' black and '.' white. Nothing and an error text on failure.
std::optional<BlackCells> readBlackCells(const QString& path, QString* error);

// Why a pattern would make a poor grid (two black cells side by side, a white cell in no
// slot), or an empty text when it is fine.
QString blackCellsFault(const BlackCells& blacks);

// `blackCount` isolated black cells placed at random, every white cell in at least one slot,
// no run longer than `longestRun`. Nothing when no such pattern turned up.
std::optional<BlackCells> randomBlackCells(int blackCount, int longestRun, std::mt19937& random);

int blackCount(const BlackCells& blacks);

}  // namespace authoring
