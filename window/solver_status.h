// The status bar BarreEtat under the grid: the timer Chrono, and the notices of the solving
// grid (full, the result of a full check with its time and the aids used). The clock is
// stopped on "Bravo" before the result is shown, so the time told is the final one.
#pragma once

#include <QStatusBar>

#include <QLabel>

class SolveClock;
namespace session { class SolvingSession; }

class SolverStatus : public QStatusBar
{
    Q_OBJECT
public:
    SolverStatus(session::SolvingSession& solving, SolveClock& clock, QWidget* parent = nullptr);

    QLabel* chrono() const { return m_chrono; }

private:
    void showTime();
    void noticeFullGrid();
    void showCheckSummary();
    // Every white cell holds a letter.
    bool isFull() const;

    session::SolvingSession& m_solving;
    SolveClock& m_clock;
    QLabel* m_chrono;
    bool m_fullNoticed = false;
};

// Beside the check result, AidesUtilisees: after a full check on a grid where aids were used,
// how many of each, and the time taken on "Bravo". Hidden with the result.
class AidsNote : public QLabel
{
    Q_OBJECT
public:
    AidsNote(session::SolvingSession& solving, SolveClock& clock, QWidget* stage);

private:
    void follow();

    session::SolvingSession& m_solving;
    SolveClock& m_clock;
};
