/*
 * Reduces French words to bare A to Z strings and compares them in that form. gridSpelling does
 * the reduction, and spelledWords applies it one character at a time to cut a text into words. The
 * family and two-letter tests expect strings already reduced, since they match only plain
 * capitals.
 */
#include "authoring/french_words.h"

namespace authoring::words {

QString gridSpelling(const QString& word)
{
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    QString spelling;
    // Room for two extra letters, as each ligature grows from one character to two.
    spelling.reserve(decomposed.size() + 2);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;  // the accent that NFD split off its letter
        const QChar upper = c.toUpper();
        // Œ and Æ have no canonical decomposition, so NFD leaves them whole and they need their
        // own branches.
        if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
            spelling.append(upper);
        else if (upper == QChar(0x0152))  // Œ
            spelling.append(QStringLiteral("OE"));
        else if (upper == QChar(0x00C6))  // Æ
            spelling.append(QStringLiteral("AE"));
        else
            return QString();
    }
    return spelling;
}

const QStringList& twoLetterWords()
{
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const QStringList list = {
        QStringLiteral("AI"), QStringLiteral("AS"), QStringLiteral("AU"), QStringLiteral("CA"),
        QStringLiteral("CE"), QStringLiteral("CI"), QStringLiteral("DE"), QStringLiteral("DO"),
        QStringLiteral("DU"), QStringLiteral("EN"), QStringLiteral("ES"), QStringLiteral("ET"),
        QStringLiteral("EU"), QStringLiteral("FA"), QStringLiteral("IF"), QStringLiteral("IL"),
        QStringLiteral("JE"), QStringLiteral("LA"), QStringLiteral("LE"), QStringLiteral("LU"),
        QStringLiteral("MA"), QStringLiteral("ME"), QStringLiteral("MI"), QStringLiteral("NE"),
        QStringLiteral("NI"), QStringLiteral("NU"), QStringLiteral("ON"), QStringLiteral("OR"),
        QStringLiteral("OS"), QStringLiteral("OU"), QStringLiteral("PI"), QStringLiteral("PU"),
        QStringLiteral("RE"), QStringLiteral("SA"), QStringLiteral("SE"), QStringLiteral("SI"),
        QStringLiteral("SU"), QStringLiteral("TA"), QStringLiteral("TE"), QStringLiteral("TU"),
        QStringLiteral("UN"), QStringLiteral("VA"), QStringLiteral("VU"),
    };
    return list;
}

bool isTwoLetterWord(const QString& spelling)
{
    return twoLetterWords().contains(spelling);
}

std::string familyOf(std::string spelling)
{
    // Stops at two letters, so LES gives LE and TUEE gives TU.
    auto drop = [&spelling](char letter) {
        if (spelling.size() > 2 && spelling.back() == letter)
            spelling.pop_back();
    };
    drop('S');
    drop('E');
    drop('E');
    // The second S pass keeps SENSES with SENS: SENSES goes SENSE, SENS, SEN, and SENS goes
    // straight to SEN.
    drop('S');
    return spelling;
}

bool sameFamily(const QString& first, const QString& second)
{
    if (first == second)
        return false;
    const auto stem = [](const QString& spelling) {
        std::string family = familyOf(spelling.toStdString());
        const std::size_t size = family.size();
        // Undoes the doubling once the final E is gone: BONNE gives BONN, then BON. Three-letter
        // families are left alone.
        if (size > 3 && family[size - 1] == family[size - 2] && std::string("LNST").find(family.back()) != std::string::npos)
            family.pop_back();
        return family;
    };
    return stem(first) == stem(second);
}

QStringList spelledWords(const QString& text)
{
    QStringList spelled;
    QString current;
    // The added space ends the last word, which would otherwise never be appended.
    for (const QChar c : text + QLatin1Char(' ')) {
        const QString letters = gridSpelling(QString(c));
        if (!letters.isEmpty()) {
            // An empty result marks a separator; several in a row add no empty words.
            current += letters;
        } else if (!current.isEmpty()) {
            spelled.append(current);
            current.clear();
        }
    }
    return spelled;
}

}  // namespace authoring::words
