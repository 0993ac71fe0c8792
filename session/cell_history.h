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

// A cell's marks: bit kWrongMark (red after a check), bit kRevealedMark (given by a reveal).
// Only the bits of `mask` belong to the step.
struct MarkEdit
{
    static constexpr unsigned kWrongMark = 1;
    static constexpr unsigned kRevealedMark = 2;
    grid::CellIndex index = 0;
    unsigned before = 0;
    unsigned after = 0;
    unsigned mask = 0;
};

struct HistoryStep
{
    HistoryStep() = default;
    HistoryStep(QList<CellEdit> cellEdits, std::optional<grid::CellIndex> before, std::optional<grid::CellIndex> after,
                QList<MarkEdit> markEdits = {})
        : edits(std::move(cellEdits)), currentBefore(before), currentAfter(after), marks(std::move(markEdits))
    {
    }

    QList<CellEdit> edits;
    // The current cell (focus and green) before and after the change, if there was one.
    std::optional<grid::CellIndex> currentBefore;
    std::optional<grid::CellIndex> currentAfter;
    QList<MarkEdit> marks;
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
    // again. A step without edits or marks is not kept.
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
