// Faults while saving: a full disk and a directory that cannot be written leave the old
// "Memots" and every grid file whole, and "Erreur N°" gives the fault's number.
#include "save_faults.h"
#include "support/controls.h"
#include "damaged_files.h"
#include "grid/progress_file.h"
#include "support/modal.h"
#include "support/program.h"
#include "window/main_window.h"
#include "commands/texts.h"
#include "window/widgets.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>


namespace {

using badfiles::Fault;
using badfiles::FaultInjector;

// Joins title and text with the same separator as boxTexts, so the two can be compared directly;
// change both together.
QString failureBox(int number)
{
    return texts::applicationTitle() + QStringLiteral(" | ") + texts::saveFailed(number);
}

// Leaves the icon out of the text, which is why the tests compare it on its own.
QStringList boxTexts(const testing::ModalAnswerer& answerer)
{
    QStringList boxes;
    for (const testing::ModalSeen& seen : answerer.seen())
        boxes.append(seen.title + QStringLiteral(" | ") + seen.text);
    return boxes;
}

}  // namespace

// QTest::addColumn and QFETCH need Fault as a metatype, and the macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Fault)

// Every row runs as uid 65534: root writes into any directory, and ext4 keeps blocks for root.
#define RUN_AS_NOBODY(fault)                                                                   \
    if (badfiles::isRoot()) {                                                                  \
        const badfiles::Rerun rerun = badfiles::rerunForFault(fault);                          \
        if (!rerun.ran)                                                                        \
            QSKIP(qPrintable(rerun.whyNot));                                                   \
        QVERIFY2(rerun.passed, "the row failed as uid 65534 (output above)");                  \
        return;                                                                                \
    }

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void saveProgress_data();
    void saveProgress();
    void saveNewGrid_data();
    void saveNewGrid();

private:
    // Kept out of the slots, since Qt Test would run a private slot as a test of its own.
    void faults();
};

// Both tests share these rows: the fault to inject, and the number its failure box must show.
void TestSaveFaults::faults()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::newRow("directory cannot be written") << Fault::ReadOnlyDirectory << 70;
    QTest::newRow("disk full") << Fault::DiskFull << 61;
}

void TestSaveFaults::saveProgress_data()
{
    faults();
}

void TestSaveFaults::saveProgress()
{
    QFETCH(Fault, fault);
    QFETCH(int, number);
    // Expands to a return when root, so it has to stand in the test method itself; the steps below
    // then run only in the process that is not root.
    RUN_AS_NOBODY(fault);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    testing::openGrid(window, QStringLiteral("grille.grd"));
    // Other letters than the old progress holds, so that a save would change it.
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (!testing::cosCell(window, i)->isBlack())
            testing::cosCell(window, i)->setText(QStringLiteral("Z"));
    }

    // The fault comes after the files are in place and the grid is open, so that only the save
    // meets it.
    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    // Taken between apply and lift, like the second fingerprint, so that what either of them does
    // to the directory stays out of the comparison.
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    // Yes to the save question, OK to the failure box, and a spare OK for a box that should not
    // come.
    testing::ModalAnswerer answerer({testing::answerYes(), testing::okay(), testing::okay()}, 10000);
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QTest::qWait(100);
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    // Lifted before the comparisons, because a failing QCOMPARE leaves the method at once.
    injector.lift();

    QCOMPARE(answerer.at(0).title, texts::saveQuestionTitle());
    // Skips the question checked above; on the "disk full" row exactly one box must remain, the
    // one for 61, so a second message fails the row.
    QCOMPARE(boxTexts(answerer).mid(1), QStringList{failureBox(number)});
    QCOMPARE(answerer.at(1).icon, QMessageBox::Critical);
    QCOMPARE(after, before);
    // The fingerprints only cover the time since the fault was applied; this also shows that
    // nothing before it touched the old progress.
    QCOMPARE(testing::readBytes(program.path(grid::progressFileName())),
             badfiles::fixture(QStringLiteral("bad_intact.memots")));
}

void TestSaveFaults::saveNewGrid_data()
{
    faults();
}

void TestSaveFaults::saveNewGrid()
{
    QFETCH(Fault, fault);
    QFETCH(int, number);
    RUN_AS_NOBODY(fault);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    {
        // The block ends this answerer before the one that watches the save is made.
        testing::ModalAnswerer answerer({testing::typeInput(QStringLiteral("Nouvelle.grd")), testing::okay()});
        QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
        QVERIFY(answerer.wait());
    }
    for (int i = 0; i < grid::kCellCount; ++i)
        testing::casCell(window, i)->setText(badfiles::answerOf(i));

    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    // Saving a new grid asks nothing first, so the failure box takes the first answer and the
    // second is spare.
    testing::ModalAnswerer answerer({testing::okay(), testing::okay()}, 10000);
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QTest::qWait(100);
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    injector.lift();

    // The whole list is compared, so a question before the failure would also fail here.
    QCOMPARE(boxTexts(answerer), QStringList{failureBox(number)});
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    QCOMPARE(after, before);  // no new grid, not even a part of one
    // The author's work stays on screen, to be saved elsewhere.
    QVERIFY(testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Text1->isVisible());
    QCOMPARE(testing::casCell(window, 0)->text(), badfiles::answerOf(0));
}

QTEST_MAIN(TestSaveFaults)
#include "test_bad_save_faults.moc"
