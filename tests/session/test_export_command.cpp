// Print and export as the commands run them, with a scripted user and a recorded writer: what
// is offered, where the file is proposed, and what the user is told when it fails.
#include "commands/export_grid.h"
#include "commands/open_grid.h"
#include "commands/texts.h"
#include "fake_user.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the PDF, ipuz and print commands with a scripted user and a writer that only records its
// call. The bench opens a grid at once, since an export source is taken from the solving session.
// Each command asks its questions, then hands the source to the writer or the printing callbacks;
// the tests compare what was asked, what was passed on and what was shown. No PDF or ipuz file is
// produced, so a disk error is simply the value the writer returns.
const QString kGrid = QStringLiteral("progress_grid.grd");

// The context is declared after the game and the user because it is tied to both when it is built.
struct Bench
{
    QTemporaryDir directory;
    session::Game game;
    FakeUser user;
    commands::Context context{game, user, QString()};
    // What the writer was given; it answers `error`.
    int writes = 0;
    QString writtenPath;
    commands::PageChoice writtenChoice;
    grid::FileError error = grid::FileError::None;

    Bench()
    {
        context.programDirectory = directory.path();
        QFile::copy(QStringLiteral(CRUCIVERBE_TEST_DATA "/") + kGrid, directory.filePath(kGrid));
        commands::openFromList(context, directory.path(), kGrid);
        user.maxBusy = 0;  // the opening's own
    }
    // The callback keeps a pointer to this bench, so it must not be called once the bench is gone.
    // It notes its last arguments and the number of calls.
    commands::WriteExport writer()
    {
        return [this](const QString& path, const commands::ExportSource&, const commands::PageChoice& choice) {
            ++writes;
            writtenPath = path;
            writtenChoice = choice;
            return error;
        };
    }
    // Taken afresh from the session at each call; a test that changes its copy leaves the session
    // alone.
    commands::ExportSource source() const { return commands::exportSource(game.solving()); }
};

