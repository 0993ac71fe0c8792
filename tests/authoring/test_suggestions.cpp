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

    void byScore()
    {
        const WordList list = WordList::fromWords({{"CADE", kOtherForm, 40}, {"PAGE", kOtherForm, 67},
                                                   {"HASE", kOtherForm, 30}, {"RAGE", kOtherForm, 64},
                                                   {"FAME", kOtherForm, 25}, {"GAGE", kOtherForm, 64}});
        const Suggestions found = suggestionsFor(list, ".A.E");
        QCOMPARE(found.words, (QStringList{u"PAGE"_s, u"GAGE"_s, u"RAGE"_s, u"CADE"_s, u"HASE"_s, u"FAME"_s}));
        QCOMPARE(found.scores, (std::vector<std::uint8_t>{67, 64, 64, 40, 30, 25}));
        QCOMPARE(found.word(2), u"RAGE"_s);
        QCOMPARE(list.score(u"HASE"_s), 30);
        QCOMPARE(list.score(u"BASE"_s), 0);
    }

    // A word is listed, and its letters possible, only when the slots crossing it keep a word.
    void crossings_data()
    {
        QTest::addColumn<QStringList>("words");  // empty for the test list
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("across");  // the first row's suggestions
        QTest::addColumn<QString>("letters");     // at A1
        // C1 is also the first letter of FIL, MIL, NIL or VIL down: CAGE, CASE, CADE go.
        QTest::newRow("un croisement") << QStringList{} << QStringList{u"CA.E"_s, u"##I#"_s, u"##L#"_s}
                                       << QStringList{u"CAFE"_s, u"CAVE"_s} << u"C"_s;
        // A1 is in no other word, but XBD and CZZ have a letter the column from C1 cannot take.
        QTest::newRow("la lettre suit la même règle")
            << QStringList{u"ABC"_s, u"XBD"_s, u"CZZ"_s} << QStringList{u"..."_s, u"##."_s, u"##."_s}
            << QStringList{u"ABC"_s} << u"A"_s;
        QTest::newRow("aucun croisement possible")
            << QStringList{} << QStringList{u"CA.E"_s, u"##Q#"_s, u"##L#"_s} << QStringList{} << u""_s;
    }

    void crossings()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, across);
        QFETCH(QString, letters);
        std::vector<Word> list;
        for (const QString& word : words)
            list.push_back({word.toStdString(), kHeadword});
        const WordList wordList = words.isEmpty() ? fixtures::fixtureList() : WordList::fromWords(list);
        const Draft draft = fixtures::draftOf(rows);
        const std::optional<Slot> slot = slotThrough(draft, 0, Direction::Horizontal);
        QVERIFY(slot);
        const Suggestions found = suggestionsFor(wordList, draft, *slot);
        QCOMPARE(found.words, across);
        QCOMPARE(found.count, int(across.size()));
        QCOMPARE(authoring::feasibleLetters(wordList, draft, 0), letters);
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
        // QX in A1 and B1: A2 takes a U only, so the row from A2 lists no word without one.
        const Draft qx = fixtures::draftOf({u"QX#"_s, u"..#"_s, u"..#"_s});
        const Suggestions row2 = suggestionsFor(load.list, qx, *slotThrough(qx, 14, Direction::Horizontal));
        for (const QString& word : row2.words)
            QVERIFY2(word.startsWith(u'U'), qPrintable(word));
        QVERIFY(row2.count < 5);
        // An open row lists every word of its length, far past the first hundred.
        const Draft open = fixtures::draftOf({u"....."_s});
        const Suggestions all = suggestionsFor(load.list, open, *slotThrough(open, 0, Direction::Horizontal), 10);
        QVERIFY(all.count > 1000);
        QCOMPARE(int(all.scores.size()), all.count);
        QCOMPARE(all.words.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TestSuggestions)
#include "test_suggestions.moc"
