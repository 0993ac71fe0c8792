/*
 * Stores the cells and reports their changes to the view. A setter returns early when the value is
 * already there; otherwise it writes it and calls changed(), which emits cellChanged at once or,
 * inside a Batch, only notes the cell until the outermost batch ends. Changes of text, wrong mark
 * or revealed mark first call cellAboutToChange(), while a subclass can still read the old cell;
 * setBackground() and setTinted() skip that call.
 */
#include "session/cell_board.h"

namespace session {

// m_held takes its size from m_cells, which must stay declared before it.
CellBoard::CellBoard(const grid::Shape& shape, QObject* parent)
    : QObject(parent), m_shape(shape), m_cells(std::size_t(shape.cellCount())), m_held(m_cells.size(), false)
{
}

grid::Grid CellBoard::grid() const
{
    // From the texts, not the backgrounds: a black cell whose "$" was typed over is saved
    // with what it holds, as the texts have always been saved.
    QStringList texts;
    texts.reserve(m_shape.cellCount());
    for (const Cell& cell : m_cells)
        texts.append(cell.text);
    return grid::Grid::fromTexts(m_shape, texts);
}

CellBoard::Batch::~Batch()
{
    if (--m_board.m_batchDepth > 0)
        return;
    // A fresh list is swapped in before anything is emitted, so a slot that opens its own batch
    // marks that one and not the list being walked. Text and background both set on cell 5 give
    // one signal.
    std::vector<bool> held(m_board.m_held.size(), false);
    held.swap(m_board.m_held);
    for (grid::CellIndex i = 0; i < grid::CellIndex(held.size()); ++i) {
        if (held[std::size_t(i)])
            emit m_board.cellChanged(i);
    }
}

void CellBoard::changed(grid::CellIndex index)
{
    if (m_batchDepth > 0)
        m_held[std::size_t(index)] = true;
    else
        emit cellChanged(index);
}

void CellBoard::focusGained(grid::CellIndex index)
{
    if (m_focus == index)
        return;
    m_focus = index;
    emit focusCellChanged(index);
}

void CellBoard::clearAll()
{
    for (grid::CellIndex i = 0; i < m_shape.cellCount(); ++i) {
        Cell& cell = m_cells.at(std::size_t(i));
        // A wrong mark alone does not count as something to clear, so such a cell is skipped.
        if (cell.text.isEmpty() && cell.background == grid::Background::White && !cell.revealed && !cell.tinted)
            continue;
        cellAboutToChange(i);
        cell.text.clear();
        cell.background = grid::Background::White;
        cell.revealed = false;
        cell.tinted = false;
        changed(i);
    }
}

void CellBoard::setText(grid::CellIndex index, const QString& text)
{
    Cell& cell = m_cells.at(std::size_t(index));
    if (cell.text == text)
        return;
    cellAboutToChange(index);
    cell.text = text;
    // A letter given by a reveal is the solver's again once it changes.
    cell.revealed = false;
    changed(index);
}

void CellBoard::setBackground(grid::CellIndex index, grid::Background background)
{
    Cell& cell = m_cells.at(std::size_t(index));
    if (cell.background == background)
        return;
    cell.background = background;
    changed(index);
}

void CellBoard::setWrong(grid::CellIndex index, bool wrong)
{
    Cell& cell = m_cells.at(std::size_t(index));
    if (cell.wrong == wrong)
        return;
    cellAboutToChange(index);
    cell.wrong = wrong;
    changed(index);
}

void CellBoard::setRevealed(grid::CellIndex index, bool revealed)
{
    Cell& cell = m_cells.at(std::size_t(index));
    if (cell.revealed == revealed)
        return;
    cellAboutToChange(index);
    cell.revealed = revealed;
    changed(index);
}

void CellBoard::setTinted(grid::CellIndex index, bool tinted)
{
    Cell& cell = m_cells.at(std::size_t(index));
    if (cell.tinted == tinted)
        return;
    cell.tinted = tinted;
    changed(index);
}

void CellBoard::cellAboutToChange(grid::CellIndex) {}

bool CellBoard::navigationKey(grid::CellIndex, Qt::Key, Qt::KeyboardModifiers)
{
    return false;
}

void CellBoard::setUpperText(grid::CellIndex index, const QString& text)
{
    // Converted before setText() compares: "e" over "E" changes nothing and leaves the revealed
    // mark in place.
    setText(index, text.toUpper());
}

void CellBoard::setTextMarkingBlack(grid::CellIndex index, const QString& text)
{
    setUpperText(index, text);
    // Works one way only: a letter set on a black cell leaves the background black.
    if (text == grid::blackMarker())
        setBackground(index, grid::Background::Black);
}

void CellBoard::clearGreen()
{
    for (grid::CellIndex i = 0; i < m_shape.cellCount(); ++i) {
        if (background(i) == grid::Background::Green)
            setBackground(i, grid::Background::White);
    }
}

void CellBoard::giveFocus(grid::CellIndex index)
{
    emit focusRequested(index);
    // Named with its class so that no override runs: the one in AuthoringSession answers focus
    // given by the user and may clear the green mark.
    CellBoard::focusGained(index);
}

}  // namespace session
