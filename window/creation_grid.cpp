/*
 * Applies the typing, click and key rules of a grid being created to its cells, each of which is
 * given this object and its own index. Typed text is upper-cased before the black marker is looked
 * for, and a click turns a black cell back to an empty white one. A key press moves the green
 * highlight on.
 */
#include "window/creation_grid.h"

#include "window/main_window.h"

using grid::Background;
using grid::CellIndex;

CreationGrid::CreationGrid(MainWindow& window, QWidget* panel) : QObject(panel), m_window(window)
{
    for (CellIndex i = 0; i < grid::kCellCount; ++i) {
        m_cells.at(std::size_t(i)) = new GridCell(i, this, panel);
        m_cells.at(std::size_t(i))->setObjectName(QStringLiteral("cas_%1").arg(i));
    }
}

void CreationGrid::clearAll()
{
    for (GridCell* cell : m_cells) {
        cell->clear();
        cell->setBackground(Background::White);
    }
}

QStringList CreationGrid::texts() const
{
    QStringList result;
    result.reserve(grid::kCellCount);
    for (const GridCell* cell : m_cells)
        result.append(cell->text());
    return result;
}

void CreationGrid::textChanged(CellIndex index)
{
    GridCell* c = cell(index);
    const QString upper = c->text().toUpper();
    if (upper != c->text()) {
        c->setText(upper);  // runs this rule again with the upper-case text
        // The nested run has already compared the upper-case text with the marker.
        return;
    }
    if (c->text() == grid::blackMarker())
        c->setBackground(Background::Black);
}

void CreationGrid::clicked(CellIndex index)
{
    GridCell* c = cell(index);
    if (c->isBlack()) {
        c->setBackground(Background::White);
        c->clear();
    }
}

void CreationGrid::keyPressed(CellIndex index)
{
    // Done before the next cell is sought, so the old highlight goes even when there is none.
    for (GridCell* c : m_cells) {
        if (c->background() == Background::Green)
            c->setBackground(Background::White);
    }
    const std::optional<CellIndex> next = grid::nextCellAfterKey(index, m_window.direction());
    if (!next)
        return;
    cell(*next)->takeFocusQuietly();
    // A black cell takes the focus but stays black.
    if (cell(*next)->isWhite())
        cell(*next)->setBackground(Background::Green);
}
