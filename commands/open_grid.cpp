#include "commands/open_grid.h"

#include "commands/texts.h"
#include "grid/puzzle_formats.h"

#include <QDir>

namespace commands {

void showEmptyGrid(Context& context)
{
    context.game.showSolvingGrid();
    context.game.solving().clearGrid();
    context.game.authoring().clearDraft();
}

namespace {

// Load grid file without its message: true when the whole puzzle was read.
bool readIntoGrid(Context& context)
{
    showEmptyGrid(context);
    session::SolvingSession& solving = context.game.solving();
    // A check's result belongs to the letters it read, not to the grid read now.
    solving.clearCheck();
    const grid::PuzzleRead read = grid::readPuzzleAt(solving.path());
    // Whatever was read before a failure stays on screen.
    solving.showPuzzle(read);
    return read.ok();
}

void hideAnswersAndStart(Context& context)
{
    context.game.solving().hideAnswers();
    context.game.solving().makeFirstWhiteCellCurrent();
}

}  // namespace

bool loadGridFile(Context& context)
{
    bool read = false;
    {
        session::CellBoard::Batch batch(context.game.solving());
        read = readIntoGrid(context);
    }
    if (!read)
        context.user.showError(texts::loadError(), texts::loadErrorTitle());
    return read;
}

void openForSolving(Context& context)
{
    {
        // The cells are shown once, without their answers, unless the box below must show them.
        session::CellBoard::Batch batch(context.game.solving());
        if (readIntoGrid(context)) {
            hideAnswersAndStart(context);
            return;
        }
    }
    context.user.showError(texts::loadError(), texts::loadErrorTitle());
    hideAnswersAndStart(context);
}

void hideGrid(Context& context)
{
    context.game.hideSolvingGrid();
}

void openFromList(Context& context, const QString& directory, const QString& fileName)
{
    Busy busy(context.user);
    if (fileName.isEmpty() || !QDir(directory).exists()) {
        busy.release();
        context.user.showError(texts::openFileError(), texts::openFileErrorTitle());
        return;
    }
    // Only opening a grid (or resuming) changes which grid is being solved.
    context.game.solving().setSource(QDir(directory).filePath(fileName), fileName);
    openForSolving(context);
}

void revealAnswers(Context& context)
{
    session::SolvingSession& solving = context.game.solving();
    // The grid's last two cells: 195 and 194 on 14 x 14.
    const grid::CellIndex last = solving.shape().cellCount() - 1;
    if (solving.text(last) == grid::blackMarker() || solving.text(last - 1) == grid::blackMarker()) {
        // The answers shown are one step of the history: the solver can take them back.
        const session::SolvingSession::Step step(solving);
        loadGridFile(context);
    }
}

void hideCover(Context& context)
{
    context.game.hideCover();
    context.user.showExclamation(texts::coverHint(), texts::coverHintTitle());
}

}  // namespace commands
