// The commands on the sessions, with a scripted user and no widget: open, check, save and
// resume, create.
#include "commands/aids.h"
#include "commands/check.h"
#include "commands/create_grid.h"
#include "commands/draft.h"
#include "commands/open_grid.h"
#include "commands/open_path.h"
#include "commands/progress.h"
#include "commands/texts.h"
#include "fake_user.h"
#include "grid/puzzle_formats.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the commands against real sessions and files, with the user replaced by a script. Each test
// makes a bench holding a temporary directory with a copy of one grid, calls commands through its
// context, then looks at the sessions, the desk, the boxes shown and the bytes on disk. Opening
// comes first wherever a test needs a grid to solve. Progress stays in the bench's directory,
// whereas a draft is found again from another bench.
const QString kGrid = QStringLiteral("progress_grid.grd");

// The data directory is a macro that must expand to a string literal, since it is joined to the
// slash at compile time.
QString dataPath(const QString& name)
{
    return QStringLiteral(CRUCIVERBE_TEST_DATA "/") + name;
}

// Members are built in this order, so the game and the user exist before the context is tied to
// them. The directory is built first and destroyed last, which keeps the files in place as long as
// the sessions live.
struct Bench
{
    QTemporaryDir directory;
    session::Game game;
    FakeUser user;
    commands::Context context{game, user, QString()};

