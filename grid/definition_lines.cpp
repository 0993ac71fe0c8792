#include "grid/definition_lines.h"

namespace grid {

QStringList definitionsOf(const QString& line, const QString& tag)
{
    QString rest = line;
    // "H1" must not take "H10..." for its own: the tag ends where the letters and digits do.
    if (rest.startsWith(tag) && (rest.size() == tag.size() || !rest.at(tag.size()).isLetterOrNumber()))
        rest = rest.mid(tag.size());
    QStringList definitions;
    const QStringList pieces = rest.split(QStringLiteral("..."));
    for (const QString& piece : pieces) {
        QString definition = piece.trimmed();
        // What stays of a run of four or five full stops is punctuation, not a definition.
        while (definition.startsWith(QLatin1Char('.')))
            definition = definition.mid(1).trimmed();
        if (!definition.isEmpty())
            definitions.append(definition);
    }
    return definitions;
}

}  // namespace grid
