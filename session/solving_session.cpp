#include "session/solving_session.h"

#include "grid/letters.h"
#include "grid/slot.h"

using grid::Background;
using grid::CellIndex;

namespace session {

SolvingSession::SolvingSession(const grid::Shape& shape, QObject* parent)
    : CellBoard(shape, parent), m_stepCells(std::size_t(shape.cellCount()), false)
{
    m_history.setUndoLimit(kMaxSteps);
}

void SolvingSession::setSource(const QString& path, const QString& fileName)
{
    if (m_path == path && m_fileName == fileName)
        return;
    m_path = path;
    m_fileName = fileName;
    emit sourceChanged();
}

void SolvingSession::nextDirection()
{
    clearCursor();
    m_direction = grid::nextDirection(m_direction);
    emit directionChanged();
    showCurrentWord();
}

void SolvingSession::textEdited(CellIndex index, const QString& text)
{
    // An edit that leaves the letter as it was makes no step.
    if (text.toUpper() == this->text(index))
        return;
    Step step(*this, index);
    setUpperText(index, text);
}

void SolvingSession::typed(CellIndex index, const QString& characters, bool canInsert)
{
    Step step(*this, index);
    const QString letter = grid::cellTextForKey(characters, grid::CellEntry::Letters);
    if (m_modernInput) {
        typedModern(index, letter);
        return;
    }
    // The key rule runs for every printable key; only a letter goes into the cell.
    editingKeyPressed(index);
    if (canInsert && !letter.isEmpty()) {
        setText(index, letter);
        emit letterTyped();
    }
}

void SolvingSession::editingKeyPressed(CellIndex index)
{
    clearCursor();
    if (const std::optional<CellIndex> next = grid::nextCellAfterKey(shape(), index, m_direction)) {
        moveOnTo(*next);
        selectDefinitionsOfFocus();
    }
    showCurrentWord();
}

void SolvingSession::clicked(CellIndex index)
{
    // The focus came to the clicked cell before the click: the green mark still shows
    // where the user was.
    Step step(*this, currentCell().value_or(index));
    if (m_modernInput) {
        // The focus came first, but the green mark is still where the cursor was.
        clickedModern(index, m_current == index);
        return;
    }
    clearCursor();
    setText(index, QString());
    if (!isBlack(index))
        showAsCurrent(index);
    hideResult();
    // Clears the marks of the last check and puts back the "$" of every black cell.
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        setWrong(i, false);
        if (isBlack(i))
            setText(i, grid::blackMarker());
    }
    // The focus rule may have sent the focus on from a black cell: the lists follow the focus.
    selectDefinitions(focusCell().value_or(index));
}

void SolvingSession::focusGained(CellIndex index)
{
    CellBoard::focusGained(index);
    if (!isBlack(index))
        return;
    if (const std::optional<CellIndex> next = grid::nextCellAfterFocus(shape(), index, m_direction)) {
        moveOnTo(*next);
        selectDefinitionsOfFocus();
    }
}

void SolvingSession::moveOnTo(CellIndex index)
{
    // The new cell's focus rule runs at once, before it turns green: a black cell hands the
    // focus on and stays black.
    giveFocus(index);
    focusGained(index);
    if (isWhite(index))
        showAsCurrent(index);
}

void SolvingSession::selectDefinitionsOfFocus()
{
    // After a jump over black cells the lists follow the cell that has the focus, not the
    // black cell the move started from.
    if (const std::optional<CellIndex> focus = focusCell())
        selectDefinitions(*focus);
}

void SolvingSession::selectDefinitions(CellIndex index)
{
    const int row = shape().rowOf(index);
    const int column = shape().columnOf(index);
    const std::optional<int> newRow = row < m_across.size() ? std::optional<int>(row) : m_selectedRow;
    const std::optional<int> newColumn = column < m_down.size() ? std::optional<int>(column) : m_selectedColumn;
    if (newRow == m_selectedRow && newColumn == m_selectedColumn && newRow == m_rowInView
        && newColumn == m_columnInView)
        return;
    m_selectedRow = m_rowInView = newRow;
    m_selectedColumn = m_columnInView = newColumn;
    emit definitionsSelected();
}

