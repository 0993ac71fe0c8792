#include "window/progress_keeper.h"

#include "commands/kept_grids.h"
#include "window/solve_clock.h"

ProgressKeeper::ProgressKeeper(commands::Context& context, SolveClock& clock, QObject* parent)
    : QObject(parent), m_context(context), m_clock(clock)
{
    session::SolvingSession& solving = context.game.solving();
    connect(&solving, &session::SolvingSession::historyChanged, this, [this] {
        const session::SolvingSession& solving = m_context.game.solving();
        // A history emptied is a new grid, with nothing typed yet, and nothing to keep.
        if (solving.canUndo() || solving.canRedo())
            keepNow();
    });
    connect(&solving, &session::SolvingSession::aidsChanged, this, [this] {
        if (m_context.game.solving().aids().total() > 0)
            keepNow();
    });
}

bool ProgressKeeper::hasUnsavedLetters() const
{
    // A new grid starts its history clean; saving marks it clean where the letters stand.
    return !m_keepEachGrid && !m_context.game.solving().history().isClean();
}

void ProgressKeeper::setKeepEachGrid(bool on)
{
    m_keepEachGrid = on;
}

void ProgressKeeper::takeUp()
{
    if (!m_keepEachGrid)
        return;
    if (const std::optional<qint64> elapsed = commands::takeUpKeptGrid(m_context))
        m_clock.reset(*elapsed);
}

void ProgressKeeper::keepNow()
{
    if (!m_keepEachGrid || !m_context.game.isSolving())
        return;
    // A failure is no reason to stop the solver: the next letter tries again.
    commands::keepGrid(m_context, m_clock.elapsedMs());
}
