// The desk's model without its widgets: which cells a finished fill writes, and the lists the
// aids use as the extra list, the banned words and the rare forms change.
#include "fixtures.h"

#include "authoring/desk_model.h"

#include <QtTest>

using namespace authoring;
using namespace Qt::StringLiterals;

using Rows = QStringList;

namespace {

void apply(Draft& draft, const FillWrite& write)
{
    for (int k = 0; k < write.cells.size(); ++k)
        fixtures::setCellText(draft, write.cells.at(k), write.letters.at(k));
}

FillResult filled(const Rows& rows, FillOutcome outcome = FillOutcome::Filled)
{
    FillResult result;
    result.outcome = outcome;
    result.cells = fixtures::draftOf(rows);
    return result;
}

std::vector<std::string> wordsOf(const QStringList& words)
{
    std::vector<std::string> all;
    for (const QString& word : words)
        all.push_back(word.toStdString());
    return all;
}

}  // namespace

class TestDeskModel : public QObject
{
    Q_OBJECT

private slots:
    void fillMerge_data();
    void fillMerge();
    void lists();
};

void TestDeskModel::fillMerge_data()
{
    // Drafts as rows from the top; the cells beyond those given are black.
    QTest::addColumn<Rows>("lastStart");   // the draft a previous fill found; empty for none
    QTest::addColumn<Rows>("lastResult");  // what that fill gave
    QTest::addColumn<Rows>("draft");       // the draft when Remplir (or Autre remplissage) is pressed
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<Rows>("toFill");      // what the filler is handed
    QTest::addColumn<QStringList>("differentFrom");
    QTest::addColumn<int>("typedCell");    // a cell changed while the fill runs, -1 for none
    QTest::addColumn<bool>("takenBack");   // and changed back before it ended
    QTest::addColumn<Rows>("result");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<Rows>("after");       // the draft once the fill is written

    const int filledOutcome = int(FillOutcome::Filled);
    // Only the open cells are written: a letter of the author's stays even where the result differs.
    QTest::newRow("plain fill") << Rows() << Rows() << Rows{u"A.."_s, u"..."_s, u"..."_s} << QList<int>()
                                << Rows{u"A.."_s, u"..."_s, u"..."_s} << QStringList() << -1 << false
                                << Rows{u"ZBC"_s, u"DEF"_s, u"GHI"_s} << filledOutcome << false
                                << Rows{u"ABC"_s, u"DEF"_s, u"GHI"_s};
    QTest::newRow("letter typed during the fill")
        << Rows() << Rows() << Rows{u"..."_s, u"..."_s, u"..."_s} << QList<int>() << Rows{u"..."_s, u"..."_s, u"..."_s}
        << QStringList() << 15 << false << Rows{u"ABC"_s, u"DEF"_s, u"GHI"_s} << filledOutcome << true
        << Rows{u"..."_s, u".Q."_s, u"..."_s};
    // The grid the result was found for went away meanwhile, even if the same draft is back.
    QTest::newRow("letter typed and taken back during the fill")
        << Rows() << Rows() << Rows{u"..."_s, u"..."_s, u"..."_s} << QList<int>() << Rows{u"..."_s, u"..."_s, u"..."_s}
        << QStringList() << 15 << true << Rows{u"ABC"_s, u"DEF"_s, u"GHI"_s} << filledOutcome << true
        << Rows{u"..."_s, u"..."_s, u"..."_s};
    // The last fill wrote rows 2 and 3; the author then typed X over its E. Its cells open again
    // but the X; the words it wrote are kept out, the first row's (not written) is not.
    QTest::newRow("refill of the last fill")
        << Rows{u"ABC"_s, u"..."_s, u"..."_s} << Rows{u"ABC"_s, u"DEF"_s, u"GHI"_s}
        << Rows{u"ABC"_s, u"DXF"_s, u"GHI"_s} << QList<int>() << Rows{u"ABC"_s, u".X."_s, u"..."_s}
        << QStringList{u"DEF"_s, u"GHI"_s, u"ADG"_s, u"BEH"_s, u"CFI"_s} << -1 << false
        << Rows{u"ABC"_s, u"JXK"_s, u"LMN"_s} << filledOutcome << false << Rows{u"ABC"_s, u"JXK"_s, u"LMN"_s};
    // The selection gives up its letters, its black cell stays; open cells outside it stay open.
    QTest::newRow("fill limited to a selection")
        << Rows() << Rows() << Rows{u"ABC"_s, u"DE#"_s, u"..."_s} << QList<int>{14, 15, 16}
        << Rows{u"ABC"_s, u"..#"_s, u"..."_s} << QStringList() << -1 << false << Rows{u"ABC"_s, u"XY#"_s, u"GHI"_s}
        << filledOutcome << false << Rows{u"ABC"_s, u"XY#"_s, u"..."_s};
    QTest::newRow("no fill found") << Rows() << Rows() << Rows{u"A.."_s, u"..."_s} << QList<int>()
                                   << Rows{u"A.."_s, u"..."_s} << QStringList() << -1 << false << Rows{u"A.."_s, u"..."_s}
                                   << int(FillOutcome::NotFound) << false << Rows{u"A.."_s, u"..."_s};
}

