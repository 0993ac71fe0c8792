// Cells, their numbering and the colours that carry meaning in both grids.
#pragma once

#include <QString>

#include <optional>

namespace grid {

// Index 0..cellCount() - 1, row-major: index = columns * row + column.
using CellIndex = int;

// The rows and columns of a grid: every bound of its rules follows from them.
struct Shape
{
    int rows = 14;
    int columns = 14;

    constexpr int cellCount() const { return rows * columns; }
    constexpr int rowOf(CellIndex index) const { return index / columns; }
    constexpr int columnOf(CellIndex index) const { return index % columns; }
    constexpr CellIndex indexAt(int row, int column) const { return row * columns + column; }
    constexpr bool contains(CellIndex index) const { return index >= 0 && index < cellCount(); }
    constexpr bool operator==(const Shape& other) const { return rows == other.rows && columns == other.columns; }
    constexpr bool operator!=(const Shape& other) const { return !(*this == other); }
};

// The 14 x 14 grid of the ".grd" files, of "Memots" and of the window.
constexpr Shape kStandardShape{14, 14};
constexpr int kRows = kStandardShape.rows;
constexpr int kColumns = kStandardShape.columns;
constexpr int kCellCount = kStandardShape.cellCount();

// Places on the standard grid, for the file formats and the window.
constexpr int rowOf(CellIndex index) { return kStandardShape.rowOf(index); }
constexpr int columnOf(CellIndex index) { return kStandardShape.columnOf(index); }
constexpr CellIndex indexAt(int row, int column) { return kStandardShape.indexAt(row, column); }
constexpr bool isValidIndex(CellIndex index) { return kStandardShape.contains(index); }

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

// Where the focus goes after a key press in cell `index` of `shape`, or nothing.
// Horizontal: index + 1 below the last cell (195 on 14 x 14); vertical: index + columns
// below the cell just before the last row (181).
std::optional<CellIndex> nextCellAfterKey(const Shape& shape, CellIndex index, Direction direction);

// Where the focus goes on from a black cell `index` of `shape` that just gained it, or nothing.
// Horizontal: index + 1 below the cell before the last (194 on 14 x 14); vertical: index +
// columns below the second cell before the last row (180).
std::optional<CellIndex> nextCellAfterFocus(const Shape& shape, CellIndex index, Direction direction);

}  // namespace grid
