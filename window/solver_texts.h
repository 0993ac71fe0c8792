// The texts of the solver's aids: preferences, check and reveal of a part, the status bar,
// « Ouvrir… » and the quit question.
#pragma once

#include <QString>
#include <QStringList>

namespace solverTexts {

// U+00A0 before « : ; ! ? » and inside « ».
inline QString nbsp() { return QString(QChar(0x00A0)); }
// The no-break spaces keep each guillemet on the same line as the text it encloses when a label or
// a box wraps.
inline QString quoted(const QString& text) { return QStringLiteral("«") + nbsp() + text + nbsp() + QStringLiteral("»"); }

// The "&" marks the menu's access key; the title below is the same word without it, having no key
// to mark.
inline QString menuPreferences() { return QStringLiteral("&Préférences…"); }
inline QString preferencesTitle() { return QStringLiteral("Préférences"); }
inline QString modernInput() { return QStringLiteral("Saisie moderne"); }
inline QString modernInputTip()
{
    return QStringLiteral("Les flèches déplacent le curseur, Retour arrière et Suppr effacent, une lettre remplace "
                          "celle de la case, un clic ne vide plus la case (sur la case en cours, il change le sens) "
                          "et Tab passe au mot suivant.");
}
inline QString resumeEachGrid() { return QStringLiteral("Reprendre chaque grille"); }
inline QString resumeEachGridTip()
{
    return QStringLiteral("Chaque grille garde ses lettres, sa case en cours et son temps ; la rouvrir les rend.");
}
inline QString askBeforeQuit() { return QStringLiteral("Demander avant de quitter"); }
inline QString askBeforeQuitTip()
{
    return QStringLiteral("Quitter demande confirmation tant que des lettres n'ont pas été enregistrées.");
}

inline QString preferencesNotSaved(const QString& path)
{
    return QStringLiteral("Les préférences n'ont pas pu être enregistrées dans ") + quoted(path) + QLatin1Char('.');
}

inline QString menuStatusBar() { return QStringLiteral("&Barre d'état"); }

inline QString menuCheckCell() { return QStringLiteral("Contrôler la case"); }
inline QString menuCheckWord() { return QStringLiteral("Contrôler le mot"); }
inline QString menuRevealCell() { return QStringLiteral("Révéler la case"); }
inline QString menuRevealWord() { return QStringLiteral("Révéler le mot"); }

inline QString menuOpen() { return QStringLiteral("&Ouvrir…"); }
inline QString openTitle() { return QStringLiteral("Ouvrir une grille"); }
// One entry per kind of grid file the program reads.
inline QStringList openFilters() { return {QStringLiteral("Grilles (*.grd *.ipuz)")}; }

inline QString quitQuestion()
{
    // The no-break space keeps the question mark from starting a line alone.
    return QStringLiteral("Des lettres de cette grille n'ont pas été enregistrées. Quitter quand même") + nbsp()
         + QStringLiteral("?");
}
inline QString quitQuestionTitle() { return QStringLiteral("Quitter"); }

// "Temps : 4:05" or "Temps : 1:02:03".
inline QString duration(qint64 ms)
{
    // Whole seconds, rounded down: 245999 ms count as 245 and show "4:05".
    const qint64 seconds = ms / 1000;
    const qint64 hours = seconds / 3600;
    // From one hour on, the minutes are those past the hour, padded to two digits: 3723 seconds
    // give 1 hour, 62 % 60 = 2 minutes and 3 seconds, so "02:03" here. Under an hour they stand
    // unpadded: 245 seconds give "4:05". The seconds take two digits either way.
    const QString minutesSeconds = QStringLiteral("%1:%2").arg(hours > 0 ? (seconds / 60) % 60 : seconds / 60,
                                                                 hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Puts the hours in front, "1:02:03" for the same 3723 seconds. They are not cut into days: 25
    // hours show as "25:00:00".
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}
inline QString chrono(qint64 ms) { return QStringLiteral("Temps") + nbsp() + QStringLiteral(": ") + duration(ms); }

inline QString gridFull()
{
    return QStringLiteral("La grille est remplie") + nbsp() + QStringLiteral(": ") + quoted(QStringLiteral("Contrôler"))
         + QStringLiteral(" (Ctrl+C) la vérifiera.");
}

// "1 case contrôlée", "2 mots révélés".
inline QString counted(int count, const QString& noun, const QString& participle)
{
    // French takes the plural from 2 on, so 0 and 1 stay singular. The same "s" goes on the noun
    // and the participle, which suits only words with a regular plural; the participle must come
    // already agreeing in gender, "contrôlée" for "case" but "contrôlé" for "mot".
    const QString plural = count > 1 ? QStringLiteral("s") : QString();
    return QString::number(count) + QLatin1Char(' ') + noun + plural + QLatin1Char(' ') + participle + plural;
}
inline QString aidsUsed(int checkedCells, int checkedWords, int revealedCells, int revealedWords)
{
    // Only the kinds used are listed, cells before words and checks before reveals: counts 1, 0,
    // 0, 2 give "aides : 1 case contrôlée, 2 mots révélés".
    QStringList parts;
    if (checkedCells > 0)
        parts << counted(checkedCells, QStringLiteral("case"), QStringLiteral("contrôlée"));
    if (checkedWords > 0)
        parts << counted(checkedWords, QStringLiteral("mot"), QStringLiteral("contrôlé"));
    if (revealedCells > 0)
        parts << counted(revealedCells, QStringLiteral("case"), QStringLiteral("révélée"));
    if (revealedWords > 0)
        parts << counted(revealedWords, QStringLiteral("mot"), QStringLiteral("révélé"));
    // No kind was used: the phrase stands alone, without the "aides :" that introduces a list.
    if (parts.isEmpty())
        return QStringLiteral("sans aide");
    return QStringLiteral("aides") + nbsp() + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}
// Takes whatever type has these four counts, so that this header needs no include from the
// session. Renaming one of the fields breaks the build where this is called, not here.
template <typename Aids>
QString aidsUsed(const Aids& aids)
{
    return aidsUsed(aids.checkedCells, aids.checkedWords, aids.revealedCells, aids.revealedWords);
}
// After a full check: its result, the time on "Bravo", and the aids used.
inline QString checkSummary(const QString& result, const QString& time, const QString& aids)
{
    // With the time "Temps : 4:05" and no aids, the result is followed by " — Temps : 4:05, sans
    // aide."; with an empty time, by " — sans aide." The full stop is added here, so `aids` comes
    // without one.
    return result + QStringLiteral(" — ") + (time.isEmpty() ? QString() : time + QStringLiteral(", ")) + aids + QLatin1Char('.');
}

}  // namespace solverTexts
