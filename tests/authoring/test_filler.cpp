// "Remplir": every slot gets a word of the list, no word twice nor two of one family; the author's
// letters and black cells stay; a draft with no fill names the slot that blocks; cancel.
#include "fixtures.h"

#include "authoring/filler.h"
#include "authoring/grid_check.h"
#include "grid/grid_file.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

namespace {

WordList listOf(const QStringList& words)
{
    std::vector<Word> all;
    for (const QString& word : words)
        all.push_back({word.toStdString(), kHeadword});
    return WordList::fromWords(all);
}

// Words of three letters, each with its score.
WordList scoredList(const std::vector<std::pair<std::string, int>>& words)
{
    std::vector<Word> all;
    for (const auto& [letters, score] : words)
        all.push_back({letters, rankOfScore(score), score});
    return WordList::fromWords(all);
}

// Three cells across from A1 and three down from it: the corner is their only crossing.
const QStringList kCorner = {u"..."_s, u".##"_s, u".##"_s};

QStringList cornerWords(const Draft& cells)
{
    QStringList words;
    for (const Slot& slot : slotsOf(cells))
        words.append(QString::fromStdString(patternOf(cells, slot)));
    return words;
}

}  // namespace

class TestFiller : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheAuthorsCells_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("filled");
        // The O makes the square BOA, AIR, SEC across and BAS, OIE, ARC down; without it the
        // same square turned over would do.
        QTest::newRow("lettre tapée") << QStringList{u".O."_s, u"..."_s, u"..."_s} << QStringList{u"BOA"_s, u"AIR"_s, u"SEC"_s};
        QTest::newRow("lettre seule en ligne, jamais vérifiée")
            << QStringList{u"CA.E"_s, u"##I#"_s, u"##L#"_s} << QStringList{u"CAFE"_s, u"##I#"_s, u"##L#"_s};
        // A lone cell is in no word: its letter, or its emptiness, stays.
        QTest::newRow("cases hors de tout mot") << QStringList{u".O."_s, u"..."_s, u"..."_s, u"####"_s, u"Q#.#"_s}
                                                << QStringList{u"BOA"_s, u"AIR"_s, u"SEC"_s, u"####"_s, u"Q#.#"_s};
    }

    void keepsTheAuthorsCells()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, filled);
        const FillResult result = fillDraft(fixtures::fixtureList(), fixtures::draftOf(rows));
        QCOMPARE(result.outcome, FillOutcome::Filled);
        QCOMPARE(result.message, QString());
        QCOMPARE(result.cells, fixtures::draftOf(filled));
    }

    void noFill_data()
    {
        QTest::addColumn<QStringList>("words");  // empty for the test list
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("blocking");   // empty when any slot may be named
        QTest::addColumn<QString>("where");
        QTest::newRow("aucun mot en Q") << QStringList{} << QStringList{u"Q.."_s, u"..."_s, u"..."_s} << u"H@0"_s << u"ligne 1, de A à C"_s;
        QTest::newRow("colonne seule") << QStringList{} << QStringList{u"#####."_s, u"#####."_s, u"#####Q"_s} << u"V@5"_s
                                       << u"colonne F, de 1 à 3"_s;
        QTest::newRow("mot tapé hors liste") << QStringList{} << QStringList{u"##ZUT"_s} << u"H@2"_s << u"ligne 1, de C à E"_s;
        QTest::newRow("plus long que tout mot") << QStringList{} << QStringList{u"..."_s, u"..."_s, u"..."_s, u"#"_s, u"......."_s}
                                                << u"H@56"_s << u"ligne 5, de A à G"_s;
        // ROC, OSE, CES read the same down: a square of them holds each word twice.
        QTest::newRow("un mot deux fois") << QStringList{u"ROC"_s, u"OSE"_s, u"CES"_s} << QStringList{u"..."_s, u"..."_s, u"..."_s}
                                          << u""_s << u""_s;
        QTest::newRow("même famille") << QStringList{u"LIGNE"_s, u"LIGNES"_s} << QStringList{u"....."_s, u"#"_s, u"......"_s}
                                      << u""_s << u""_s;
        // A feminine that doubles its consonant is a relative too, as « Vérifier la grille » says.
        QTest::newRow("féminin redoublé") << QStringList{u"REEL"_s, u"REELLE"_s} << QStringList{u"...."_s, u"#"_s, u"......"_s}
                                          << u""_s << u""_s;
    }

    void noFill()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, rows);
        QFETCH(QString, blocking);
        QFETCH(QString, where);
        const Draft draft = fixtures::draftOf(rows);
        const FillResult result = fillDraft(words.isEmpty() ? fixtures::fixtureList() : listOf(words), draft);
        QCOMPARE(result.outcome, FillOutcome::Impossible);
        QCOMPARE(result.cells, draft);
        QVERIFY(result.blocking);
        if (!blocking.isEmpty()) {
            QCOMPARE(fixtures::slotKey(*result.blocking), blocking);
            QCOMPARE(result.message, QStringLiteral("Cette grille ne peut pas être remplie : aucun mot de la liste "
                                                    "ne convient en %1.")
                                         .arg(where));
        }
    }

    void oneWordOfAFamily()
    {
        // LIGNES would do for the second slot but for the family rule: TIGRES goes there.
        const FillResult result = fillDraft(listOf({u"LIGNE"_s, u"LIGNES"_s, u"TIGRES"_s}), fixtures::draftOf({u"....."_s, u"#"_s, u"......"_s}));
        QCOMPARE(result.outcome, FillOutcome::Filled);
        QCOMPARE(result.cells, fixtures::draftOf({u"LIGNE"_s, u"#"_s, u"TIGRES"_s}));
    }

    void options()
    {
        const Draft rare = fixtures::draftOf({u"CAL."_s});
        QCOMPARE(fillDraft(fixtures::fixtureList(), rare).outcome, FillOutcome::Impossible);
        FillOptions allow;
        allow.allowRareForms = true;
        QCOMPARE(fillDraft(fixtures::fixtureList(), rare, allow).cells, fixtures::draftOf({u"CALA"_s}));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mes-mots.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("zut\n");
        file.close();
        // The author's own words reach a fill through the list it is given, as the desk merges them.
        const Draft zut = fixtures::draftOf({u"Z.."_s});
        QCOMPARE(fillDraft(fixtures::fixtureList(), zut).outcome, FillOutcome::Impossible);
        WordList extra = fixtures::fixtureList();
        QCOMPARE(extra.mergeExtraList(path), QString());
        QCOMPARE(fillDraft(extra, zut).cells, fixtures::draftOf({u"ZUT"_s}));
        const QString absent = dir.filePath(QStringLiteral("absent.txt"));
        QCOMPARE(extra.mergeExtraList(absent), QStringLiteral("La liste de mots est introuvable : %1").arg(absent));
    }

    void cancelled()
    {
        const std::atomic<bool> cancel{true};
        const Draft draft = fixtures::draftOf({u".O."_s, u"..."_s, u"..."_s});
        const FillResult result = fillDraft(fixtures::fixtureList(), draft, {}, &cancel);
        QCOMPARE(result.outcome, FillOutcome::Cancelled);
        QCOMPARE(result.cells, draft);
        QCOMPARE(result.message, QStringLiteral("Remplissage interrompu."));
    }

    // Past its time limit a fill stops undecided, saying so and naming the slot that blocked
    // most often.
    void outOfTime()
    {
        FillOptions options;
        options.seconds = 0;
        const Draft draft = fixtures::draftOf({u".O."_s, u"..."_s, u"..."_s});
        const FillResult result = fillDraft(fixtures::fixtureList(), draft, options);
        QCOMPARE(result.outcome, FillOutcome::NotFound);
        QCOMPARE(result.cells, draft);
        QVERIFY(result.blocking);
        QCOMPARE(result.message, QStringLiteral("Aucun remplissage trouvé en 0\u00A0s\u00A0: le mot qui bloque le plus "
                                                "souvent est en %1.")
                                     .arg(slotName(*result.blocking, draft.shape())));
    }

    // An open block of 8 by 8 keeps the filler busy: the progress comes from the filling
    // thread, and a cancel raised there, as a window's button would from its own, ends the fill.
    void cancelledWhileFilling()
    {
        const QString path = fixtures::realListPath();
        if (path.isEmpty())
            QSKIP("no mots-francais.dat: wfrench and hunspell-fr were missing at configure time");
        const WordListLoad load = WordList::load(path);
        QVERIFY2(load.ok(), qPrintable(load.error));
        const Draft open = fixtures::draftOf(QStringList(8, u"........"_s));
        std::atomic<bool> cancel{false};
        FillProgress last;
        int reports = 0;
        QElapsedTimer sinceCancel;
        const FillResult result = fillDraft(load.list, open, {}, &cancel, [&](const FillProgress& progress) {
            last = progress;
            ++reports;
            cancel = true;
            sinceCancel.start();
        });
        QCOMPARE(result.outcome, FillOutcome::Cancelled);
        QVERIFY(sinceCancel.elapsed() < 1000);
        QCOMPARE(reports, 1);
        QCOMPARE(last.slotCount, 16);
        QVERIFY(last.restart >= 1);
        QVERIFY(last.nodes > 0);
        QCOMPARE(result.cells, open);
    }

    // A shipped grid's black cells, filled from the real list: words every solver knows, each
    // once, and the same grid for the same seed.
    // « Mots courants » keeps little-known words out while a fill of common ones exists.
    void demandingFill();
    // « Autre remplissage »: the fill that follows shares at most half of its words.
    void otherFill();

    void realPattern()
    {
        const QString path = fixtures::realListPath();
        if (path.isEmpty())
            QSKIP("no mots-francais.dat: wfrench and hunspell-fr were missing at configure time");
        const WordListLoad load = WordList::load(path);
        QVERIFY2(load.ok(), qPrintable(load.error));
        const grid::FieldsRead read =
            grid::readGridFile(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids/Grille01.grd"), grid::kCellCount);
        QVERIFY(read.ok());
        Draft blacks;
        for (int cell = 0; cell < grid::kCellCount; ++cell)
            blacks.cell(cell).black = read.fields.at(cell) == grid::blackMarker();
        FillOptions options;
        options.seed = 7;
        const FillResult result = fillDraft(load.list, blacks, options);
        QCOMPARE(result.outcome, FillOutcome::Filled);
        for (int cell = 0; cell < grid::kCellCount; ++cell)
            QCOMPARE(result.cells.isBlack(cell), blacks.isBlack(cell));
        QCOMPARE(checkWords(load.list, result.cells).size(), std::size_t(0));
        for (const Slot& slot : slotsOf(result.cells)) {
            const QString word = QString::fromStdString(patternOf(result.cells, slot));
            QVERIFY2(load.list.rankOf(word).value_or(kRareConjugation) <= kHeadwordInflected, qPrintable(word));
        }
        QCOMPARE(fillDraft(load.list, blacks, options).cells, result.cells);
    }
};

