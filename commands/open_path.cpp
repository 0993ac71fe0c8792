/*
 * Opens a grid from a path after a trial read, so that a refusal happens while the previous grid
 * is still whole. openGridAt checks the file, reads it in the format its path calls for, and turns
 * each kind of failure into a message. Only then does it hand the file to openForSolving, which
 * reads it a second time from the session's path.
 */
#include "commands/open_path.h"

#include "commands/open_grid.h"
#include "commands/texts.h"
#include "grid/puzzle_formats.h"

#include <QFileInfo>

namespace commands {

namespace {

QString refusal(grid::PuzzleProblem problem, const QString& name)
{
    switch (problem) {
    case grid::PuzzleProblem::NotCrossword: return texts::ipuzNotCrossword(name);
    case grid::PuzzleProblem::WrongSize: return texts::ipuzWrongSize(name);
    case grid::PuzzleProblem::NoSolution: return texts::ipuzNoSolution(name);
    case grid::PuzzleProblem::Unsupported: return texts::ipuzUnsupported(name);
    case grid::PuzzleProblem::None:
    case grid::PuzzleProblem::Unreadable:
    // These three share the wording for a damaged file, though openGridAt answers None and
    // Unreadable itself before calling here.
    case grid::PuzzleProblem::Damaged: break;
    }
    return texts::ipuzDamaged(name);
}

void open(Context& context, const QFileInfo& file)
{
    context.game.solving().setSource(file.absoluteFilePath(), file.fileName());
    openForSolving(context);
}

}  // namespace

bool openGridAt(Context& context, const QString& path)
{
    Busy busy(context.user);
    const QFileInfo file(path);
    const auto refuse = [&](const QString& text, const QString& title) {
        // The busy state ends before the message box appears; returning false lets each caller
        // refuse and leave in one statement.
        busy.release();
        context.user.showError(text, title);
        return false;
    };
    // Read before anything changes: a grid that cannot be shown whole leaves the window as it was.
    if (!file.isFile() || !file.isReadable())
        return refuse(texts::openFileError(), texts::openFileErrorTitle());
    const grid::PuzzleFileRead read = grid::puzzleFormatFor(path).read(path);
    if (!read.ok()) {
        // A grid file tells only that it cannot be shown; another format says why.
        if (read.problem == grid::PuzzleProblem::None)
            return refuse(texts::loadError(), texts::loadErrorTitle());
        if (read.problem == grid::PuzzleProblem::Unreadable)
            return refuse(texts::openFileError(), texts::openFileErrorTitle());
        return refuse(refusal(read.problem, file.fileName()), texts::openGridTitle());
    }
    open(context, file);
    // Saved letters go in after open(), because opening empties the grid and hides its answers,
    // which would wipe them.
    if (!read.saved.isEmpty()) {
        session::SolvingSession& solving = context.game.solving();
        solving.restoreTexts(grid::Grid::fromTexts(solving.shape(), read.saved));
        solving.makeFirstWhiteCellCurrent();
    }
    return true;
}

}  // namespace commands
