// One step of the author's draft that can be taken back: the cells it changed, as they were and
// as it left them.
#pragma once

#include "grid/grid.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <functional>

namespace session {

// A cell of the draft as the history keeps it: its text and whether it is black (a black cell
// may hold a letter typed over its "$").
struct DraftCell
{
    QString text;
    bool black = false;
    bool operator==(const DraftCell& other) const { return text == other.text && black == other.black; }
    bool operator!=(const DraftCell& other) const { return !(*this == other); }
};

struct DraftCellChange
{
    grid::CellIndex index = 0;
    DraftCell before;
    DraftCell after;
};

class DraftStep : public QUndoCommand
{
public:
    // `changes` were already made when the step is pushed: its first redo does nothing.
    // Puts the cells as they were before the step (`forward` false) or as it left them.
    using Restore = std::function<void(const QList<DraftCellChange>& changes, bool forward)>;
    DraftStep(Restore restore, QList<DraftCellChange> changes);

    void undo() override;
    void redo() override;

private:
    Restore m_restore;
    QList<DraftCellChange> m_changes;
    bool m_alreadyDone = true;
};

}  // namespace session
