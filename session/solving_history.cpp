/*
 * Keeps one step's cell changes and replays them through the stored callback, backward for undo
 * and forward for redo.
 */
#include "session/solving_history.h"

namespace session {

SolvingStep::SolvingStep(Restore restore, QList<SolvedCellChange> changes, bool withWrongMarks,
                         std::optional<grid::CellIndex> currentBefore, std::optional<grid::CellIndex> currentAfter)
    : m_restore(std::move(restore)),
      m_changes(std::move(changes)),
      m_withWrongMarks(withWrongMarks),
      m_currentBefore(currentBefore),
      m_currentAfter(currentAfter)
{
}

void SolvingStep::undo()
{
    m_restore(m_changes, false, m_withWrongMarks, m_currentBefore);
}

void SolvingStep::redo()
{
    // QUndoStack calls redo() on push; the cells already hold the new state, so that call only
    // lowers the flag.
    if (m_alreadyDone) {
        m_alreadyDone = false;
        return;
    }
    m_restore(m_changes, true, m_withWrongMarks, m_currentAfter);
}

}  // namespace session
