// The solving grid's modern input and its aids (check and reveal a cell or a word): the
// rules a solver of today's crossword programs expects, beside the classic ones.
#include "session/solving_session.h"

#include "grid/letters.h"
#include "grid/slot.h"

using grid::Background;
using grid::CellIndex;
using grid::Direction;

namespace session {

namespace {

// The still mode moves nowhere, but its words are the rows', as in the creation grid.
bool alongRows(Direction direction)
{
    return grid::slotDirection(direction) == Direction::Horizontal;
}

// The cell `steps` cells on from `index` along rows or columns, if it is on the grid.
std::optional<CellIndex> stepFrom(const grid::Shape& shape, CellIndex index, int rowStep, int columnStep)
{
    const int row = shape.rowOf(index) + rowStep;
    const int column = shape.columnOf(index) + columnStep;
    // Row and column are tested apart, so a step never wraps round: one step right from the last
    // column gives no cell, not the first cell of the next row.
    if (row < 0 || row >= shape.rows || column < 0 || column >= shape.columns)
        return std::nullopt;
    return shape.indexAt(row, column);
}

}  // namespace

void SolvingSession::setModernInput(bool on)
{
    if (m_modernInput == on)
        return;
    m_modernInput = on;
    // Needed both ways: switching on tints the word under the cursor, switching off passes an
    // empty word and so clears the tints.
    showCurrentWord();
}

void SolvingSession::setDirection(Direction direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    emit directionChanged();
    showCurrentWord();
}

// Walks back from the current cell to the cell after a black one or the edge, then forward from
// there. In a row with black cells in columns 3 and 7 and the cursor in column 5, the start goes
// back to 4 and the word is 4, 5, 6. A white cell with no white neighbour along the direction
// gives a word of one cell.
QList<CellIndex> SolvingSession::currentWord() const
{
    const std::optional<CellIndex> current = currentCell();
    if (!current || isBlack(*current))
        return {};
    const bool rows = alongRows(m_direction);
    const int rowStep = rows ? 0 : 1;
    const int columnStep = rows ? 1 : 0;
    CellIndex start = *current;
    while (const std::optional<CellIndex> before = stepFrom(shape(), start, -rowStep, -columnStep)) {
        if (isBlack(*before))
            break;
        start = *before;
    }
    QList<CellIndex> word{start};
    while (const std::optional<CellIndex> after = stepFrom(shape(), word.last(), rowStep, columnStep)) {
        if (isBlack(*after))
            break;
        word.append(*after);
    }
    return word;
}

void SolvingSession::makeCellCurrent(CellIndex index)
{
    // An index outside the shape is ignored. A black cell still gets the focus, but makeCurrent
    // leaves it without the green mark.
    if (shape().contains(index))
        makeCurrent(index);
}

void SolvingSession::showCurrentWord()
{
    const QList<CellIndex> word = m_modernInput ? currentWord() : QList<CellIndex>();
    Batch batch(*this);
    // Every cell is set, not just the word's, so the tint of the previous word goes too. The green
    // cursor cell is not White and stays untinted.
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        setTinted(i, word.contains(i) && background(i) == Background::White);
}

// Runs inside the Step that typed() opened, so the new letter and the cursor's move are taken back
// together.
void SolvingSession::typedModern(CellIndex index, const QString& letter)
{
    // Only a letter acts: it replaces the cell's letter and the cursor moves on.
    if (letter.isEmpty() || isBlack(index))
        return;
    setText(index, letter);
    setWrong(index, false);
    emit letterTyped();
    moveOnAfterLetter(index);
}

void SolvingSession::moveOnAfterLetter(CellIndex index)
{
    // With no next cell the cursor is left untouched and stays green. Otherwise it is cleared
    // first, since moveOnTo only places a new one when it lands on a white cell.
    if (const std::optional<CellIndex> next = grid::nextCellAfterKey(shape(), index, m_direction)) {
        clearCursor();
        moveOnTo(*next);
        selectDefinitionsOfFocus();
    }
    showCurrentWord();
}

void SolvingSession::clickedModern(CellIndex index, bool wasCurrent)
{
    hideResult();
    // The black cells' "$" comes back as with a classic click: the grid must stay checkable.
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        // isFull() counts a black cell without its text as empty, so a missing marker would keep
        // the grid from ever being full.
        if (isBlack(i))
            setText(i, grid::blackMarker());
    }
    if (isBlack(index)) {
        // The focus rule has sent the focus on: the cell it reached is current.
        if (const std::optional<CellIndex> focus = focusCell(); focus && !isBlack(*focus))
            makeCurrent(*focus);
        return;
    }
    // Both Vertical and the still mode turn to Horizontal here, so repeated clicks on one cell
    // alternate between two directions only.
    if (wasCurrent)
        setDirection(m_direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal);
    makeCurrent(index);
}

