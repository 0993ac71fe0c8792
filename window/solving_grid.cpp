/*
 * Keeps one current cell in the solving grid, shown by its green background, and keeps List1 and
 * List2 on its definitions. A click, a key press or a focus change arrives as a cell index. Key
 * presses and focus changes ask the grid rules for the next cell in the window's direction, and
 * moveOnTo then moves the focus, colours the cell and selects the definitions. No field stores the
 * current cell, so clicked and keyPressed call clearGreen before another cell is marked.
 */
#include "window/solving_grid.h"

#include "window/main_window.h"

#include <QLabel>
#include <QListWidget>

using grid::Background;
using grid::CellIndex;

SolvingGrid::SolvingGrid(MainWindow& window, QWidget* panel) : QObject(panel), m_window(window)
{
    for (CellIndex i = 0; i < grid::kCellCount; ++i) {
        m_cells.at(std::size_t(i)) = new GridCell(i, this, panel);
        m_cells.at(std::size_t(i))->setObjectName(QStringLiteral("cos_%1").arg(i));
    }
}

void SolvingGrid::clearGreen()
{
    for (GridCell* cell : m_cells) {
        if (cell->background() == Background::Green)
            cell->setBackground(Background::White);
    }
}

void SolvingGrid::selectDefinitions(CellIndex index)
{
    const auto select = [](QListWidget* list, int row) {
        // A list may hold fewer entries than the grid has rows or columns; it is then left as it
        // stands. Cell 31 asks for row 2 (31 div 14) and column 3 (31 mod 14).
        if (row < 0 || row >= list->count())
            return;
        list->setCurrentRow(row);
        list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
    };
    select(m_window.ui.List1, grid::rowOf(index));
    select(m_window.ui.List2, grid::columnOf(index));
}

void SolvingGrid::showDefinitions(CellIndex index)
{
    const auto show = [](QListWidget* list, int row) {
        if (row >= 0 && row < list->count())
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
    };
    show(m_window.ui.List1, grid::rowOf(index));
    show(m_window.ui.List2, grid::columnOf(index));
}

void SolvingGrid::textChanged(CellIndex index)
{
    GridCell* c = cell(index);
    const QString upper = c->text().toUpper();
    // Writing only when the text differs ends the loop if setText leads back here: the second pass
    // finds it already in upper case.
    if (upper != c->text())
        c->setText(upper);
}

void SolvingGrid::clicked(CellIndex index)
{
    clearGreen();
    GridCell* c = cell(index);
    // A click empties the cell. If it is black, the loop below puts its marker back.
    c->clear();
    if (!c->isBlack())
        c->setBackground(Background::Green);
    m_window.ui.Label6->hide();
    // Clears the marks of the last check and puts back the "$" of every black cell.
    for (GridCell* other : m_cells) {
        other->setTextColour(grid::kBlack);
        if (other->isBlack()) {
            other->clear();
            other->setText(grid::blackMarker());
        }
    }
    // The focus rule may have sent the focus on from a black cell: the lists follow the focus.
    selectDefinitions(focusedCell().value_or(index));
}

void SolvingGrid::keyPressed(CellIndex index)
{
    clearGreen();
    // Without a next cell the focus stays put, and no cell is green after clearGreen.
    if (const std::optional<CellIndex> next = grid::nextCellAfterKey(index, m_window.direction()))
        moveOnTo(*next);
}

void SolvingGrid::focusGained(CellIndex index)
{
    if (!cell(index)->isBlack())
        return;
    if (const std::optional<CellIndex> next = grid::nextCellAfterFocus(index, m_window.direction()))
        moveOnTo(*next);
}

CellIndex SolvingGrid::moveOnTo(CellIndex index)
{
    // The focus rule of the new cell runs at once, before it turns green: a black cell
    // hands the focus on and stays black.
    cell(index)->takeFocusQuietly();
    // A black cell passes the move on by recursion, and the index of the last cell reached comes
    // back through each call. If 20 is black and the rule gives a white 21, both calls return 21
    // and select its definitions.
    CellIndex focused = index;
    if (cell(index)->isBlack()) {
        if (const std::optional<CellIndex> next = grid::nextCellAfterFocus(index, m_window.direction()))
            focused = moveOnTo(*next);
    }
    if (cell(index)->isWhite())
        cell(index)->setBackground(Background::Green);
    selectDefinitions(focused);
    return focused;
}

std::optional<CellIndex> SolvingGrid::focusedCell() const
{
    const auto* focused = qobject_cast<const GridCell*>(m_window.focusWidget());
    // A cell of another grid would also pass the cast, so the pointer is compared with this grid's
    // own cell of that index.
    if (focused && focused == cell(focused->index()))
        return focused->index();
    return std::nullopt;
}