    Bench()
    {
        // The directory also plays the program's folder, which is where the tests look for
        // "Memots".
        context.programDirectory = directory.path();
        // Tests work on a copy, so that nothing they save lands among the shared test data.
        QFile::copy(dataPath(kGrid), directory.filePath(kGrid));
    }
    void open() { commands::openFromList(context, directory.path(), kGrid); }
};

}  // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // From here on QStandardPaths gives test locations instead of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void openShowsTheGridWithoutItsAnswers()
    {
        Bench bench;
        bench.open();
        const session::SolvingSession& solving = bench.game.solving();
        QVERIFY(bench.user.shown.isEmpty());
        // Back to zero means that each beginBusy was matched by an endBusy.
        QCOMPARE(bench.user.busy, 0);
        QVERIFY(bench.game.desk().solvingGrid && bench.game.desk().coordinates);
        QCOMPARE(solving.fileName(), kGrid);
        QCOMPARE(solving.across().size(), grid::kAcrossCount);
        QCOMPARE(solving.down().size(), grid::kDownCount);
        QVERIFY(!solving.level().isEmpty());
        // The marker of a black cell is part of the shape shown, so it stays, while a white cell
        // must not give its answer away.
        for (int i = 0; i < grid::kCellCount; ++i)
            QCOMPARE(solving.text(i), solving.isBlack(i) ? grid::blackMarker() : QString());
    }

    void aMissingGridSaysSoAndKeepsWhatItCan()
    {
        Bench bench;
        commands::openFromList(bench.context, bench.directory.path(), QStringLiteral("absente.grd"));
        QCOMPARE(bench.user.shown, QStringList{texts::loadErrorTitle() + u'|' + texts::loadError()});
        // The failing path has to end the busy state as well, or the wait would outlast the error
        // box.
        QCOMPARE(bench.user.busy, 0);
    }

    void saveThenResumeGivesTheLettersBack()
    {
        Bench bench;
        bench.open();
        session::SolvingSession& solving = bench.game.solving();
        solving.typed(0, QStringLiteral("c"), true);
        solving.typed(1, QStringLiteral("é"), true);
        const QStringList typed = solving.grid().texts();
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Progress);
        QVERIFY(QFile::exists(bench.directory.filePath(QStringLiteral("Memots"))));

        // Opening again empties the cells, so the letters compared below can only come from the
        // saved progress.
        bench.open();
        QVERIFY(solving.text(0).isEmpty());
        QVERIFY(commands::resume(bench.context));
        QCOMPARE(solving.grid().texts(), typed);
        QCOMPARE(solving.path(), bench.directory.filePath(kGrid));
        QCOMPARE(bench.user.busy, 0);
    }

    // The letters saved are the history's clean state: a step undone leaves it, redone comes back.
    void saveMarksTheHistoryClean()
    {
        Bench bench;
        bench.open();
        session::SolvingSession& solving = bench.game.solving();
        solving.typed(0, QStringLiteral("c"), true);
        solving.typed(1, QStringLiteral("a"), true);
        QVERIFY(!solving.history().isClean());
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Progress);
        QVERIFY(solving.history().isClean());
        // The clean mark belongs to a position in the history: undo moves away from it and redo
        // comes back to it, with no second save.
        solving.undo();
        QVERIFY(!solving.history().isClean());
        solving.redo();
        QVERIFY(solving.history().isClean());
        // A save refused leaves the history as it was.
        solving.undo();
        // The script now answers no, so the save stops at its question and must not move the clean
        // mark.
        bench.user.yes = false;
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Nothing);
        QVERIFY(!solving.history().isClean());
    }

    // The aids read the answers of an ipuz grid as its format gives them, as the check does.
    void aidsReadTheAnswersInTheGridsFormat()
    {
        Bench bench;
        const grid::PuzzleRead shipped = grid::readPuzzleAt(bench.directory.filePath(kGrid));
        QVERIFY(shipped.ok());
        const QString ipuz = bench.directory.filePath(QStringLiteral("grille.ipuz"));
        // The ipuz file is made from the shipped grid, which gives a known set of answers to
        // compare with.
        QCOMPARE(grid::ipuzFormat().write(ipuz, {shipped.puzzle, {}, QStringLiteral("grille"), std::nullopt}),
                 grid::FileError::None);
        QVERIFY(commands::openGridAt(bench.context, ipuz));
        session::SolvingSession& solving = bench.game.solving();
        // Read before the reveal, because the aid acts on the current cell and could move it.
        const std::optional<grid::CellIndex> current = solving.currentCell();
        QVERIFY(current);
        commands::revealPart(bench.context, session::SolvingSession::Part::Cell);
        QCOMPARE(bench.user.shown, QStringList());
        // The answer is put in capitals before comparing, as the cells show their letters.
        QCOMPARE(solving.text(*current), shipped.puzzle.answers.at(*current).toUpper());
    }

    void aPathMemotsCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        // The first three rows put the trouble in the folder and keep the usual file name; the
        // last two have a plain folder and put it in the file name.
        QTest::newRow("Polish letter") << u"Mots croisés Łukasz"_s << kGrid;
        QTest::newRow("emoji") << u"Grilles 🧩"_s << kGrid;
        QTest::newRow("CJK") << u"字謎"_s << kGrid;
        QTest::newRow("line feed in the file name") << u"Grilles"_s << u"Grille\n01.grd"_s;
        QTest::newRow("quote opening the file name") << u"Grilles"_s << u"\"Grille\" 01.grd"_s;
    }

    // Saved, such a path would come back garbled and the grid could not be resumed: the save
    // is refused before its question, with why and what to do, and "Memots" stays as it was.
    void aPathMemotsCannotHoldIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        Bench bench;
        bench.open();
        // A good save comes first, so that "Memots" has content which the refused one could
        // damage.
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Progress);
        QFile memots(bench.directory.filePath(QStringLiteral("Memots")));
        QVERIFY(memots.open(QIODevice::ReadOnly));
        const QByteArray before = memots.readAll();
        // Closed before the next commands, so that the test holds no handle on the file while they
        // run.
        memots.close();

        QVERIFY(QDir(bench.directory.path()).mkdir(folder));
        const QString directory = bench.directory.filePath(folder);
        QVERIFY(QFile::copy(dataPath(kGrid), QDir(directory).filePath(fileName)));
        commands::openFromList(bench.context, directory, fileName);
        // Forgets anything shown so far, so that the list compared below holds just the refusal.
        bench.user.shown.clear();
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Nothing);
        // The user would answer yes, so a question asked before the refusal would show up here as
        // a second box.
        QCOMPARE(bench.user.shown, QStringList{texts::saveQuestionTitle() + u'|' + texts::savePathRefused()});
        QCOMPARE(bench.user.busy, 0);
        QVERIFY(memots.open(QIODevice::ReadOnly));
        QCOMPARE(memots.readAll(), before);
    }

    void noAnswerNoSave()
    {
        Bench bench;
        bench.open();
        bench.user.yes = false;
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::Nothing);
        QVERIFY(!QFile::exists(bench.directory.filePath(QStringLiteral("Memots"))));
    }

    void resumeWithoutProgressHidesTheGrid()
    {
        Bench bench;
        // Nothing was saved in this fresh directory, so there is no progress to find.
        QVERIFY(!commands::resume(bench.context));
        QCOMPARE(bench.user.shown, QStringList{texts::resumeFailedTitle(53) + u'|' + texts::resumeFailed()});
        QVERIFY(!bench.game.desk().solvingGrid);
        QVERIFY(!bench.game.desk().coordinates);
    }

    void checkCountsErrorsAndIsLockedWhileCreating()
    {
        Bench bench;
        bench.open();
        session::SolvingSession& solving = bench.game.solving();
        // Nothing has been typed yet, so the check stops at its "not full" box and counts nothing.
        commands::check(bench.context);
        QCOMPARE(bench.user.shown, QStringList{texts::checkNotFullTitle() + u'|' + texts::checkNotFull()});
        // A full grid with the same letter in each white cell. The black cells keep their marker,
        // so that the texts still fit the grid's shape.
        QStringList wrong(grid::kCellCount, QStringLiteral("Q"));
        for (int i = 0; i < grid::kCellCount; ++i) {
            if (solving.isBlack(i))
                wrong[i] = grid::blackMarker();
        }
        solving.restoreTexts(grid::Grid::fromTexts(solving.shape(), wrong));
        commands::check(bench.context);
        QVERIFY(solving.result().has_value());
        // The exact count depends on the answers of the test grid; it is enough that at least one
        // of them is not a Q.
        QVERIFY(*solving.result() > 0);

        // Creating: the check leaves the author's letters and the result alone.
        bench.user.nameAnswer = QStringLiteral("Neuve.grd");
        commands::startCreating(bench.context, bench.directory.path());
        QVERIFY(bench.game.desk().checkLocked);
        bench.game.authoring().typed(0, QStringLiteral("x"), true);
        commands::check(bench.context);
        QCOMPARE(bench.game.authoring().text(0), QStringLiteral("X"));
        // The count found before is gone once creation has started, and a locked check must not
        // set a new one.
        QCOMPARE(solving.result(), std::nullopt);
        // Opening a grid to solve ends the creation and releases the lock.
        bench.open();
        QVERIFY(!bench.game.desk().checkLocked);
    }

    void createWritesTheNewGrid()
    {
        Bench bench;
        // Given without its extension: the target becomes Neuve.grd, while the name typed with
        // .grd elsewhere is taken too.
        bench.user.nameAnswer = QStringLiteral("Neuve");
        commands::startCreating(bench.context, bench.directory.path());
        const QString path = bench.directory.filePath(QStringLiteral("Neuve.grd"));
        QCOMPARE(bench.game.authoring().targetPath().value_or(QString()), path);
        session::AuthoringSession& authoring = bench.game.authoring();
        authoring.typed(0, QStringLiteral("$"), true);
        authoring.typed(1, QStringLiteral("a"), true);
        authoring.setDefinitions(QStringLiteral("H1...Une"));
        QCOMPARE(commands::save(bench.context, bench.directory.path()), commands::Saved::NewGrid);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The cells come first, separated by commas: the marker for the black cell 0, then the A
        // of cell 1, then the empty ones up to the end of the row. Lines end in CR LF.
        QVERIFY(bytes.startsWith("$,A,,,,,,,,,,,,\r\n"));
        QVERIFY(bytes.endsWith("\r\nH1...Une\r\n"));
        // The grid written is the creation history's clean state.
        QVERIFY(authoring.history().count() > 0 && authoring.history().isClean());
        // After the grid is written the desk leaves creation and shows its cover again.
        QVERIFY(bench.game.desk().cover);
        QVERIFY(!bench.game.desk().creationGrid);
    }

    // A draft with no name yet is kept as drafts always were, and resumes with no name, so
    // that « Créer » asks for one; a named draft keeps its name.
    void aDraftKeepsItsTargetOrNone()
    {
        Bench bench;
        // Started on the game itself and not through the command, which would ask for a name and
        // set a target.
        bench.game.startCreating();
        session::AuthoringSession& authoring = bench.game.authoring();
        authoring.typed(0, QStringLiteral("a"), true);
        QVERIFY(commands::keepDraft(authoring));
        QFile kept(commands::draftPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains(R"("cible":"Label11")"));
        kept.close();
        // A second bench shares no session with the first, as in a later run, so the letter can
        // only come from the kept draft.
        Bench resumed;
        QVERIFY(commands::resumeDraft(resumed.context));
        QCOMPARE(resumed.game.authoring().text(0), QStringLiteral("A"));
        QVERIFY(!resumed.game.authoring().targetPath());

        const QString path = bench.directory.filePath(QStringLiteral("Neuve.grd"));
        authoring.setTargetPath(path);
        // Keeping again replaces the nameless draft, so the next resume has to find the target.
        QVERIFY(commands::keepDraft(authoring));
        Bench named;
        QVERIFY(commands::resumeDraft(named.context));
        QCOMPARE(named.game.authoring().targetPath().value_or(QString()), path);
        // The draft outlives the benches' temporary directories, so it is removed here for the
        // tests and runs that follow.
        commands::forgetDraft();
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
