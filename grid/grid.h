// Cells, their numbering and the colours that carry meaning in both grids.
#pragma once

#include <QString>

#include <optional>

namespace grid {

constexpr int kRows = 14;
constexpr int kColumns = 14;
constexpr int kCellCount = kRows * kColumns;

// Index 0..195, row-major: index = 14 * row + column.
using CellIndex = int;

constexpr int rowOf(CellIndex index) { return index / kColumns; }
constexpr int columnOf(CellIndex index) { return index % kColumns; }
constexpr CellIndex indexAt(int row, int column) { return row * kColumns + column; }
constexpr bool isValidIndex(CellIndex index) { return index >= 0 && index < kCellCount; }

// "$" marks a black cell in texts and files.
inline QString blackMarker() { return QStringLiteral("$"); }

// Colours as 0xRRGGBB, so that this layer needs no GUI type.
using Rgb = unsigned int;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kGreen = 0x00FF00;  // the current cell
constexpr Rgb kRed = 0xFF0000;    // a letter the last check found wrong
constexpr Rgb kWordTint = 0xD8ECFF;  // the rest of the current word, in the modern input
constexpr Rgb kRevealed = 0x0060C0;  // a letter the solver had revealed

enum class Background { White, Green, Black };
constexpr Rgb rgbOf(Background background)
{
    return background == Background::Black ? kBlack
         : background == Background::Green ? kGreen
                                            : kWhite;
}

// How the focus moves on after a key press; the caption of Command6 carries it.
enum class Direction { Horizontal, Vertical, None };

QString captionOf(Direction direction);
// The next mode of the cycle Horizontal -> Vertical -> None -> Horizontal.
Direction nextDirection(Direction direction);

// Where the focus goes after a key press in cell `index` (0..195), or nothing.
// Horizontal: index + 1 below 195; vertical: index + 14 below 181.
std::optional<CellIndex> nextCellAfterKey(CellIndex index, Direction direction);

// Where the focus goes on from a black cell `index` (0..195) that just gained it, or nothing.
// Horizontal: index + 1 below 194; vertical: index + 14 below 180.
std::optional<CellIndex> nextCellAfterFocus(CellIndex index, Direction direction);

}  // namespace grid
