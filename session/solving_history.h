// One step of the solver's that can be taken back: the cells it changed, as they were and as
// it left them, and where the cursor stood before and after it.
#pragma once

#include "grid/grid.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <functional>

#include <optional>

namespace session {

// A cell of the solving grid as the history keeps it: its text and its marks.
struct SolvedCell
{
    QString text;
    bool wrong = false;     // red after a check
    bool revealed = false;  // given by a reveal
};

struct SolvedCellChange
{
    grid::CellIndex index = 0;
    SolvedCell before;
    SolvedCell after;
};

class SolvingStep : public QUndoCommand
{
public:
    // `changes` were already made when the step is pushed: its first redo does nothing. The
    // red marks belong to the step only when `withWrongMarks` (an aid's check): the solver's
    // own steps leave the marks of a check alone.
    // Puts the cells as they were before the step (`forward` false) or as it left them, the
    // current cell on `current`.
    using Restore = std::function<void(const QList<SolvedCellChange>& changes, bool forward, bool withWrongMarks,
                                       std::optional<grid::CellIndex> current)>;
    SolvingStep(Restore restore, QList<SolvedCellChange> changes, bool withWrongMarks,
                std::optional<grid::CellIndex> currentBefore, std::optional<grid::CellIndex> currentAfter);

    void undo() override;
    void redo() override;

private:
    Restore m_restore;
    QList<SolvedCellChange> m_changes;
    bool m_withWrongMarks;
    std::optional<grid::CellIndex> m_currentBefore;
    std::optional<grid::CellIndex> m_currentAfter;
    bool m_alreadyDone = true;
};

}  // namespace session
