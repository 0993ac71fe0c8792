// A grid as the model holds it: its shape and its typed cells, each black or a letter cell.
#pragma once

#include "grid/grid.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace grid {

struct Cell
{
    bool black = false;
    QString letter;                   // what is typed in it, empty for none
    std::optional<QString> solution;  // a letter cell's answer, when known (as its file holds it)

    bool operator==(const Cell& other) const
    {
        return black == other.black && letter == other.letter && solution == other.solution;
    }
    bool operator!=(const Cell& other) const { return !(*this == other); }
};

class Grid
{
public:
    // Every cell an empty letter cell, no solution known.
    explicit Grid(const Shape& shape = kStandardShape);

    // The texts of a file or of a board, one a cell in reading order: "$" makes a black cell,
    // any other text is typed in a letter cell. A missing text is an empty cell.
    static Grid fromTexts(const Shape& shape, const QStringList& texts);
    // The answers of a grid file: "$" makes a black cell, any other text is a letter cell's
    // solution, nothing typed.
    static Grid fromAnswers(const Shape& shape, const QStringList& answers);

    const Shape& shape() const { return m_shape; }
    // Precondition: shape().contains(index).
    const Cell& cell(CellIndex index) const { return m_cells.at(std::size_t(index)); }
    Cell& cell(CellIndex index) { return m_cells.at(std::size_t(index)); }
    bool isBlack(CellIndex index) const { return cell(index).black; }
    // "$" for a black cell, else the solution (empty when unknown): what a check compares with.
    QString answerText(CellIndex index) const;

    // Back to a file's texts, "$" for a black cell: the typed letters, or the solutions.
    QStringList texts() const;
    QStringList answers() const;

    bool operator==(const Grid& other) const { return m_shape == other.m_shape && m_cells == other.m_cells; }
    bool operator!=(const Grid& other) const { return !(*this == other); }

private:
    Shape m_shape;
    std::vector<Cell> m_cells;
};

}  // namespace grid
