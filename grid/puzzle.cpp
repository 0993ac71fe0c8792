/*
 * Makes the tagged lines of an empty grid, builds the editor's starting text on them, and cuts a
 * flat list of fields into a puzzle.
 */
#include "grid/puzzle.h"

namespace grid {

QString separatorLine()
{
    return QString(73, QLatin1Char('.'));
}

QString rowTag(int row)
{
    return QStringLiteral("H%1").arg(row + 1);
}

QString columnTag(int column)
{
    return QString(QChar(u'A' + column));
}

QStringList taggedLines(const QString& level)
{
    QStringList lines;
    for (int row = 0; row < kRows; ++row)
        lines << rowTag(row) + QStringLiteral("...");
    lines << separatorLine();
    for (int column = 0; column < kColumns; ++column)
        lines << columnTag(column) + QStringLiteral("...");
    lines << level;
    return lines;
}

QString definitionsTemplate()
{
    QStringList lines = taggedLines(QStringLiteral("Niveau :    / 10 {Auteur}"));
    // These three replace whole lines, so each repeats its own tag.
    lines[0] = QStringLiteral("H1...Rentrez ici vos définitions..  (.PAS DE VIRGULE   SVP. ) ...");
    lines[1] = QStringLiteral("H2...Exemple");
    lines[2] = QStringLiteral("H3... Roi d'Italie... Auteur de Fables...Ville engloutie...Infinitif");
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

Puzzle Puzzle::fromFields(const QStringList& fields)
{
    Puzzle puzzle;
    // The cuts are fields 0..195, 196..210 and 211..224; mid() past the end gives a shorter or
    // empty list, not an error.
    puzzle.answers = fields.mid(0, kCellCount);
    puzzle.across = fields.mid(kCellCount, kAcrossCount);
    puzzle.down = fields.mid(kCellCount + kAcrossCount, kDownCount);
    // The level is field 225, so a list of 225 fields or fewer leaves it empty.
    if (fields.size() >= kGridFieldCount)
        puzzle.level = fields.at(kGridFieldCount - 1);
    return puzzle;
}

}  // namespace grid
