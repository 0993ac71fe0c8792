/*
 * Hands a step's recorded cells to the restore callback in either direction, except in the redo()
 * that QUndoStack::push() itself calls.
 */
#include "session/authoring_history.h"

namespace session {

DraftStep::DraftStep(Restore restore, QList<DraftCellChange> changes)
    : m_restore(std::move(restore)), m_changes(std::move(changes))
{
}

void DraftStep::undo()
{
    m_restore(m_changes, false);
}

void DraftStep::redo()
{
    if (m_alreadyDone) {
        m_alreadyDone = false;
        return;
    }
    m_restore(m_changes, true);
}

}  // namespace session
