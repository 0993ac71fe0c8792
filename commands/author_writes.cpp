/*
 * Hands words and fills to the authoring session, which does the writing.
 */
#include "commands/author_writes.h"

namespace commands {

void writeSuggestion(session::AuthoringSession& authoring, const QList<grid::CellIndex>& cells, const QString& word)
{
    authoring.writeWord(cells, word);
}

void writeFill(session::AuthoringSession& authoring, const QList<grid::CellIndex>& cells, const QStringList& letters)
{
    authoring.recordStep([&] {
        // Stops at the shorter list: five cells with three letters get three.
        for (int k = 0; k < cells.size() && k < letters.size(); ++k)
            authoring.setCellText(cells.at(k), letters.at(k));
    });
}

}  // namespace commands