void TestDeskModel::fillMerge()
{
    QFETCH(Rows, lastStart);
    QFETCH(Rows, lastResult);
    QFETCH(Rows, draft);
    QFETCH(QList<int>, selection);
    QFETCH(Rows, toFill);
    QFETCH(QStringList, differentFrom);
    QFETCH(int, typedCell);
    QFETCH(bool, takenBack);
    QFETCH(Rows, result);
    QFETCH(int, outcome);
    QFETCH(bool, dropped);
    QFETCH(Rows, after);

    DeskModel model;
    QVERIFY(!model.startFill(fixtures::draftOf(draft), selection));  // no list yet
    model.listRead({fixtures::fixtureList(), QString()});
    const bool refill = !lastStart.isEmpty();
    if (refill) {
        const Draft start = fixtures::draftOf(lastStart);
        QVERIFY(model.startFill(start, {}));
        QVERIFY(!model.finishFill(start, filled(lastResult)).dropped);
        QVERIFY(model.hasLastFill());
    }

    Draft current = fixtures::draftOf(draft);
    const std::optional<FillStart> fill =
        refill ? model.startRefill(current, selection) : model.startFill(current, selection);
    QVERIFY(fill);
    QCOMPARE(fill->draft, fixtures::draftOf(toFill));
    QCOMPARE(fill->options.differentFrom, wordsOf(differentFrom));
    QVERIFY(!model.draftChanged(0, cellText(current, 0)));  // the same text is no change
    if (typedCell >= 0) {
        fixtures::setCellText(current, typedCell, u"Q"_s);
        QVERIFY(model.draftChanged(typedCell, cellText(current, typedCell)));
        if (takenBack) {
            fixtures::setCellText(current, typedCell, QString());
            model.draftChanged(typedCell, cellText(current, typedCell));
        }
    }

    const FillWrite write = model.finishFill(current, filled(result, FillOutcome(outcome)));
    QCOMPARE(write.dropped, dropped);
    QCOMPARE(write.cells.size(), write.letters.size());
    apply(current, write);
    QCOMPARE(current, fixtures::draftOf(after));
    QCOMPARE(model.hasLastFill(), refill || !write.cells.isEmpty());
    // Once it ended, a change of the draft stops nothing.
    QVERIFY(!model.draftChanged(0, u"W"_s));
}

void TestDeskModel::lists()
{
    DeskModel model;
    QVERIFY(model.isLoading() && !model.hasWordList());
    const WordList* shown = &model.words();
    model.setBanned({u"café"_s});
    model.setAllowRareForms(true);
    model.listRead({fixtures::fixtureList(), QString()});
    QVERIFY(model.hasWordList());
    QVERIFY(model.words().contains(u"CAGE"_s));
    QVERIFY(!model.words().contains(u"CAFE"_s));
    QVERIFY(model.words().allowsRareForms());

    // The extra list is merged in the background into a copy of the list as read.
    const QString path = fixtures::dataPath(u"extra.txt"_s);
    WordList merged = model.readList();
    QVERIFY(merged.mergeExtraList(path).isEmpty());
    model.useExtraList(path, std::move(merged));
    QCOMPARE(model.extraListPath(), path);
    QVERIFY(model.words().contains(u"ETE"_s));
    QVERIFY(!model.words().contains(u"CAFE"_s));
    QVERIFY(model.words().allowsRareForms());
    QVERIFY(!model.readList().contains(u"ETE"_s));

    // A word accepted again comes back; the extra list stays merged.
    model.setBanned({});
    QVERIFY(model.words().contains(u"CAFE"_s));
    QVERIFY(model.words().contains(u"ETE"_s));

    model.setBanned({u"cage"_s});
    model.setAllowRareForms(false);
    model.removeExtraList();
    QVERIFY(model.extraListPath().isEmpty());
    QVERIFY(!model.words().contains(u"ETE"_s));
    QVERIFY(!model.words().contains(u"CAGE"_s));
    QVERIFY(!model.words().allowsRareForms());
    // The views hold on to the list in use: it stays the same object.
    QCOMPARE(&model.words(), shown);

    DeskModel missing;
    missing.listRead({WordList(), u"Liste absente"_s});
    QVERIFY(!missing.isLoading() && !missing.hasWordList());
    QCOMPARE(missing.listError(), u"Liste absente"_s);
}

QTEST_APPLESS_MAIN(TestDeskModel)
#include "test_desk_model.moc"
