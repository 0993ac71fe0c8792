/*
 * Keeps the grid being created as one compact JSON file and builds the authoring session again
 * from it. keepDraft collects cells, definitions and target path from the session. readKeptDraft
 * reads the same three keys and refuses a file that is too large or has the wrong number of cells,
 * and resumeDraft puts an accepted draft into the game. The file at draftPath() is the only state
 * they share, so a change to a key or to the target placeholder must hold for both writing and
 * reading.
 */
#include "commands/draft.h"

#include "grid/grid_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace commands {

namespace {

const QString kCells = QStringLiteral("cases");
const QString kDefinitions = QStringLiteral("definitions");
const QString kTarget = QStringLiteral("cible");
// The target a draft without one is kept with, as drafts have always been written.
const QString kNoTarget = QStringLiteral("Label11");

// A kept draft is a few kilobytes: anything much larger is not one.
constexpr qint64 kMaxDraftBytes = 1 << 20;

}  // namespace

QString draftPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("brouillon.json"));
}

bool hasContent(const QStringList& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString& text) { return !text.isEmpty(); });
}

bool keepDraft(const session::AuthoringSession& authoring)
{
    const QStringList cells = authoring.grid().texts();
    if (!hasContent(cells))
        return true;
    QJsonObject object;
    object.insert(kCells, QJsonArray::fromStringList(cells));
    object.insert(kDefinitions, authoring.definitions());
    // JSON gets a target in either case: an unset one is written as kNoTarget, which readKeptDraft
    // turns back into an empty path.
    object.insert(kTarget, authoring.targetPath().value_or(kNoTarget));
    const QString path = draftPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return grid::saveFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Compact)) == grid::FileError::None;
}

std::optional<KeptDraft> readKeptDraft()
{
    QFile file(draftPath());
    // The size is tested before readAll(), so an oversized file is not loaded into memory. The
    // limit is 1 << 20, that is 1048576 bytes, and a file of exactly that size still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDraftBytes)
        return std::nullopt;
    // Text that is not valid JSON gives an empty object, hence an empty cell array, which the
    // count test below rejects.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray cells = object.value(kCells).toArray();
    if (cells.size() != grid::kCellCount)
        return std::nullopt;
    KeptDraft draft;
    for (const QJsonValue& cell : cells)
        draft.cells.append(cell.toString().left(1));
    draft.definitions = object.value(kDefinitions).toString();
    const QString target = object.value(kTarget).toString();
    if (target != kNoTarget)
        draft.targetPath = target;
    return draft;
}

void forgetDraft()
{
    QFile::remove(draftPath());
}

bool resumeDraft(Context& context)
{
    // Read before the game is touched: without a usable draft the window stays as it was.
    const std::optional<KeptDraft> draft = readKeptDraft();
    if (!draft)
        return false;
    session::Game& game = context.game;
    game.startCreating();
    game.solving().hideResult();
    game.solving().clearDefinitions();
    session::AuthoringSession& authoring = game.authoring();
    authoring.restoreDraft(grid::Grid::fromTexts(authoring.shape(), draft->cells));
    authoring.setDefinitions(draft->definitions);
    if (!draft->targetPath.isEmpty())
        authoring.setTargetPath(draft->targetPath);
    return true;
}

}  // namespace commands
