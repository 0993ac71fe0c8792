/*
 * Turns the author's typing, clicks and whole-grid operations into changes of the draft that can
 * be undone. An operation hands its change to recordStep(), which copies the cells, runs the
 * change in a batch and pushes the cells that differ; restoreCells() later plays them in either
 * direction. Only text and blackness are compared, so the green mark, wrong marks, selection and
 * focus stay out of the history. Keys first go through keyRule(), which moves the focus and the
 * green mark.
 */
#include "session/authoring_session.h"

#include "grid/puzzle.h"
#include "grid/letters.h"

#include <algorithm>

using grid::Background;
using grid::CellIndex;

namespace session {

// The direction is a function, called again at each key, so a change of mode counts from the next
// key on.
AuthoringSession::AuthoringSession(std::function<grid::Direction()> direction, const grid::Shape& shape,
                                   QObject* parent)
    : CellBoard(shape, parent), m_direction(std::move(direction)),
      m_definitions(QString(grid::definitionsTemplate()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
{
}

void AuthoringSession::setDefinitions(const QString& text)
{
    if (m_definitions == text)
        return;
    m_definitions = text;
    emit definitionsChanged();
}

void AuthoringSession::setTargetPath(const QString& path)
{
    if (m_targetPath == path)
        return;
    m_targetPath = path;
    emit targetPathChanged();
}

void AuthoringSession::textEdited(CellIndex index, const QString& text)
{
    recordStep([&] { setCellText(index, text); });
}

// Records no step by itself: outside recordStep() the change reaches the board but cannot be
// undone.
void AuthoringSession::setCellText(CellIndex index, const QString& text)
{
    setTextMarkingBlack(index, text);
}

void AuthoringSession::typed(CellIndex index, const QString& characters, bool canInsert)
{
    // Runs even when nothing can be inserted. The focus moves on here, yet the character below
    // goes into `index`, not into the cell now focused.
    keyRule(index);
    const QString cellText = grid::cellTextForKey(characters, grid::CellEntry::LettersAndBlackMarker);
    if (!canInsert || cellText.isEmpty())
        return;
    recordStep([&] {
        setCellText(index, cellText);
        // On 14 rows and 14 columns, Central takes row 2, column 3 to row 11, column 10 (13 - 2,
        // 13 - 3). A cell that is its own mirror, as under None, is written once.
        const CellIndex mirror = grid::mirrorOf(shape(), index, m_symmetry);
        if (cellText == grid::blackMarker() && mirror != index)
            setCellText(mirror, cellText);
    });
}

void AuthoringSession::editingKeyPressed(CellIndex index)
{
    keyRule(index);
}

void AuthoringSession::keyRule(CellIndex index)
{
    clearGreen();
    m_current.reset();
    const std::optional<CellIndex> next = grid::nextCellAfterKey(shape(), index, m_direction());
    if (!next)
        return;
    // No focus rule here: black cells take the focus like any other.
    giveFocus(*next);
    if (isWhite(*next)) {
        m_current = *next;
        setBackground(*next, Background::Green);
    }
}

void AuthoringSession::focusGained(CellIndex index)
{
    CellBoard::focusGained(index);
    if (index == m_current)
        return;
    m_current.reset();
    clearGreen();
}

void AuthoringSession::clicked(CellIndex index)
{
    if (!isBlack(index))
        return;
    recordStep([&] {
        setBackground(index, Background::White);
        setText(index, QString());
        // Under None the mirror is `index` itself, already white by now, so the test below fails
        // and nothing more happens.
        const CellIndex mirror = grid::mirrorOf(shape(), index, m_symmetry);
        if (isBlack(mirror)) {
            setBackground(mirror, Background::White);
            setText(mirror, QString());
        }
    });
}

void AuthoringSession::writeWord(const QList<CellIndex>& cells, const QString& letters)
{
    recordStep([&] {
        for (int k = 0; k < cells.size() && k < letters.size(); ++k) {
            const CellIndex index = cells.at(k);
            // A black cell uses up its letter: "MOT" over white, black, white writes M and T.
            if (isBlack(index))
                continue;
            setCellText(index, letters.mid(k, 1));
        }
    });
}

void AuthoringSession::recordStep(const std::function<void()>& change)
{
    if (m_stepDepth > 0) {
        change();
        return;
    }
    std::vector<DraftCell> before;
    before.reserve(std::size_t(shape().cellCount()));
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        before.push_back(draftCell(i));
    {
        ++m_stepDepth;
        const Batch batch(*this);
        change();
        --m_stepDepth;
    }
    QList<DraftCellChange> changes;
    // Start and end are compared, so a change that cancels itself out pushes nothing and leaves
    // the redo steps alone.
    for (CellIndex i = 0; i < shape().cellCount(); ++i) {
        const DraftCell after = draftCell(i);
        if (after != before.at(std::size_t(i)))
            changes.append({i, before.at(std::size_t(i)), after});
    }
    if (!changes.isEmpty())
        m_history.push(new DraftStep([this](const QList<DraftCellChange>& cells, bool forward) { restoreCells(cells, forward); },
                                     std::move(changes)));
}

void AuthoringSession::restoreCells(const QList<DraftCellChange>& changes, bool forward)
{
    if (changes.isEmpty())
        return;
    {
        const Batch batch(*this);
        for (const DraftCellChange& change : changes) {
            const DraftCell& cell = forward ? change.after : change.before;
            setText(change.index, cell.text);
            if (cell.black)
                setBackground(change.index, Background::Black);
            else if (isBlack(change.index))
                setBackground(change.index, Background::White);
        }
    }
    // The author goes on where the step was taken back or made again.
    giveFocus(changes.constFirst().index);
}

void AuthoringSession::markUnknownWords(const QList<CellIndex>& cells)
{
    const Batch batch(*this);
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        setWrong(i, cells.contains(i));
}

void AuthoringSession::select(CellIndex from, CellIndex to)
{
    // Row 5, column 2 to row 3, column 4 gives rows 3 to 5 and columns 2 to 4, nine cells. Either
    // corner may come first: the order is the same, so the comparison below recognises an
    // unchanged rectangle.
    QList<CellIndex> cells;
    for (int row = std::min(shape().rowOf(from), shape().rowOf(to)); row <= std::max(shape().rowOf(from), shape().rowOf(to)); ++row) {
        for (int column = std::min(shape().columnOf(from), shape().columnOf(to));
             column <= std::max(shape().columnOf(from), shape().columnOf(to)); ++column)
            cells.append(shape().indexAt(row, column));
    }
    if (cells == m_selection)
        return;
    m_selection = cells;
    emit selectionChanged();
}

void AuthoringSession::clearSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection.clear();
    emit selectionChanged();
}

void AuthoringSession::clearDraft()
{
    // Outside the step: undoing brings the cells back, not the selection.
    clearSelection();
    recordStep([this] { clearAll(); });
}

void AuthoringSession::clearLetters()
{
    QList<CellIndex> all;
    for (CellIndex i = 0; i < shape().cellCount(); ++i)
        all.append(i);
    clearLetters(all);
}

void AuthoringSession::clearLetters(const QList<CellIndex>& cells)
{
    recordStep([&] {
        for (const CellIndex index : cells) {
            if (!isBlack(index))
                setText(index, QString());
        }
    });
}

void AuthoringSession::restoreDraft(const grid::Grid& draft)
{
    Q_ASSERT(draft.shape() == shape());
    recordStep([&] {
        // Needed because setCellText() never turns a black cell white: a letter put on an old
        // black cell would leave it black.
        clearAll();
        for (CellIndex i = 0; i < shape().cellCount(); ++i)
            setCellText(i, draft.isBlack(i) ? grid::blackMarker() : draft.cell(i).letter);
    });
}

}  // namespace session
