#include "commands/open_path.h"

#include "commands/open_grid.h"
#include "commands/texts.h"
#include "grid/grid_file.h"
#include "grid/ipuz_file.h"

#include <QFileInfo>

namespace commands {

namespace {

QString refusal(grid::IpuzProblem problem, const QString& name)
{
    switch (problem) {
    case grid::IpuzProblem::NotCrossword: return texts::ipuzNotCrossword(name);
    case grid::IpuzProblem::WrongSize: return texts::ipuzWrongSize(name);
    case grid::IpuzProblem::NoSolution: return texts::ipuzNoSolution(name);
    case grid::IpuzProblem::Unsupported: return texts::ipuzUnsupported(name);
    case grid::IpuzProblem::None:
    case grid::IpuzProblem::Unreadable:
    case grid::IpuzProblem::Damaged: break;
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
        busy.release();
        context.user.showError(text, title);
        return false;
    };
    // Read before anything changes: a grid that cannot be shown whole leaves the window as it was.
    if (!file.isFile() || !file.isReadable())
        return refuse(texts::openFileError(), texts::openFileErrorTitle());
    if (!grid::isIpuzPath(path)) {
        if (!grid::readPuzzle(path).ok())
            return refuse(texts::loadError(), texts::loadErrorTitle());
        open(context, file);
        return true;
    }
    const grid::IpuzRead read = grid::readIpuzFile(path);
    if (read.problem == grid::IpuzProblem::Unreadable)
        return refuse(texts::openFileError(), texts::openFileErrorTitle());
    if (!read.ok())
        return refuse(refusal(read.problem, file.fileName()), texts::openGridTitle());
    open(context, file);
    if (!read.saved.isEmpty()) {
        session::SolvingSession& solving = context.game.solving();
        solving.restoreTexts(read.saved);
        solving.makeFirstWhiteCellCurrent();
    }
    return true;
}

}  // namespace commands
