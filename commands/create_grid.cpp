/*
 * Takes a new grid from its name to its file. startCreating switches the game over and asks for a
 * name, which the authoring session keeps; saveNewGrid writes to that path, asking again if it is
 * absent or taken. Both get their names from askTargetPath, which accepts only what targetNameFor
 * finds no problem with.
 */
#include "commands/create_grid.h"

#include "commands/draft.h"
#include "commands/texts.h"
#include "grid/puzzle_formats.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace commands {

TargetName targetNameFor(const QString& directory, const QString& answer)
{
    TargetName target;
    // Surrounding blanks are dropped before any test, so an answer of blanks alone is invalid.
    // Separators, "." and ".." are refused to keep the grid inside `directory`.
    QString name = answer.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0))) {
        target.problem = NameProblem::Invalid;
        return target;
    }
    // The file list shows only "*.grd": without it the new grid could never be opened.
    if (!name.endsWith(QStringLiteral(".grd"), Qt::CaseInsensitive))
        name += QStringLiteral(".grd");
    // "test" gives "test.grd", while "test.GRD" keeps its ending.
    target.path = QDir(directory).filePath(name);
    // exists() follows links and is false for a dangling one, so the link itself is tested too.
    if (QFileInfo::exists(target.path) || QFileInfo(target.path).isSymLink())
        target.problem = NameProblem::Exists;
    return target;
}

namespace {

// Asks for a new grid's name until it names no existing file; nothing when cancelled.
std::optional<QString> askTargetPath(Context& context, const QString& directory)
{
    QString proposed = texts::createProposedName();
    for (;;) {
        const std::optional<QString> answer =
            context.user.askText(texts::createPrompt(), texts::createPromptTitle(), proposed);
        // An empty answer counts as a cancel; one of blanks goes on and is refused as invalid.
        if (!answer || answer->isEmpty())
            return std::nullopt;
        const TargetName target = targetNameFor(directory, *answer);
        if (target.problem == NameProblem::None)
            return target.path;
        context.user.showError(target.problem == NameProblem::Exists
                                   ? texts::createNameExists(QFileInfo(target.path).fileName())
                                   : texts::createNameInvalid(answer->trimmed()),
                               texts::createNameErrorTitle());
        // The refused answer is offered again, to be corrected rather than retyped.
        proposed = *answer;
    }
}

}  // namespace

void startCreating(Context& context, const QString& directory)
{
    session::Game& game = context.game;
    game.startCreating();
    game.solving().hideResult();
    game.solving().clearDefinitions();
    game.authoring().clearDraft();
    const std::optional<QString> path = askTargetPath(context, directory);
    // Cancelling the question does not undo the switch to creating: the author can go on without a
    // name until saving.
    if (!path) {
        context.user.resetWindowPointer();
        return;
    }
    game.authoring().setTargetPath(*path);
    context.user.showExclamation(texts::createInstructions(), texts::createInstructionsTitle());
}

NewGridSaved saveNewGrid(Context& context, const QString& directory)
{
    session::AuthoringSession& authoring = context.game.authoring();
    NewGridSaved result;
    // No name given in this creation yet (the question was cancelled), or the name now names
    // an existing file: ask again rather than write "Label11" or replace a grid silently.
    std::optional<QString> target = authoring.targetPath();
    // The name was free when it was given, but a file may have appeared there since.
    if (!target || QFileInfo::exists(*target)) {
        target = askTargetPath(context, directory);
        if (!target)
            return result;
        authoring.setTargetPath(*target);
    }
    const QString path = *target;
    result.path = path;
    grid::PuzzleFile file;
    file.puzzle.answers = authoring.grid().texts();
    file.typedDefinitions = authoring.definitions();
    result.error = grid::gridFileFormat().write(path, file);
    // After a failed write the history is not marked clean, the draft is kept and creation goes
    // on, so the author can save again. The path is already in the result.
    if (result.error != grid::FileError::None)
        return result;
    result.written = true;
    // From here on the grid is on disk, so only now may the draft go and the creation end.
    authoring.history().setClean();
    forgetDraft();
    context.game.endCreatingWithCover();
    return result;
}

}  // namespace commands
