#include "commands/check.h"

#include "commands/texts.h"
#include "grid/puzzle_formats.h"

namespace commands {

void check(Context& context)
{
    // While a grid is being created there is nothing to check, and the author's letters stay.
    if (context.game.desk().checkLocked)
        return;
    session::SolvingSession& solving = context.game.solving();
    if (!solving.isFull()) {
        context.user.showError(texts::checkNotFull(), texts::checkNotFullTitle());
        return;
    }
    Busy busy(context.user);
    if (solving.path().isEmpty())
        return;
    // The answers are read afresh: a grid file replaced on disk is checked against its new answers.
    const grid::FieldsRead read = grid::readAnswersAt(solving.path());
    if (!read.ok()) {
        busy.release();
        context.user.showError(texts::checkFailed(grid::errorNumber(read.error)), texts::checkFailedTitle());
        return;
    }
    solving.check(grid::Grid::fromAnswers(solving.shape(), read.fields));
}

}  // namespace commands
