/*
 * Checks or reveals a part of the grid being solved against answers read from its file at each
 * call. Both commands go through readAnswers and leave the grid alone when it yields nothing.
 */
#include "commands/aids.h"

#include "commands/texts.h"
#include "grid/puzzle_formats.h"

#include <optional>

namespace commands {

namespace {

// The answers of the grid being solved, or nothing (a failure was shown).
std::optional<grid::Grid> readAnswers(Context& context)
{
    session::Game& game = context.game;
    // Ends without a message: only a failed read shows one.
    if (game.desk().checkLocked || !game.isSolving() || game.solving().path().isEmpty())
        return std::nullopt;
    Busy busy(context.user);
    const grid::FieldsRead read = grid::readAnswersAt(game.solving().path());
    if (!read.ok()) {
        // Released first, so that the message does not appear under the busy state.
        busy.release();
        context.user.showError(texts::checkFailed(grid::errorNumber(read.error)), texts::checkFailedTitle());
        return std::nullopt;
    }
    return grid::Grid::fromAnswers(game.solving().shape(), read.fields);
}

}  // namespace

void checkPart(Context& context, session::SolvingSession::Part part)
{
    if (const std::optional<grid::Grid> answers = readAnswers(context))
        context.game.solving().checkPart(part, *answers);
}

void revealPart(Context& context, session::SolvingSession::Part part)
{
    if (const std::optional<grid::Grid> answers = readAnswers(context))
        context.game.solving().revealPart(part, *answers);
}

}  // namespace commands
