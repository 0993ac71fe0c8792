// The solver's letter changes that can be taken back and made again: each step holds the
// cells it changed and where the current cell stood before and after it.
#pragma once

#include "grid/grid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace session {

struct CellEdit
{
    grid::CellIndex index = 0;
    QString before;
    QString after;
};

struct HistoryStep
{
    QList<CellEdit> edits;
    // The current cell (focus and green) before and after the change, if there was one.
    std::optional<grid::CellIndex> currentBefore;
    std::optional<grid::CellIndex> currentAfter;
};

class CellHistory
{
public:
    // Beyond this many steps the oldest is forgotten: a long session stays small.
    static constexpr int kMaxSteps = 1000;

    bool canUndo() const { return !m_done.isEmpty(); }
    bool canRedo() const { return !m_undone.isEmpty(); }
    int stepCount() const { return int(m_done.size()); }

    // A new change: it can be taken back, and what was taken back can no longer be made
    // again. A step without edits is not kept.
    void record(HistoryStep step);
    // The last step done, now undone; nothing when there is none.
    std::optional<HistoryStep> takeUndo();
    // The last step undone, now done again; nothing when there is none.
    std::optional<HistoryStep> takeRedo();
    void clear();

    // The cells whose text differs between two lists of 196 texts, in index order.
    static QList<CellEdit> differences(const QStringList& before, const QStringList& after);

private:
    QList<HistoryStep> m_done;
    QList<HistoryStep> m_undone;
};

}  // namespace session
