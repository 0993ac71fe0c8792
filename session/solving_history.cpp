#include "session/solving_history.h"

#include "session/solving_session.h"

namespace session {

SolvingStep::SolvingStep(SolvingSession& session, QList<SolvedCellChange> changes, bool withWrongMarks,
                         std::optional<grid::CellIndex> currentBefore, std::optional<grid::CellIndex> currentAfter)
    : m_session(session),
      m_changes(std::move(changes)),
      m_withWrongMarks(withWrongMarks),
      m_currentBefore(currentBefore),
      m_currentAfter(currentAfter)
{
}

void SolvingStep::undo()
{
    m_session.restoreCells(m_changes, false, m_withWrongMarks, m_currentBefore);
}

void SolvingStep::redo()
{
    if (m_alreadyDone) {
        m_alreadyDone = false;
        return;
    }
    m_session.restoreCells(m_changes, true, m_withWrongMarks, m_currentAfter);
}

}  // namespace session
