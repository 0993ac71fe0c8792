/*
 * Picks the level and the pen name out of a line with one pattern each, and joins what was found
 * into a heading.
 */
#include "grid/level_line.h"

#include <QRegularExpression>
#include <QStringList>

namespace grid {

QString penNameOf(const QString& levelLine)
{
    static const QRegularExpression braces(QStringLiteral("\\{([^}]*)\\}"));
    // Without a match captured(1) is empty, so a line without braces ends like one with "{}".
    const QString author = braces.match(levelLine).captured(1).trimmed();
    return author == QStringLiteral("Auteur") ? QString() : author;
}

QString levelOf(const QString& levelLine)
{
    static const QRegularExpression level(QStringLiteral("(\\d+)\\s*/\\s*(\\d+)"));
    const QRegularExpressionMatch found = level.match(levelLine);
    // Rebuilt from the two numbers, which drops the blanks: "8 / 10" gives "8/10".
    return found.hasMatch() ? found.captured(1) + QLatin1Char('/') + found.captured(2) : QString();
}

QString levelHeading(const QString& levelLine)
{
    QStringList parts;
    if (const QString level = levelOf(levelLine); !level.isEmpty())
        parts.append(QStringLiteral("Niveau ") + level);
    if (const QString author = penNameOf(levelLine); !author.isEmpty())
        parts.append(author);
    return parts.isEmpty() ? levelLine.trimmed() : parts.join(QStringLiteral(" — "));
}

}  // namespace grid
