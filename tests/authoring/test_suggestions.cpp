// Suggestions for a slot's pattern (common words first, and how many fit) and the letters a
// cell can take, on the test word list and on the real one.
#include "fixtures.h"

#include "authoring/feasible_letters.h"
#include "authoring/suggestions.h"

#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

class TestSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void suggestions_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("rare");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("count");
        // Entries (rank 2) alphabetically, then CADE (3), then CAVE (4); CALA is a rare form.
        const QStringList common = {u"CAFE"_s, u"CAGE"_s, u"CASE"_s, u"CADE"_s, u"CAVE"_s};
        QTest::newRow("courants d'abord") << u"CA.."_s << false << 100 << common << 5;
        QTest::newRow("formes rares à la fin") << u"CA.."_s << true << 100 << (common + QStringList{u"CALA"_s}) << 6;
        QTest::newRow("les deux premiers, le compte entier") << u"CA.."_s << false << 2 << QStringList{u"CAFE"_s, u"CAGE"_s} << 5;
        QTest::newRow("lettres placées") << u".A.E"_s << false << 100 << common << 5;
        QTest::newRow("une seule") << u"C.P"_s << false << 100 << QStringList{u"CAP"_s} << 1;
        QTest::newRow("deux lettres") << u".."_s << false << 100 << QStringList{u"AI"_s, u"ET"_s, u"IL"_s} << 3;
        QTest::newRow("complet") << u"BOA"_s << false << 100 << QStringList{u"BOA"_s} << 1;
        QTest::newRow("aucun") << u"Q.."_s << false << 100 << QStringList{} << 0;
        QTest::newRow("case qui n'est pas une lettre") << u"C?.."_s << false << 100 << QStringList{} << 0;
        QTest::newRow("plus de 14 cases") << u"..............."_s << false << 100 << QStringList{} << 0;
    }

    void suggestions()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, rare);
        QFETCH(int, limit);
        QFETCH(QStringList, words);
        QFETCH(int, count);
        WordList list = fixtures::fixtureList();
        list.setAllowRareForms(rare);
        const Suggestions found = suggestionsFor(list, pattern.toStdString(), limit);
        QCOMPARE(found.words, words);
        QCOMPARE(found.count, count);
    }

    void feasibleLetters_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("rare");
        QTest::addColumn<QString>("letters");
        // CA.E across, .IL down through cell 2: F, G, S, D, V across; F, M, N, V down.
        const QStringList crossing = {u"CA.E"_s, u"##I#"_s, u"##L#"_s};
        QTest::newRow("les deux sens") << crossing << 2 << false << u"FV"_s;
        QTest::newRow("la lettre de la case mise à part") << QStringList{u"CAXE"_s, u"##I#"_s, u"##L#"_s} << 2 << false << u"FV"_s;
        QTest::newRow("un seul sens, l'autre case encore vide") << crossing << 1 << false << u"A"_s;
        QTest::newRow("case noire") << crossing << 4 << false << u""_s;
        QTest::newRow("dans aucun mot") << crossing << grid::indexAt(5, 5) << false << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
        QTest::newRow("aucun mot ne va") << QStringList{u"QA.E"_s} << 2 << false << u""_s;
        QTest::newRow("forme rare écartée") << QStringList{u"CAL."_s} << 3 << false << u""_s;
        QTest::newRow("forme rare permise") << QStringList{u"CAL."_s} << 3 << true << u"A"_s;
    }

    void feasibleLetters()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, cell);
        QFETCH(bool, rare);
        QFETCH(QString, letters);
        QStringList withLoneCell = rows;
        while (withLoneCell.size() < 5)
            withLoneCell.append(QStringLiteral("#"));
        withLoneCell.append(QStringLiteral("#####."));
        WordList list = fixtures::fixtureList();
        list.setAllowRareForms(rare);
        QCOMPARE(authoring::feasibleLetters(list, fixtures::draftOf(withLoneCell), cell), letters);
    }

    // Real queries on the whole list: the letters the list offers are those its words have.
    void realList()
    {
        const QString path = fixtures::realListPath();
        if (path.isEmpty())
            QSKIP("no mots-francais.dat: wfrench and hunspell-fr were missing at configure time");
        const WordListLoad load = WordList::load(path);
        QVERIFY2(load.ok(), qPrintable(load.error));
        const Suggestions found = suggestionsFor(load.list, "MA.S.N", 10);
        QCOMPARE(found.words.value(0), QStringLiteral("MAISON"));
        QVERIFY(found.count >= 1);
        // Q only before U in French: the cell after a Q takes a U and nothing else.
        const Draft draft = fixtures::draftOf({u"Q....."_s});
        QCOMPARE(authoring::feasibleLetters(load.list, draft, 1), QStringLiteral("U"));
    }
};

QTEST_GUILESS_MAIN(TestSuggestions)
#include "test_suggestions.moc"
