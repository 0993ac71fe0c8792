// Black-cell patterns of a 14 x 14 grid and the slots (runs of two or more white cells) they leave.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <random>
#include <vector>

namespace fill {

constexpr int kSize = 14;
constexpr int kCells = kSize * kSize;

using Pattern = std::array<bool, kCells>;  // true = black

struct Slot
{
    bool across = true;
    int row = 0;      // of the first cell
    int column = 0;
    std::vector<int> cells;  // cell indices, in reading order
};

// Rows first (top to bottom, left to right), then columns.
std::vector<Slot> slotsOf(const Pattern& pattern);

// Reads 14 lines of 14 characters, '#' black and '.' white. Empty and an error text on failure.
std::optional<Pattern> readPattern(const QString& path, QString* error);

// Why a pattern would make a poor grid (two black cells side by side, a white cell in no
// slot), or an empty text when it is fine.
QString patternFault(const Pattern& pattern);

// `blackCount` isolated black cells placed at random, every white cell in at least one slot,
// no run longer than `longestRun`. Nothing when no such pattern turned up.
std::optional<Pattern> randomPattern(int blackCount, int longestRun, std::mt19937& random);

int blackCount(const Pattern& pattern);

}  // namespace fill