bool SolvingSession::navigationKey(CellIndex index, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // In the classic input no key is taken. In the modern one a key handled below returns true
    // even when it changes nothing, such as an arrow at the edge.
    if (!m_modernInput)
        return false;
    const auto moveAlong = [this, index](int rowStep, int columnStep) {
        // Over black cells to the next white cell of the line; at the edge the cursor stays.
        std::optional<CellIndex> cell = stepFrom(shape(), index, rowStep, columnStep);
        while (cell && isBlack(*cell))
            cell = stepFrom(shape(), *cell, rowStep, columnStep);
        if (cell)
            makeCurrent(*cell);
    };
    switch (key) {
    case Qt::Key_Left:
        moveAlong(0, -1);
        return true;
    case Qt::Key_Right:
        moveAlong(0, 1);
        return true;
    case Qt::Key_Up:
        moveAlong(-1, 0);
        return true;
    case Qt::Key_Down:
        moveAlong(1, 0);
        return true;
    case Qt::Key_Delete: {
        // Delete on an empty cell leaves nothing changed, and the Step then pushes nothing on the
        // history.
        Step step(*this, index);
        if (!isBlack(index))
            setText(index, QString());
        return true;
    }
    case Qt::Key_Backspace: {
        Step step(*this, index);
        if (isBlack(index))
            return true;
        // A filled cell is emptied and keeps the cursor; an empty one empties the cell before it
        // and moves there. After A, B and an empty cell under the cursor, the first Backspace
        // removes B, the second A. A black cell before stops it.
        if (!text(index).isEmpty()) {
            setText(index, QString());
            return true;
        }
        const bool rows = alongRows(m_direction);
        const std::optional<CellIndex> previous = stepFrom(shape(), index, rows ? 0 : -1, rows ? -1 : 0);
        if (previous && !isBlack(*previous)) {
            setText(*previous, QString());
            makeCurrent(*previous);
        }
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        // The words of the direction in their reading order: rows from the top, columns from
        // the left; a lone white cell is no word.
        const bool rows = alongRows(m_direction);
        QList<CellIndex> starts;
        for (int line = 0; line < shape().rows; ++line) {
            for (int place = 0; place < shape().columns; ++place) {
                const CellIndex cell = rows ? shape().indexAt(line, place) : shape().indexAt(place, line);
                const std::optional<CellIndex> before = stepFrom(shape(), cell, rows ? 0 : -1, rows ? -1 : 0);
                const std::optional<CellIndex> after = stepFrom(shape(), cell, rows ? 0 : 1, rows ? 1 : 0);
                if (!isBlack(cell) && (!before || isBlack(*before)) && after && !isBlack(*after))
                    starts.append(cell);
            }
        }
        if (starts.isEmpty())
            return true;
        const QList<CellIndex> word = currentWord();
        // Columns read from the left, each from the top.
        const grid::Shape& shape = this->shape();
        // Gives a cell its rank in the reading order, so that words compare by number. For columns
        // on 15 rows, row 3 of column 2 ranks 2 * 15 + 3 = 33, after all of column 1 (15 to 29).
        const auto position = [rows, &shape](CellIndex cell) {
            return rows ? cell : shape.columnOf(cell) * shape.rows + shape.rowOf(cell);
        };
        // Measured from the word's start, not the cursor: going back from the middle of a word
        // reaches the previous word, not this one's start.
        const int here = position(word.isEmpty() ? index : word.first());
        // The fallback when no start lies further on, which makes the move wrap round: past the
        // last word to the first, and back from the first to the last.
        CellIndex target = back ? starts.last() : starts.first();
        if (back) {
            for (qsizetype i = starts.size() - 1; i >= 0; --i) {
                if (position(starts.at(i)) < here) {
                    target = starts.at(i);
                    break;
                }
            }
        } else {
            for (CellIndex start : starts) {
                if (position(start) > here) {
                    target = start;
                    break;
                }
            }
        }
        makeCurrent(target);
        return true;
    }
    default:
        return false;
    }
}

// An empty list means there is nothing to act on; checkPart and revealPart then return before a
// step is made or an aid counted.
QList<CellIndex> SolvingSession::partCells(Part part) const
{
    if (part == Part::Word)
        return currentWord();
    const std::optional<CellIndex> current = currentCell();
    if (!current || isBlack(*current))
        return {};
    return {*current};
}

void SolvingSession::setAids(const Aids& aids)
{
    m_aids = aids;
    emit aidsChanged();
}

int SolvingSession::checkPart(Part part, const grid::Grid& answers)
{
    Q_ASSERT(answers.shape() == shape());
    const QList<CellIndex> cells = partCells(part);
    if (cells.isEmpty())
        return 0;
    int errors = 0;
    {
        // The step ends with this block, before the aid is counted. Undo takes the marks back but
        // not the count, as restoreCells leaves m_aids alone.
        Step step(*this, currentCell(), true);
        for (CellIndex cell : cells) {
            const bool wrong = !text(cell).isEmpty() && !grid::sameLetters(text(cell), answers.answerText(cell).toUpper());
            // Set for right and empty cells as well, so a red mark from an earlier check goes once
            // the letter is put right.
            setWrong(cell, wrong);
            errors += wrong ? 1 : 0;
        }
    }
    (part == Part::Cell ? m_aids.checkedCells : m_aids.checkedWords) += 1;
    emit aidsChanged();
    return errors;
}

void SolvingSession::revealPart(Part part, const grid::Grid& answers)
{
    Q_ASSERT(answers.shape() == shape());
    const QList<CellIndex> cells = partCells(part);
    if (cells.isEmpty())
        return;
    {
        Step step(*this, currentCell(), true);
        for (CellIndex cell : cells) {
            setText(cell, answers.answerText(cell).toUpper());
            setWrong(cell, false);
            // Must follow setText, which takes the revealed mark away. A letter the solver already
            // had right is marked as revealed too.
            setRevealed(cell, true);
        }
    }
    (part == Part::Cell ? m_aids.revealedCells : m_aids.revealedWords) += 1;
    emit aidsChanged();
}

QList<CellIndex> SolvingSession::revealedCells() const
{
    QList<CellIndex> cells;
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        if (isRevealed(i))
            cells.append(i);
    }
    return cells;
}

void SolvingSession::markRevealed(const QList<CellIndex>& cells)
{
    // Call this once the texts are back, since setting a text drops the mark. Indexes off the grid
    // and black cells are passed over.
    for (CellIndex cell : cells) {
        if (shape().contains(cell) && !isBlack(cell))
            setRevealed(cell, true);
    }
}

}  // namespace session
