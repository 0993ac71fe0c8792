// "Vérifier la grille": each fault of a small grid and its definitions, with its message and the
// cell it points at.
#include "fixtures.h"

#include "authoring/french_words.h"
#include "authoring/grid_check.h"
#include "grid/puzzle.h"

#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

namespace {

// CAFE across from A1, CAP down from A1; every other cell black.
const QStringList kRows = {QStringLiteral("CAFE"), QStringLiteral("A"), QStringLiteral("P")};

// The editor's text for kRows, with lines replaced ("H1...Autre") or removed ("-H1...").
QString definitionsWith(const QStringList& changes)
{
    // The two fixed positions rely on taggedLines putting H1 first and column A at index 15.
    // Giving both words of kRows a definition makes the text faultless before the changes are
    // applied.
    QStringList lines = grid::taggedLines(QStringLiteral("Niveau : 3 / 10 {Moi}"));
    lines[0] = QStringLiteral("H1...Boisson chaude");
    lines[15] = QStringLiteral("A...Promontoire");
    for (const QString& change : changes) {
        const bool remove = change.startsWith(QLatin1Char('-'));
        const QString line = remove ? change.mid(1) : change;
        // The tag is what precedes the first "..." and, within that, the first space:
        // "H1...Boisson... Lieu" gives H1, and "Niveau : 12 / 10 {Moi}", which has no dots, gives
        // Niveau.
        const QString start = line.section(QStringLiteral("..."), 0, 0).section(QLatin1Char(' '), 0, 0);
        for (int i = 0; i < lines.size(); ++i) {
            // The dots are added back so that H1 cannot match H10 to H14. The level's line has no
            // dots after its tag, so it is matched on the word alone.
            if (lines[i].startsWith(start + (start == QLatin1String("Niveau") ? QString() : QStringLiteral("...")))) {
                if (remove)
                    lines.removeAt(i);
                else
                    lines[i] = line;
                // One line per change, and later changes see the result of earlier ones. A tag
                // found nowhere leaves the text as it is, without an error.
                break;
            }
        }
    }
    // Every line ends in CRLF, the last one too. The expected messages quote definitions such as «
    // Un café serré », so a carriage return left on the text would fail those rows.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Shortens a finding to kind@cell, such as "répété@70", or "niveau@-" when it points at no cell.
QString keyOf(const Finding& finding)
{
    // Indexed by the numeric value of finding.kind, so the order must follow that enumeration; a
    // kind added there needs its name here at the same position.
    static const char* const names[] = {"mot", "incomplet", "répété", "définitions", "réponse", "niveau", "famille"};
    return QStringLiteral("%1@%2")
        .arg(QString::fromUtf8(names[int(finding.kind)]),
             finding.cell ? QString::number(*finding.cell) : QStringLiteral("-"));
}

}  // namespace

// Qt Test runs each private slot as a test, and runs a slot once per row of the function named
// like it with "_data" added. The column names there must match the QFETCH names, and the types
// too.
class TestGridCheck : public QObject
{
    Q_OBJECT

private slots:
    // A plural or a feminine is of its word's family; two words that only look alike are not.
    void families_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("family");
        QTest::newRow("plural") << u"LIGNE"_s << u"LIGNES"_s << true;
        QTest::newRow("feminine, doubled consonant") << u"BON"_s << u"BONNE"_s << true;
        // Without their plural S these are BON and BONNE, the pair of the row above.
        QTest::newRow("feminine plural against plural") << u"BONS"_s << u"BONNES"_s << true;
        QTest::newRow("feminine in -LLE") << u"REEL"_s << u"REELLE"_s << true;
        // RENNE also has a doubled N, but RENE already ends in E, so the two are not a masculine
        // and its feminine.
        QTest::newRow("a name and an animal") << u"RENE"_s << u"RENNE"_s << false;
        QTest::newRow("a longer word") << u"CARTE"_s << u"CARTERA"_s << false;
    }

