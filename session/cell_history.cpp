/*
 * Keeps the steps on two stacks, done and undone: undo and redo move the last step across and hand
 * back a copy, which the caller must put on the board itself.
 */
#include "session/cell_history.h"

#include <algorithm>

namespace session {

void CellHistory::record(HistoryStep step)
{
    if (step.edits.isEmpty() && step.marks.isEmpty())
        return;
    m_undone.clear();
    m_done.append(std::move(step));
    // One step is added at a time, so dropping one is enough: the 1001st step pushes out the
    // first.
    if (m_done.size() > kMaxSteps)
        m_done.removeFirst();
}

std::optional<HistoryStep> CellHistory::takeUndo()
{
    if (m_done.isEmpty())
        return std::nullopt;
    HistoryStep step = m_done.takeLast();
    m_undone.append(step);
    return step;
}

std::optional<HistoryStep> CellHistory::takeRedo()
{
    if (m_undone.isEmpty())
        return std::nullopt;
    HistoryStep step = m_undone.takeLast();
    m_done.append(step);
    return step;
}

void CellHistory::clear()
{
    m_done.clear();
    m_undone.clear();
}

QList<CellEdit> CellHistory::differences(const QStringList& before, const QStringList& after)
{
    QList<CellEdit> edits;
    const qsizetype count = std::min(before.size(), after.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (before.at(i) != after.at(i))
            edits.append(CellEdit{grid::CellIndex(i), before.at(i), after.at(i)});
    }
    return edits;
}

}  // namespace session
