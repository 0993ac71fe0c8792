// Writing words into the grid being created: a suggestion chosen on the desk, a finished fill.
// Each is one step of the author's history, so that « Annuler » takes it back whole.
#pragma once

#include "grid/grid.h"
#include "session/authoring_session.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace commands {

// Writes `word` into `cells`, a letter each, through the change rule; black cells stay.
void writeSuggestion(session::AuthoringSession& authoring, const QList<grid::CellIndex>& cells, const QString& word);
// Writes a finished fill: cells.at(k) gets letters.at(k).
void writeFill(session::AuthoringSession& authoring, const QList<grid::CellIndex>& cells, const QStringList& letters);

}  // namespace commands