void SolvingSession::clearGrid()
{
    clearAll();
    m_current.reset();
    clearDefinitions();
    if (m_stepDepth > 0)
        return;
    if (m_history.count() > 0) {
        m_history.clear();
        emit historyChanged();
    }
    setAids(Aids());
    emit gridReset();
}

void SolvingSession::clearDefinitions()
{
    m_across.clear();
    m_down.clear();
    m_selectedRow.reset();
    m_selectedColumn.reset();
    m_rowInView.reset();
    m_columnInView.reset();
    emit definitionsChanged();
}

void SolvingSession::showPuzzle(const grid::PuzzleRead& read)
{
    const grid::Puzzle& puzzle = read.puzzle;
    m_puzzle = puzzle;
    for (CellIndex i = 0; i < puzzle.answers.size() && i < shape().cellCount(); ++i)
        setTextMarkingBlack(i, puzzle.answers.at(i));
    forgetCursorTurnedBlack();
    m_across = puzzle.across;
    m_down = puzzle.down;
    if (read.ok())
        m_level = puzzle.level;
    emit definitionsChanged();
}

void SolvingSession::hideAnswers()
{
    // Black cells keep their "$": a grid filled by typing alone must be checkable, and a
    // save must record the black cells.
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        setText(i, isBlack(i) ? grid::blackMarker() : QString());
}

void SolvingSession::emptyAllButBlack()
{
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        if (text(i) != grid::blackMarker())
            setText(i, QString());
    }
}

void SolvingSession::restoreTexts(const grid::Grid& saved)
{
    Q_ASSERT(saved.shape() == shape());
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        setTextMarkingBlack(i, saved.isBlack(i) ? grid::blackMarker() : saved.cell(i).letter);
    forgetCursorTurnedBlack();
}

void SolvingSession::makeFirstWhiteCellCurrent()
{
    // A grid that starts with black cells still has somewhere to type.
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        if (isBlack(i))
            continue;
        giveFocus(i);
        showAsCurrent(i);
        // Its definitions in view, but nothing chosen in the lists until the first move.
        m_rowInView = shape().rowOf(i);
        m_columnInView = shape().columnOf(i);
        emit definitionsSelected();
        showCurrentWord();
        return;
    }
}

bool SolvingSession::isFull() const
{
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        if (text(i).isEmpty())
            return false;
    }
    return true;
}

int SolvingSession::check(const grid::Grid& answers)
{
    Q_ASSERT(answers.shape() == shape());
    int errors = 0;
    for (CellIndex k = 0; k < shape().cellCount(); ++k) {
        // Grid files hold capitals without accents: FÊTE typed for FETE is right.
        if (!grid::sameLetters(text(k), answers.answerText(k).toUpper())) {
            setWrong(k, true);
            ++errors;
        }
    }
    m_result = errors;
    emit resultChanged();
    return errors;
}

void SolvingSession::hideResult()
{
    if (!m_result)
        return;
    m_result.reset();
    emit resultChanged();
}

void SolvingSession::clearCheck()
{
    hideResult();
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        setWrong(i, false);
}

std::optional<CellIndex> SolvingSession::currentCell() const
{
    return m_current ? m_current : focusCell();
}

void SolvingSession::showAsCurrent(CellIndex index)
{
    m_current = index;
    setBackground(index, Background::Green);
}

void SolvingSession::clearCursor()
{
    m_current.reset();
    clearGreen();
}

void SolvingSession::forgetCursorTurnedBlack()
{
    if (m_current && isBlack(*m_current))
        m_current.reset();
}

void SolvingSession::makeCurrent(CellIndex index)
{
    clearCursor();
    giveFocus(index);
    if (isWhite(index))
        showAsCurrent(index);
    selectDefinitions(index);
    showCurrentWord();
}

