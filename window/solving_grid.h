// The solving grid `cos`: upper case, the green current cell, automatic moves, definitions.
#pragma once

#include "window/cell.h"

#include <QObject>
#include <array>

class MainWindow;

class SolvingGrid : public QObject, public CellRules
{
    Q_OBJECT
public:
    // Creates the 196 cells (named cos_0 .. cos_195) inside `panel`.
    SolvingGrid(MainWindow& window, QWidget* panel);

    GridCell* cell(grid::CellIndex index) const { return m_cells.at(std::size_t(index)); }

    // EfVert: every green cell becomes white.
    void clearGreen();
    // Selects entry (index div 14) of List1 and (index mod 14) of List2, scrolled into view.
    void selectDefinitions(grid::CellIndex index);
    // Scrolls List1 and List2 to the definitions of cell `index` without selecting them.
    void showDefinitions(grid::CellIndex index);

    void textChanged(grid::CellIndex index) override;
    void clicked(grid::CellIndex index) override;
    void keyPressed(grid::CellIndex index) override;
    void focusGained(grid::CellIndex index) override;
    grid::CellEntry entry() const override { return grid::CellEntry::Letters; }

private:
    // Gives cell `index` the focus (its focus rule runs at once, jumping over black cells),
    // makes it green when it is white, and selects the definitions of the cell that keeps
    // the focus, which it returns.
    grid::CellIndex moveOnTo(grid::CellIndex index);
    // The cell that has the window's focus (also while the window is inactive), or nothing.
    std::optional<grid::CellIndex> focusedCell() const;

    MainWindow& m_window;
    std::array<GridCell*, grid::kCellCount> m_cells{};
};
