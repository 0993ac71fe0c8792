/*
 * Saves according to the game's mode and rebuilds a saved game from the progress file. save writes
 * the session's path, name and letters when solving, passes a grid being created to saveNewGrid,
 * and otherwise says there is nothing to save. resume works in a fixed order: name the source,
 * load that grid file, empty its letters, then put the saved ones back. Both release the busy
 * state before showing their own error boxes.
 */
#include "commands/progress.h"

#include "commands/create_grid.h"
#include "commands/open_grid.h"
#include "commands/texts.h"
#include "grid/program_paths.h"
#include "grid/progress_file.h"

#include <QDir>

using grid::FileError;

namespace commands {

QString progressFilePath(const Context& context)
{
    return grid::progressFileLocation(context.programDirectory);
}

Saved save(Context& context, const QString& directory)
{
    Busy busy(context.user);
    FileError error = FileError::None;
    Saved saved = Saved::Nothing;
    if (context.game.isSolving()) {
        session::SolvingSession& solving = context.game.solving();
        // A path that "Memots" would garble could not be resumed: refuse before the question,
        // and the previous progress stays whole.
        if (!grid::progressFileHolds(solving.path()) || !grid::progressFileHolds(solving.fileName())) {
            busy.release();
            context.user.showError(texts::savePathRefused(), texts::saveQuestionTitle());
            return Saved::Nothing;
        }
        if (!context.user.askYesNo(texts::saveQuestion(), texts::saveQuestionTitle()))
            return Saved::Nothing;
        grid::Progress progress;
        progress.path = solving.path();
        progress.fileName = solving.fileName();
        progress.cells = solving.grid().texts();
        error = grid::progressFormat().write(progressFilePath(context), progress);
        // Marked only after a successful write, so a failed one does not make the session count as
        // saved.
        if (error == FileError::None)
            solving.markSaved();
        // Set even when the write failed; the error test at the end then returns Nothing instead.
        saved = Saved::Progress;
    } else if (context.game.isCreating()) {
        const NewGridSaved result = saveNewGrid(context, directory);
        error = result.error;
        saved = result.written ? Saved::NewGrid : Saved::Nothing;
    } else {
        busy.release();
        context.user.showError(texts::saveWhat(), texts::saveWhatTitle());
        return Saved::Nothing;
    }
    busy.release();
    if (error != FileError::None) {
        context.user.showError(texts::saveFailed(grid::errorNumber(error)), texts::applicationTitle());
        return Saved::Nothing;
    }
    return saved;
}

bool resume(Context& context)
{
    Busy busy(context.user);
    session::Game& game = context.game;
    session::SolvingSession& solving = game.solving();
    solving.hideResult();
    game.showSolvingPanel();
    solving.clearDefinitions();

    const grid::ProgressRead read = grid::progressFormat().read(progressFilePath(context));
    const auto fail = [&] {
        busy.release();
        context.user.showError(texts::resumeFailed(), texts::resumeFailedTitle(grid::errorNumber(read.error)));
        hideGrid(context);
    };
    // The first two fields name the grid; without them there is nothing to reopen.
    if (read.error != FileError::None && read.progress.cells.isEmpty()) {
        fail();
        return false;
    }
    // loadGridFile reads from the session's path, so the source must be set first.
    solving.setSource(read.progress.path, read.progress.fileName);
    loadGridFile(context);
    // The grid file brings its answers with it. They are removed here and the black cells kept,
    // before the solver's own letters go in.
    solving.emptyAllButBlack();
    if (!read.ok()) {
        // Here the grid's name was read but the rest was not whole: the grid has been loaded by
        // now, and fail() hides it again after the message.
        fail();
        return false;
    }
    solving.restoreTexts(grid::Grid::fromTexts(solving.shape(), read.progress.cells));
    // As after opening: somewhere to type at once, even when the grid starts black.
    solving.makeFirstWhiteCellCurrent();
    return true;
}

}  // namespace commands
