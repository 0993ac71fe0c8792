// The creation grid `cas`: answers and black cells of a new grid; also the check's answer store.
#pragma once

#include "window/cell.h"

#include <QObject>
#include <array>

class MainWindow;

class CreationGrid : public QObject, public CellRules
{
    Q_OBJECT
public:
    // Creates the 196 cells (named cas_0 .. cas_195) inside `panel`.
    CreationGrid(MainWindow& window, QWidget* panel);

    GridCell* cell(grid::CellIndex index) const { return m_cells.at(std::size_t(index)); }
    // Empties every cell and makes it white.
    void clearAll();
    QStringList texts() const;

    void textChanged(grid::CellIndex index) override;
    void clicked(grid::CellIndex index) override;
    void keyPressed(grid::CellIndex index) override;
    void focusGained(grid::CellIndex) override {}
    grid::CellEntry entry() const override { return grid::CellEntry::LettersAndBlackMarker; }

private:
    MainWindow& m_window;
    std::array<GridCell*, grid::kCellCount> m_cells{};
};
