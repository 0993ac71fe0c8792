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

inline QString deskSymmetry() { return QStringLiteral("Symétrie des cases noires\u00A0:"); }
inline QString symmetryNone() { return QStringLiteral("aucune"); }
inline QString symmetryCentral() { return QStringLiteral("centrale"); }
inline QString symmetryHorizontal() { return QStringLiteral("axe horizontal"); }
inline QString symmetryVertical() { return QStringLiteral("axe vertical"); }

inline QString statisticsTitle() { return QStringLiteral("Statistiques"); }
inline QString statisticsBlack(int count) { return QStringLiteral("Cases noires\u00A0: %1").arg(count); }
inline QString statisticsWords(int count, const QString& meanLength)
{
    return QStringLiteral("Mots\u00A0: %1, longueur moyenne %2").arg(count).arg(meanLength);
}
inline QString statisticsLengths(const QString& list) { return QStringLiteral("Par longueur\u00A0: %1").arg(list); }
inline QString statisticsFree(int count) { return QStringLiteral("Cases encore libres\u00A0: %1").arg(count); }
inline QString statisticsCommon(int percent, int complete)
{
    return QStringLiteral("Mots courants\u00A0: %1\u00A0% des %2 mots complets").arg(percent).arg(complete);
}
inline QString statisticsTwoLetters(int count) { return QStringLiteral("Mots de deux lettres\u00A0: %1").arg(count); }
inline QString statisticsUnknown(const QString& list) { return QStringLiteral("Inconnus de la liste\u00A0: %1").arg(list); }
inline QString statisticsNoneUnknown() { return QStringLiteral("Inconnus de la liste\u00A0: aucun"); }

inline QString deskBannedTitle() { return QStringLiteral("Mots refusés"); }
inline QString deskRefuseWord() { return QStringLiteral("Refuser ce mot"); }
inline QString tipRefuseWord()
{
    return QStringLiteral("Ne plus jamais proposer le mot choisi dans les suggestions, ou celui de la grille");
}
inline QString deskAcceptWord() { return QStringLiteral("Ne plus refuser"); }

}  // namespace texts