enum class Format { Pdf, Ipuz };

}  // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void sourceIsTheGridSolved()
    {
        Bench bench;
        const commands::ExportSource source = bench.source();
        QCOMPARE(source.fileName, kGrid);
        // Compared as directories and not as text, so two spellings of the same folder are equal.
        QCOMPARE(QDir(source.directory), QDir(bench.directory.path()));
        QCOMPARE(source.letters.size(), grid::kCellCount);
        // Nothing typed, and no "$" of a black cell counted as a letter.
        for (const QString& letter : source.letters)
            QVERIFY(letter.isEmpty());
    }

    void fileIsProposedBesideTheGridAndFailuresAreSaid_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<grid::FileError>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("PDF written") << Format::Pdf << grid::FileError::None << QString();
        QTest::newRow("PDF, disk full") << Format::Pdf << grid::FileError::DiskFull << texts::exportDiskFull();
        QTest::newRow("ipuz written") << Format::Ipuz << grid::FileError::None << QString();
        QTest::newRow("ipuz, denied") << Format::Ipuz << grid::FileError::PermissionDenied << texts::exportDenied();
        // The reason shown follows from the error alone: no folder of that name is made here.
        QTest::newRow("ipuz, a folder of that name") << Format::Ipuz << grid::FileError::AccessError
                                                     << texts::exportFolderNamed();
    }

    void fileIsProposedBesideTheGridAndFailuresAreSaid()
    {
        QFETCH(Format, format);
        QFETCH(grid::FileError, error);
        QFETCH(QString, reason);
        Bench bench;
        bench.error = error;
        // No letters, but the solution. The ipuz command asks no page question and leaves this
        // answer unused.
        bench.user.pageAnswer = commands::PageChoice{false, true};
        const QString suffix = format == Format::Pdf ? QStringLiteral("pdf") : QStringLiteral("ipuz");
        // Differs from the proposed name on purpose: the writer must get the path the user chose,
        // not the proposal.
        const QString path = bench.directory.filePath(QStringLiteral("choisi.") + suffix);
        bench.user.pathAnswer = path;

        if (format == Format::Pdf)
            commands::exportPdf(bench.user, bench.source(), bench.writer());
        else
            commands::exportIpuz(bench.user, bench.source(), bench.writer());

        QCOMPARE(bench.user.folderAsked, bench.directory.path());
        // The grid's own extension is replaced, not added to: progress_grid.grd is proposed as
        // progress_grid.pdf or progress_grid.ipuz.
        QCOMPARE(bench.user.saveAsked.proposedName, QStringLiteral("progress_grid.") + suffix);
        QCOMPARE(bench.user.saveAsked.suffix, suffix);
        QCOMPARE(bench.writes, 1);
        QCOMPARE(bench.writtenPath, path);
        if (format == Format::Pdf)
            QVERIFY(bench.writtenChoice.withSolution);
        QCOMPARE(bench.user.busy, 0);
        // The zero above would also hold if the busy state were never entered; a peak of 1 proves
        // that it was, and without nesting.
        QCOMPARE(bench.user.maxBusy, 1);
        const QString title = format == Format::Pdf ? texts::exportPdfTitle() : texts::exportIpuzTitle();
        // The page question and the save dialog each record just their title, so the PDF shows it
        // twice and the ipuz once.
        QStringList shown = format == Format::Pdf ? QStringList{title, title} : QStringList{title};
        // A failure adds one box after the dialogs, with the path in the platform's separators,
        // the reason and the error's number. A success adds nothing.
        if (error != grid::FileError::None)
            shown << texts::applicationTitle() + u'|'
                         + texts::exportFailed(QDir::toNativeSeparators(path), reason, grid::errorNumber(error));
        QCOMPARE(bench.user.shown, shown);
    }

    void lettersAreOfferedOnlyOnceTyped_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("nothing typed") << false;
        QTest::newRow("a letter typed") << true;
    }

    void lettersAreOfferedOnlyOnceTyped()
    {
        QFETCH(bool, typed);
        Bench bench;
        commands::ExportSource source = bench.source();
        int white = 0;
        // Finds the first white cell, because a letter placed in a black one would not stand for
        // typing.
        while (source.puzzle.isBlack(white))
            ++white;
        if (typed)
            source.letters[white] = QStringLiteral("A");
        // A user who would tick the letters even where they are not offered.
        bench.user.pageAnswer = commands::PageChoice{true, false};
        bench.user.pathAnswer = bench.directory.filePath(QStringLiteral("g.pdf"));
        commands::exportPdf(bench.user, source, bench.writer());
        // The offer follows the letters in the source, and a tick that was not offered must not
        // reach the writer.
        QCOMPARE(bench.user.lettersOffered, typed);
        QCOMPARE(bench.writtenChoice.withLetters, typed);
    }

    void cancellingWritesNothing_data()
    {
        QTest::addColumn<bool>("pageAnswered");
        QTest::newRow("page question cancelled") << false;
        QTest::newRow("file name cancelled") << true;
    }

    void cancellingWritesNothing()
    {
        QFETCH(bool, pageAnswered);
        Bench bench;
        // Without this answer the page question itself is cancelled. With it the command goes on
        // to the save dialog, where the empty path cancels.
        if (pageAnswered)
            bench.user.pageAnswer = commands::PageChoice{};
        commands::exportPdf(bench.user, bench.source(), bench.writer());
        QCOMPARE(bench.writes, 0);
        // One title for the page question, and a second when the save dialog was reached.
        QCOMPARE(bench.user.shown.size(), pageAnswered ? 2 : 1);
        // The busy state must not begin before all the questions are answered.
        QCOMPARE(bench.user.maxBusy, 0);
    }

    void unwritableGridFolderProposesTheDocuments()
    {
        Bench bench;
        commands::ExportSource source = bench.source();
        // A folder that does not exist, so the command has to propose another. The path answer is
        // empty, so the dialog is recorded and then cancelled.
        source.directory = bench.directory.filePath(QStringLiteral("absent"));
        commands::exportIpuz(bench.user, source, bench.writer());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Some systems have no documents folder, in which case the home directory is expected.
        QCOMPARE(bench.user.folderAsked, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    }

    void printFailureIsSaid_data()
    {
        QTest::addColumn<bool>("printerChosen");
        QTest::addColumn<bool>("printed");
        // Both are false here, yet no failure may be shown: declining a printer is a choice, not
        // an error.
        QTest::newRow("printer dialog cancelled") << false << false;
        QTest::newRow("printed") << true << true;
        QTest::newRow("printing could not start") << true << false;
    }

    void printFailureIsSaid()
    {
        QFETCH(bool, printerChosen);
        QFETCH(bool, printed);
        Bench bench;
        bench.user.pageAnswer = commands::PageChoice{};
        int prints = 0;
        commands::Printing printing;
        // The callbacks hold references to this test's locals, which is sound because printGrid
        // runs before they go out of scope.
        printing.choosePrinter = [&](const commands::ExportSource&) { return printerChosen; };
        printing.print = [&](const commands::ExportSource&, const commands::PageChoice&) {
            ++prints;
            return printed;
        };
        commands::printGrid(bench.user, bench.source(), printing);
        // Printing must not start when no printer was chosen.
        QCOMPARE(prints, printerChosen ? 1 : 0);
        // The printer choice goes through its own callback and not through the user, so the page
        // question alone leaves a title.
        QStringList shown{texts::printTitle()};
        if (printerChosen && !printed)
            shown << texts::applicationTitle() + u'|' + texts::printFailed();
        QCOMPARE(bench.user.shown, shown);
        QCOMPARE(bench.user.busy, 0);
    }
};

QTEST_GUILESS_MAIN(TestExportCommand)
#include "test_export_command.moc"
