/*
 * Turns a typed key into a cell's text and compares cell texts with accents folded on both sides,
 * through one table of single characters.
 */
#include "grid/letters.h"

#include "grid/grid.h"

namespace grid {

QString cellTextForKey(const QString& typed, CellEntry entry)
{
    if (typed.isEmpty())
        return QString();
    const QChar first = typed.at(0);
    // Tested before the letter check, which would turn the marker away.
    if (entry == CellEntry::LettersAndBlackMarker && QString(first) == blackMarker())
        return blackMarker();
    if (!first.isLetter())
        return QString();
    // The whole-string toUpper can lengthen its text: "é" gives "É" and is kept, "ß" gives "SS",
    // whose size of 2 leaves the cell empty.
    const QString upper = QString(first).toUpper();
    return upper.size() == 1 ? upper : QString();
}

namespace {

QChar foldedLetter(QChar c)
{
    // One character in, one out, so folding keeps the text's length.
    switch (c.unicode()) {
    case u'É': case u'È': case u'Ê': case u'Ë': return u'E';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'À': case u'Â': case u'Ä': return u'A';
    case u'à': case u'â': case u'ä': return u'a';
    case u'Î': case u'Ï': return u'I';
    case u'î': case u'ï': return u'i';
    case u'Ô': case u'Ö': return u'O';
    case u'ô': case u'ö': return u'o';
    case u'Ù': case u'Û': case u'Ü': return u'U';
    case u'ù': case u'û': case u'ü': return u'u';
    case u'Ç': return u'C';
    case u'ç': return u'c';
    case u'Ÿ': return u'Y';
    case u'ÿ': return u'y';
    default: return c;
    }
}

}  // namespace

QString foldAccents(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        c = foldedLetter(c);
    return folded;
}

bool sameLetters(const QString& typed, const QString& answer)
{
    return foldAccents(typed) == foldAccents(answer);
}

}  // namespace grid