void TestFiller::demandingFill()
{
    // Forty little-known words starting with Q leave the corner far more choice than the two
    // common X words: left to choice alone, the fill takes Q words.
    std::vector<std::pair<std::string, int>> words = {{"XAA", 90}, {"XBB", 90}};
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b : {'A', 'E'})
            words.push_back({std::string{'Q', a, b}, 25});
    }
    const WordList list = scoredList(words);
    int lowWithoutDemand = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        FillOptions options;
        options.seed = seed;
        options.maxRank = kOtherForm;
        options.minScore = kDemandScores[0];
        const FillResult demanding = fillDraft(list, fixtures::draftOf(kCorner), options);
        QCOMPARE(demanding.outcome, FillOutcome::Filled);
        for (const QString& word : cornerWords(demanding.cells))
            QVERIFY2(list.score(word) >= 50, qPrintable(word));
        options.minScore = kDemandScores[2];
        const FillResult any = fillDraft(list, fixtures::draftOf(kCorner), options);
        QCOMPARE(any.outcome, FillOutcome::Filled);
        for (const QString& word : cornerWords(any.cells))
            lowWithoutDemand += list.score(word) < 50 ? 1 : 0;
    }
    QVERIFY(lowWithoutDemand > 0);

    // Where only a little-known word fits, the demanding fill still fills.
    FillOptions options;
    options.maxRank = kOtherForm;
    options.minScore = kDemandScores[0];
    const FillResult forced = fillDraft(list, fixtures::draftOf({u"Q.."_s, u".##"_s, u".##"_s}), options);
    QCOMPARE(forced.outcome, FillOutcome::Filled);
}

void TestFiller::otherFill()
{
    std::vector<std::pair<std::string, int>> words;
    for (char a : {'A', 'B', 'C'}) {
        for (char b = 'A'; b <= 'J'; ++b)
            words.push_back({std::string{a, b, 'Z'}, 80});
    }
    const WordList list = scoredList(words);
    FillOptions options;
    options.seed = 3;
    const FillResult first = fillDraft(list, fixtures::draftOf(kCorner), options);
    QCOMPARE(first.outcome, FillOutcome::Filled);
    const QStringList before = cornerWords(first.cells);
    // The same seed again, told which words to move away from: at most one of the two stays.
    for (const QString& word : before)
        options.differentFrom.push_back(word.toStdString());
    const FillResult second = fillDraft(list, fixtures::draftOf(kCorner), options);
    QCOMPARE(second.outcome, FillOutcome::Filled);
    int shared = 0;
    for (const QString& word : cornerWords(second.cells))
        shared += before.contains(word) ? 1 : 0;
    QVERIFY2(shared <= 1, qPrintable(cornerWords(second.cells).join(u' ')));
}

QTEST_GUILESS_MAIN(TestFiller)
#include "test_filler.moc"
