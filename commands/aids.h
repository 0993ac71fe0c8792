// The solver's aids: check or reveal the current cell or word against the grid file's answers.
#pragma once

#include "commands/context.h"
#include "session/solving_session.h"

namespace commands {

// Reads the answers afresh, as the full check does, and marks the wrong letters of the part
// in red. On any grid, full or not; the same failure message as the full check.
void checkPart(Context& context, session::SolvingSession::Part part);
// Reads the answers and puts those of the part in its cells, shown as revealed.
void revealPart(Context& context, session::SolvingSession::Part part);

}  // namespace commands
