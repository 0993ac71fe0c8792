/*
 * Reduces typed input to at most one cell character, and compares texts by upper-casing them
 * before folding their accents.
 */
#include "session/typing.h"

#include "grid/grid.h"

namespace session {

QString typedCellText(const QString& characters, CellKind kind)
{
    if (characters.isEmpty())
        return QString();
    const QChar first = characters.at(0);
    // Tested before the letter check, which would reject "$"; in a solving cell "$" falls through
    // to it and gives an empty string.
    if (kind == CellKind::Creation && first == QLatin1Char('$'))
        return grid::blackMarker();
    if (!first.isLetter())
        return QString();
    // "ß" upper-cases to "SS", so left(1) keeps "S".
    return QString(first).toUpper().left(1);
}

QString foldAccents(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'É': case u'È': case u'Ê': case u'Ë': folded += QLatin1Char('E'); break;
        case u'À': case u'Â': case u'Ä': folded += QLatin1Char('A'); break;
        case u'Î': case u'Ï': folded += QLatin1Char('I'); break;
        case u'Ô': case u'Ö': folded += QLatin1Char('O'); break;
        case u'Ù': case u'Û': case u'Ü': folded += QLatin1Char('U'); break;
        case u'Ç': folded += QLatin1Char('C'); break;
        case u'Ÿ': folded += QLatin1Char('Y'); break;
        // Lower-case accented letters also pass unchanged: "é" stays "é".
        default: folded += c; break;
        }
    }
    return folded;
}

bool sameLetters(const QString& typed, const QString& answer)
{
    // Upper-casing must come first, as the folding knows capitals only: "é" becomes "É", then "E".
    return typed == answer || foldAccents(typed.toUpper()) == foldAccents(answer.toUpper());
}

}  // namespace session
