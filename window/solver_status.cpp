/*
 * Two views of one solving session and its clock: a status bar with the time and passing notices,
 * and a note on the stage beside the check result. Both are driven by signals and change neither
 * the session nor the clock. They read the elapsed time at the moment the result changes, so the
 * order in which the slots of resultChanged run matters.
 */
#include "window/solver_status.h"

#include "commands/texts.h"
#include "session/solving_session.h"
#include "window/colours.h"
#include "window/layout.h"
#include "window/solve_clock.h"
#include "window/solver_texts.h"

#include <QLabel>

SolverStatus::SolverStatus(session::SolvingSession& solving, SolveClock& clock, QWidget* parent)
    : QStatusBar(parent), m_solving(solving), m_clock(clock)
{
    setObjectName(QStringLiteral("BarreEtat"));
    m_chrono = new QLabel(this);
    m_chrono->setObjectName(QStringLiteral("Chrono"));
    addPermanentWidget(m_chrono);
    // Fills the label at once: until the clock's next changed() it would stand empty.
    showTime();
    connect(&clock, &SolveClock::changed, this, &SolverStatus::showTime);
    connect(&solving, &session::SolvingSession::letterTyped, this, &SolverStatus::noticeFullGrid);
    connect(&solving, &session::SolvingSession::aidsChanged, this, &SolverStatus::noticeFullGrid);
    connect(&solving, &session::SolvingSession::resultChanged, this, &SolverStatus::showCheckSummary);
    connect(&solving, &session::SolvingSession::gridReset, this, [this] {
        m_fullNoticed = false;
        clearMessage();
    });
    // Only a white cell left empty rearms the notice; a letter replaced by another in a full grid
    // does not repeat it.
    connect(&solving, &session::CellBoard::cellChanged, this, [this](int index) {
        // Emptied again, the grid will say it is full once more when it is.
        if (m_fullNoticed && m_solving.text(index).isEmpty() && !m_solving.isBlack(index))
            m_fullNoticed = false;
    });
}

void SolverStatus::showTime()
{
    m_chrono->setText(solverTexts::chrono(m_clock.elapsedMs()));
}

bool SolverStatus::isFull() const
{
    // Black cells are passed over, and the first empty white cell settles the answer.
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (!m_solving.isBlack(i) && m_solving.text(i).isEmpty())
            return false;
    }
    return true;
}

void SolverStatus::noticeFullGrid()
{
    // The flag is tested first, which spares the walk over the cells once the notice was given.
    if (m_fullNoticed || !isFull())
        return;
    m_fullNoticed = true;
    showMessage(solverTexts::gridFull());
}

void SolverStatus::showCheckSummary()
{
    const std::optional<int> errors = m_solving.result();
    // Tests whether there is a result, not whether it is zero: 0 errors is a result and goes on to
    // the summary.
    if (!errors)
        return;
    // With errors left the time stays empty, and checkSummary() then leaves out its comma too.
    const QString time = *errors == 0 ? solverTexts::chrono(m_clock.elapsedMs()) : QString();
    showMessage(solverTexts::checkSummary(*errors > 0 ? texts::checkErrors(*errors) : texts::checkBravo(), time,
                                          solverTexts::aidsUsed(m_solving.aids())));
}

AidsNote::AidsNote(session::SolvingSession& solving, SolveClock& clock, QWidget* stage)
    : QLabel(stage), m_solving(solving), m_clock(clock)
{
    setObjectName(QStringLiteral("AidesUtilisees"));
    layout::apply(this);
    colours::setColours(this, colours::kNavy);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setWordWrap(true);
    hide();
    // After the status bar, which stops the clock on "Bravo".
    connect(&solving, &session::SolvingSession::resultChanged, this, &AidsNote::follow);
}

void AidsNote::follow()
{
    const std::optional<int> errors = m_solving.result();
    // A grid solved without aids shows the result alone, as it always did.
    if (!errors || m_solving.aids().total() == 0) {
        hide();
        return;
    }
    // On success with one cell revealed after 245 seconds: "Temps : 4:05, aides : 1 case révélée".
    // With errors, only the part from "aides" on.
    const QString time = *errors == 0 ? solverTexts::chrono(m_clock.elapsedMs()) + QStringLiteral(", ") : QString();
    setText(time + solverTexts::aidsUsed(m_solving.aids()));
    show();
    // Puts the note above the stage's other children, which could otherwise cover it.
    raise();
}
