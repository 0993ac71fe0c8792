// The draft being created, kept in the user's data directory as the author works, so that a
// crash, a quit or a mistaken "Créer" never loses it; saving the grid ends it.
#pragma once

#include "commands/context.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace commands {

struct KeptDraft
{
    QStringList cells;   // 196 texts, "$" for a black cell
    QString definitions;
    QString targetPath;  // empty when no name was given
};

// Where the draft is kept: "brouillon.json" in the user's data directory.
QString draftPath();
// Whether the draft holds anything worth keeping: a letter or a black cell.
bool hasContent(const QStringList& cells);
// Writes the draft being created; an empty grid is not written, so that a "Créer" keeps the
// draft before it. False when the file could not be written.
bool keepDraft(const session::AuthoringSession& authoring);
// The kept draft, or nothing when there is none or it cannot be read.
std::optional<KeptDraft> readKeptDraft();
void forgetDraft();
// Creates again from the kept draft: the creation grid and the editor shown, the cells back
// as one step that can be undone, the definitions and the target path as they were; no
// question is asked. False when there is no draft.
bool resumeDraft(Context& context);

}  // namespace commands
