#include "session/authoring_history.h"

#include "session/authoring_session.h"

namespace session {

DraftStep::DraftStep(AuthoringSession& session, QList<DraftCellChange> changes)
    : m_session(session), m_changes(std::move(changes))
{
}

void DraftStep::undo()
{
    m_session.restoreCells(m_changes, false);
}

void DraftStep::redo()
{
    if (m_alreadyDone) {
        m_alreadyDone = false;
        return;
    }
    m_session.restoreCells(m_changes, true);
}

}  // namespace session
