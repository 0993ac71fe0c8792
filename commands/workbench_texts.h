// The texts of the author's workbench: its menu entries, the symmetry, the banned words and
// the statistics of the draft. Apart from texts.h so that the workbench grows in one file.
#pragma once

#include <QString>

namespace texts {

inline QString menuClearLetters() { return QStringLiteral("Effacer les &lettres"); }
inline QString menuClearWord() { return QStringLiteral("Effacer le &mot"); }
inline QString menuResumeDraft() { return QStringLiteral("Reprendre le &brouillon"); }
inline QString tipResumeDraft()
{
    return QStringLiteral("Reprendre la grille que vous créiez, telle que vous l'avez laissée");
}

inline QString deskSymmetry() { return QStringLiteral("Symétrie\u00A0:"); }
inline QString nameSymmetry() { return QStringLiteral("Symétrie des cases noires"); }
inline QString tipSymmetry()
{
    return QStringLiteral("Chaque case noire posée ou retirée l'est aussi à sa place symétrique");
}
inline QString symmetryNone() { return QStringLiteral("aucune"); }
inline QString symmetryCentral() { return QStringLiteral("centrale"); }
inline QString symmetryHorizontal() { return QStringLiteral("axe horizontal"); }
inline QString symmetryVertical() { return QStringLiteral("axe vertical"); }

// The statistics of the draft, three short lines: the desk is narrow.
inline QString statisticsTitle() { return QStringLiteral("Statistiques du brouillon"); }
inline QString statisticsCells(int black, int free, int words, const QString& meanLength)
{
    return QStringLiteral("%1 noires · %2 libres · %3 mots, moyenne %4").arg(black).arg(free).arg(words).arg(meanLength);
}
inline QString statisticsLengths(const QString& list) { return QStringLiteral("Longueurs\u00A0: %1").arg(list); }
// "10×2": ten words of two letters.
inline QString statisticsLength(int length, int count) { return QStringLiteral("%1×%2").arg(count).arg(length); }
inline QString statisticsWords(int percent, int complete, int twoLetters)
{
    return QStringLiteral("Courants\u00A0: %1\u00A0% de %2 · 2 lettres\u00A0: %3").arg(percent).arg(complete).arg(twoLetters);
}
inline QString statisticsUnknown(const QString& list) { return QStringLiteral("Inconnus\u00A0: %1").arg(list); }
inline QString statisticsNoneUnknown() { return QStringLiteral("Inconnus\u00A0: aucun"); }

inline QString deskBannedTitle() { return QStringLiteral("Mots refusés"); }
inline QString deskRefuseWord() { return QStringLiteral("Refuser ce mot"); }
inline QString deskRefuseButton() { return QStringLiteral("Refuser"); }
inline QString tipRefuseWord()
{
    return QStringLiteral("Ne plus jamais proposer le mot choisi dans les suggestions, ou celui de la grille");
}
inline QString deskAcceptWord() { return QStringLiteral("Ne plus refuser"); }

}  // namespace texts
