// A suggestion and a fill written into the creation grid: each one step of the author's
// history, which « Annuler » takes back whole.
#include "commands/author_writes.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using session::AuthoringSession;

// Checks that writing a suggestion or a fill adds exactly one step to the authoring history. A
// single data-driven test serves both commands: it types three starting cells, writes through the
// command, compares the whole grid with an expectation built by hand, then undoes and redoes the
// step. The starting cells have to be typed before the texts and the step count are read, or they
// would be taken for part of the write.
class TestAuthorWrites : public QObject
{
    Q_OBJECT

private slots:
    void oneStep_data();
    void oneStep();
};

void TestAuthorWrites::oneStep_data()
{
    QTest::addColumn<bool>("fill");  // a fill, or a suggestion
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("expected");  // the texts of `cells` once written

    // Cell 2 is black and 16 holds an R.
    QTest::newRow("suggestion") << false << QList<int>{0, 1, 2, 3} << QStringList{u"CAFE"_s}
                                << QStringList{u"C"_s, u"A"_s, u"$"_s, u"E"_s};
    QTest::newRow("suggestion over a letter") << false << QList<int>{4, 18, 32} << QStringList{u"OIE"_s}
                                              << QStringList{u"O"_s, u"I"_s, u"E"_s};
    // A fill gives one letter per cell, and its cells need not form a single line.
    QTest::newRow("fill") << true << QList<int>{0, 1, 14, 15, 28} << QStringList{u"B"_s, u"O"_s, u"A"_s, u"I"_s, u"R"_s}
                          << QStringList{u"B"_s, u"O"_s, u"A"_s, u"I"_s, u"R"_s};
}

void TestAuthorWrites::oneStep()
{
    QFETCH(bool, fill);
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, letters);
    QFETCH(QStringList, expected);

    AuthoringSession authoring([] { return grid::Direction::Horizontal; });
    authoring.typed(2, u"$"_s, true);
    authoring.typed(16, u"r"_s, true);
    authoring.typed(18, u"x"_s, true);
    const QStringList before = authoring.grid().texts();
    const int steps = authoring.history().count();

    if (fill)
        commands::writeFill(authoring, cells, letters);
    else
        commands::writeSuggestion(authoring, cells, letters.constFirst());
    QCOMPARE(authoring.history().count(), steps + 1);
    QStringList written = before;
    // The expectation is the old grid with just these cells changed, so a stray write elsewhere
    // fails the comparison below.
    for (int k = 0; k < cells.size(); ++k) {
        QCOMPARE(authoring.text(cells.at(k)), expected.at(k));
        written[cells.at(k)] = expected.at(k);
    }
    QCOMPARE(authoring.grid().texts(), written);  // and no other cell
    QVERIFY(authoring.isBlack(2));

    authoring.history().undo();
    QCOMPARE(authoring.grid().texts(), before);
    QVERIFY(authoring.isBlack(2));
    authoring.history().redo();
    QCOMPARE(authoring.grid().texts(), written);
}

QTEST_APPLESS_MAIN(TestAuthorWrites)
#include "test_author_writes.moc"