    void families()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, family);
        QCOMPARE(words::sameFamily(first, second), family);
        // The rows put the shorter word first, but a grid can hold the pair either way round, so
        // the relation has to be symmetric.
        QCOMPARE(words::sameFamily(second, first), family);
    }

    void findings_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("definitions");
        // Keys as keyOf writes them. A cell is 14 * row + column, both counted from zero: the
        // sixth row starts at 5 * 14 = 70.
        QTest::addColumn<QStringList>("findings");
        QTest::addColumn<QString>("message");  // of the first finding

        const QString clean = definitionsWith({});
        QTest::newRow("rien à redire") << kRows << clean << QStringList{} << u""_s;
        QTest::newRow("une forme rare est un mot") << QStringList{u"CALA"_s, u"A"_s, u"P"_s} << clean << QStringList{} << u""_s;
        QTest::newRow("mot hors liste") << QStringList{u"CAXE"_s, u"A"_s, u"P"_s} << clean << QStringList{u"mot@0"_s}
                                        << u"« CAXE » (ligne 1, de A à D) n'est pas un mot de la liste."_s;
        // A digit fills its cell, so the word counts as complete and is refused as unknown, unlike
        // the empty cell of the next row.
        QTest::newRow("case qui n'est pas une lettre") << QStringList{u"CA7E"_s, u"A"_s, u"P"_s} << clean << QStringList{u"mot@0"_s}
                                                       << u"« CA7E » (ligne 1, de A à D) n'est pas un mot de la liste."_s;
        // The finding points at the empty cell, 2, not at the word's start, and the unfinished
        // word gets no "mot" finding as well.
        QTest::newRow("case vide") << QStringList{u"CA.E"_s, u"A"_s, u"P"_s} << clean << QStringList{u"incomplet@2"_s}
                                   << u"Le mot en ligne 1, de A à D est incomplet."_s;
        // The finding sits on the second occurrence. The black rows keep its C from extending CAP
        // downwards, and without the H6 text a "définitions" finding would be added.
        QTest::newRow("mot répété") << QStringList{u"CAFE"_s, u"A"_s, u"P"_s, u"#"_s, u"#"_s, u"CAFE"_s} << definitionsWith({u"H6...Encore"_s})
                                    << QStringList{u"répété@70"_s}
                                    << u"« CAFE » figure deux fois : en ligne 1, de A à D et en ligne 6, de A à D."_s;
        // The black row between the two words keeps them from forming down words. The finding is
        // on the later one, at 7 * 14 = 98.
        QTest::newRow("deux mots d'une famille") << QStringList{u"CAFE"_s, u"A"_s, u"P"_s, u"#"_s, u"#"_s, u"LIGNE"_s, u"#"_s, u"LIGNES"_s}
                                                 << definitionsWith({u"H6...Trait"_s, u"H8...Traits"_s})
                                                 << QStringList{u"famille@98"_s}
                                                 << u"« LIGNE » et « LIGNES » sont de la même famille : en ligne 6, de A à E et en ligne 8, de A à F."_s;
        QTest::newRow("deux mots voisins d'orthographe") << QStringList{u"CAFE"_s, u"A"_s, u"P"_s, u"#"_s, u"#"_s, u"CAGE"_s}
                                                         << definitionsWith({u"H6...Prison d'oiseau"_s}) << QStringList{} << u""_s;
        // The dots inside the text separate two definitions, while the row still has one word.
        QTest::newRow("deux définitions pour un mot") << kRows << definitionsWith({u"H1...Boisson... Lieu"_s})
                                                      << QStringList{u"définitions@0"_s}
                                                      << u"Ligne 1 : 2 définitions pour 1 mot."_s;
        QTest::newRow("mot sans définition") << kRows << definitionsWith({u"A..."_s}) << QStringList{u"définitions@0"_s}
                                             << u"Colonne A : aucune définition pour 1 mot."_s;
        // With no word to point at, the finding takes the row's first cell, 4 * 14 = 56, although
        // that cell is black.
        QTest::newRow("définition d'une ligne sans mot") << kRows << definitionsWith({u"H5...Rien"_s})
                                                         << QStringList{u"définitions@56"_s}
                                                         << u"Ligne 5 : 1 définition pour aucun mot."_s;
        // A missing line is reported exactly like a line whose text is empty.
        QTest::newRow("ligne absente") << kRows << definitionsWith({u"-H1..."_s}) << QStringList{u"définitions@0"_s}
                                       << u"Ligne 1 : aucune définition pour 1 mot."_s;
        QTest::newRow("réponse dans la définition, accents ôtés") << kRows << definitionsWith({u"H1...Un café serré"_s})
                                                                 << QStringList{u"réponse@0"_s}
                                                                 << u"Ligne 1 : la définition « Un café serré » contient "
                                                                    "sa réponse « CAFE »."_s;
        QTest::newRow("réponse au début d'un mot") << kRows << definitionsWith({u"A...Capitaine du port"_s})
                                                   << QStringList{u"réponse@0"_s}
                                                   << u"Colonne A : la définition « Capitaine du port » contient sa "
                                                      "réponse « CAP »."_s;
        // The letters of CAP inside Escapade raise nothing, whereas at the start of Capitaine they
        // do: the match is tied to the beginning of a word.
        QTest::newRow("réponse au milieu d'un mot") << kRows << definitionsWith({u"A...Escapade"_s}) << QStringList{} << u""_s;
        // The level belongs to no cell, hence the dash. Blank, above 10 or with its line gone, it
        // gives the same finding and message.
        QTest::newRow("niveau en blanc") << kRows << definitionsWith({u"Niveau :    / 10 {Auteur}"_s})
                                         << QStringList{u"niveau@-"_s}
                                         << u"Le niveau manque : indiquez-le de 1 à 10 sur la ligne « Niveau :    / 10 »."_s;
        QTest::newRow("niveau au-delà de 10") << kRows << definitionsWith({u"Niveau : 12 / 10 {Moi}"_s})
                                              << QStringList{u"niveau@-"_s}
                                              << u"Le niveau manque : indiquez-le de 1 à 10 sur la ligne « Niveau :    / 10 »."_s;
        QTest::newRow("ligne du niveau absente") << kRows << definitionsWith({u"-Niveau"_s}) << QStringList{u"niveau@-"_s}
                                                 << u"Le niveau manque : indiquez-le de 1 à 10 sur la ligne « Niveau :    / 10 »."_s;
        // The editor's starting text: its sample lines define rows that have no word here.
        QTest::newRow("texte de départ") << kRows << grid::definitionsTemplate()
                                         << QStringList{u"définitions@14"_s, u"définitions@28"_s, u"définitions@0"_s, u"niveau@-"_s}
                                         << u"Ligne 2 : 1 définition pour aucun mot."_s;
    }

    void findings()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, definitions);
        QFETCH(QStringList, findings);
        QFETCH(QString, message);
        const std::vector<Finding> found = checkGrid(fixtures::fixtureList(), fixtures::draftOf(rows), definitions);
        QStringList keys;
        for (const Finding& finding : found)
            keys.append(keyOf(finding));
        // The order counts too: the editor's starting text expects cells 14, 28, then 0, so
        // findings are not sorted by cell.
        QCOMPARE(keys, findings);
        // front() may not be called on an empty vector, so a faultless grid is compared with an
        // empty message instead.
        QCOMPARE(found.empty() ? QString() : found.front().message, message);
    }
};

QTEST_GUILESS_MAIN(TestGridCheck)
#include "test_grid_check.moc"
