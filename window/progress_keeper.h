// Keeps the grid being solved as the solver types when « Reprendre chaque grille » is on, puts
// it back when the grid is opened again, and knows whether letters are left unsaved.
#pragma once

#include "commands/context.h"

#include <QObject>

class SolveClock;

class ProgressKeeper : public QObject
{
    Q_OBJECT
public:
    ProgressKeeper(commands::Context& context, SolveClock& clock, QObject* parent = nullptr);

    bool keepsEachGrid() const { return m_keepEachGrid; }
    void setKeepEachGrid(bool on);

    // After a grid was opened from a file: its kept progress back, and its time.
    void takeUp();
    // Writes the grid being solved now (on quitting, when the window goes to the background).
    void keepNow();

    // Letters typed since the grid was opened or last saved in "Memots", and not kept either.
    bool hasUnsavedLetters() const;

private:
    commands::Context& m_context;
    SolveClock& m_clock;
    bool m_keepEachGrid = false;
};