void SolvingSession::makeRowCurrent(int row)
{
    makeFirstWhiteCurrent(grid::cellsAlong(shape(), grid::Direction::Horizontal, row));
}

void SolvingSession::makeColumnCurrent(int column)
{
    makeFirstWhiteCurrent(grid::cellsAlong(shape(), grid::Direction::Vertical, column));
}

void SolvingSession::makeFirstWhiteCurrent(const std::vector<CellIndex>& cells)
{
    for (const CellIndex cell : cells) {
        if (!isBlack(cell)) {
            makeCurrent(cell);
            return;
        }
    }
}

void SolvingSession::undo()
{
    if (!m_history.canUndo())
        return;
    m_history.undo();
    emit historyChanged();
}

void SolvingSession::redo()
{
    if (!m_history.canRedo())
        return;
    m_history.redo();
    emit historyChanged();
}

void SolvingSession::restoreCells(const QList<SolvedCellChange>& changes, bool forward, bool withWrongMarks,
                                  std::optional<CellIndex> current)
{
    clearCheck();
    {
        Batch batch(*this);
        for (const SolvedCellChange& change : changes) {
            const SolvedCell& cell = forward ? change.after : change.before;
            setText(change.index, cell.text);
            // After the text, which takes the revealed mark away.
            if (withWrongMarks)
                setWrong(change.index, cell.wrong);
            setRevealed(change.index, cell.revealed);
        }
    }
    if (current)
        makeCurrent(*current);
}

SolvedCell SolvingSession::solvedCell(CellIndex index) const
{
    return SolvedCell{text(index), isWrong(index), isRevealed(index)};
}

void SolvingSession::cellAboutToChange(CellIndex index)
{
    // Only the cells a step touches are kept, as they were when it first touched them.
    if (m_stepDepth == 0 || m_stepCells[std::size_t(index)])
        return;
    m_stepCells[std::size_t(index)] = true;
    m_stepChanges.append(SolvedCellChange{index, solvedCell(index), {}});
}

SolvingSession::Step::Step(SolvingSession& session, std::optional<CellIndex> currentBefore, bool aid)
    : m_session(session)
{
    if (m_session.m_stepDepth++ > 0)
        return;
    m_session.m_stepIsAid = aid;
    m_session.m_currentBeforeStep = currentBefore;
}

SolvingSession::Step::~Step()
{
    if (--m_session.m_stepDepth > 0)
        return;
    QList<SolvedCellChange> changes = std::move(m_session.m_stepChanges);
    m_session.m_stepChanges.clear();
    m_session.m_stepCells.assign(m_session.m_stepCells.size(), false);
    const bool aid = m_session.m_stepIsAid;
    for (SolvedCellChange& change : changes)
        change.after = m_session.solvedCell(change.index);
    changes.removeIf([this, aid](const SolvedCellChange& change) {
        const SolvedCell& before = change.before;
        const SolvedCell& after = change.after;
        // A black cell's "$" put back by a click is no letter of the solver's.
        const bool blackPutBack = before.text.isEmpty() && after.text == grid::blackMarker()
                                  && m_session.isBlack(change.index);
        const bool textChanged = before.text != after.text && !blackPutBack;
        return !textChanged && before.revealed == after.revealed && !(aid && before.wrong != after.wrong);
    });
    if (changes.isEmpty())
        return;
    SolvingSession& session = m_session;
    auto restore = [&session](const QList<SolvedCellChange>& cells, bool forward, bool withWrongMarks,
                              std::optional<grid::CellIndex> current) {
        session.restoreCells(cells, forward, withWrongMarks, current);
    };
    m_session.m_history.push(new SolvingStep(restore, std::move(changes), aid, m_session.m_currentBeforeStep,
                                             m_session.currentCell()));
    emit m_session.historyChanged();
}

}  // namespace session
