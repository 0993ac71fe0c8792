// Saving progress to "Memots" and resuming it, on the real window, as a user does it.
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "window/widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using testing::ModalAnswerer;
using testing::Program;

namespace {

// The grid's file name as stored in the progress file and shown by Label9 after a resume.
const QString kGrid = QStringLiteral("progress_grid.grd");
const QString kMemots = QStringLiteral("Memots");
// The progress file holds the full path of its grid, and the program directory changes from run to
// run. The fixture therefore carries this token, replaced before use.
const QByteArray kProgramToken = QByteArrayLiteral("@PROGRAM@");

// progress_grid.grd has its black cells in columns E and J of every row.
bool isBlackInGrid(int index)
{
    // columnOf() counts from 0, so column E is 4 and column J is 9. In a grid of 14 columns cells
    // 4, 9, 18 and 23 are the first four black ones.
    return grid::columnOf(index) == 4 || grid::columnOf(index) == 9;
}

// What typing "créez" from cell 0 leaves, as saved in progress_saved.
QString typedText(int index)
{
    // Five letters typed, but the last one sits in cell 5: cell 4 is black and is passed over. The
    // letters are stored as capitals, the accent kept.
    switch (index) {
    case 0: return QStringLiteral("C");
    case 1: return QStringLiteral("R");
    case 2: return QStringLiteral("É");
    case 3: return QStringLiteral("E");
    case 5: return QStringLiteral("Z");
    default: return isBlackInGrid(index) ? grid::blackMarker() : QString();
    }
}

// progress_saved names its grid under "@PROGRAM@", the program directory of the run.
QByteArray savedProgressIn(const Program& program)
{
    // encodeName() turns the path into the bytes that Qt uses for file names, so that the result
    // can be compared byte for byte with the saved file.
    return testing::readBytes(testing::dataPath(QStringLiteral("progress_saved")))
        .replace(kProgramToken, QFile::encodeName(program.dir()));
}

// The names are easily confused: Cmd3 saves, while Command3 in clickResume() resumes.
void clickSave(MainWindow& window)
{
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
}

void clickResume(MainWindow& window)
{
    QTest::mouseClick(testing::ui(window).Command3, Qt::LeftButton);
}

// The solving grid shows the saved letters, "$" in black cells, and its first white cell
// (cell 0) current.
void verifySavedCells(MainWindow& window)
{
    // A failing QVERIFY2 leaves this helper at the first wrong cell but not the calling test,
    // which goes on with the failure recorded. The message names the cell because the loop's line
    // number would not.
    for (int i = 0; i < grid::kCellCount; ++i) {
        GridCell* cell = testing::cosCell(window, i);
        QVERIFY2(cell->text() == typedText(i), qPrintable(QStringLiteral("cell %1: \"%2\"").arg(i).arg(cell->text())));
        QVERIFY2(cell->isBlack() == isBlackInGrid(i), qPrintable(QStringLiteral("cell %1 background").arg(i)));
        // Compares two conditions, so it demands green in cell 0 and at the same time its absence
        // in the other cells.
        QVERIFY2((cell->background() == grid::Background::Green) == (i == 0),
                 qPrintable(QStringLiteral("cell %1 green").arg(i)));
    }
}

}  // namespace

// A test puts files into the directory of a Program, starts the window, clicks as a user would and
// then looks at the widgets and at the bytes of "Memots". The object that answers a message box is
// made before the click that opens it. Resuming after a save is done in a second window, so that
// what it shows has to come from the files.
class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void savedGridComesBackInNewWindow();
    void answeringNoKeepsOldProgress();
    void saveWithoutGridAsksWhat();
    void resumeRightAfterStartup();
    void resumeFailure_data();
    void resumeFailure();
    void resumeWhenGridFileIsGone();
    void commaInPathAndCellReadBackWhole();
    void ctrlESavesFromFocusedCell();
    void failedSave_data();
    void failedSave();
};

void TestProgress::savedGridComesBackInNewWindow()
{
    Program program({kGrid});
    MainWindow& first = program.start();
    testing::openGrid(first, kGrid);
    testing::typeText(QStringLiteral("créez"));

    // Must exist before the click: a modal box keeps its own event loop running, and the click
    // would not return until something answers it.
    ModalAnswerer question({testing::answerYes()});
    clickSave(first);
    QVERIFY(question.wait());
    QCOMPARE(question.at(0).text, QStringLiteral(" Attention ,Cette fonction Enregistre la grille en cours et supprime "
                                                 "l'ancien enregistrement. Continuer ? ."));
    QCOMPARE(question.at(0).title, QStringLiteral("Enregistrement"));
    QCOMPARE(question.at(0).icon, QMessageBox::Question);
    // The whole file is compared, path and cells alike, not just the letters typed.
    QCOMPARE(testing::readBytes(program.path(kMemots)), savedProgressIn(program));

    // The directory outlives the window, so the second start finds "Memots" and the grid where the
    // first left them.
    program.stop();
    MainWindow& second = program.start();
    // Resume leaves the direction mode alone.
    QTest::mouseClick(testing::ui(second).Command6, Qt::LeftButton);
    // One click has moved the mode from horizontal to vertical. The caption is kept to be compared
    // again after the resume, which must not reset it.
    const QString vertical = testing::ui(second).Command6->text();
    QCOMPARE(vertical, QStringLiteral("Déplacement Vertical"));

    testing::UnexpectedModals none;
    clickResume(second);
    // Resuming a sound file neither asks nor reports: an empty list means that no box came up.
    QCOMPARE(none.seen(), QStringList());
    QVERIFY(testing::ui(second).Cadre2->isVisible());
    QCOMPARE(testing::ui(second).Label9->text(), kGrid);
    QCOMPARE(testing::ui(second).Label1->text(), program.path(kGrid));
    verifySavedCells(second);
    // One more than the 14 rows of the grid: item 14 is a line of 73 dots. List2 has one item for
    // each of the 14 columns.
    QCOMPARE(testing::ui(second).List1->count(), 15);
    QCOMPARE(testing::ui(second).List1->item(0)->text(), QStringLiteral("H1... Prénom... Mois"));
    QCOMPARE(testing::ui(second).List1->item(14)->text(), QString(73, QLatin1Char('.')));
    QCOMPARE(testing::ui(second).List2->count(), 14);
    QCOMPARE(testing::ui(second).List2->item(4)->text(), QStringLiteral("E... Île"));
    QCOMPARE(testing::ui(second).Label8->text(), QStringLiteral("Niveau : 4 / 10 {Hélène}"));
    QCOMPARE(testing::ui(second).Command6->text(), vertical);
}

void TestProgress::answeringNoKeepsOldProgress()
{
    Program program({kGrid});
    const QByteArray old = savedProgressIn(program);
    QVERIFY(testing::writeBytes(program.path(kMemots), old));
    MainWindow& window = program.start();
    testing::openGrid(window, kGrid);
    // Letters other than those in the old file, so that saving despite the "no" would change its
    // bytes.
    testing::typeText(QStringLiteral("xyz"));

    ModalAnswerer question({testing::answerNo()});
    clickSave(window);
    QVERIFY(question.wait());
    QCOMPARE(testing::readBytes(program.path(kMemots)), old);
}

void TestProgress::saveWithoutGridAsksWhat()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    ModalAnswerer box({testing::okay()});
    clickSave(window);
    QVERIFY(box.wait());
    QCOMPARE(box.at(0).text, QStringLiteral(" Enregistrer Quoi ? "));
    QCOMPARE(box.at(0).title, QStringLiteral("Enregistrer"));
    QCOMPARE(box.at(0).icon, QMessageBox::Critical);
    // Without a grid the click must end at the message and not leave an empty progress file
    // behind.
    QVERIFY(!QFileInfo::exists(program.path(kMemots)));
}

void TestProgress::resumeRightAfterStartup()
{
    // Another grid comes first in the list, so that start-up's selection names a different file.
    Program program({kGrid, kGrid + QStringLiteral("=Autre.grd")});
    QVERIFY(testing::writeBytes(program.path(kMemots), savedProgressIn(program)));
    MainWindow& window = program.start();
    // No grid has been opened yet, so the name shown after the click comes from the resume.
    QCOMPARE(testing::ui(window).Label9->text(), QString());

    testing::UnexpectedModals none;
    // A second way to resume, beside the button that clickResume() uses, and it has to lead to the
    // same state.
    QTest::mouseClick(testing::ui(window).Picture1, Qt::LeftButton);
    QCOMPARE(none.seen(), QStringList());
    QCOMPARE(testing::ui(window).Label9->text(), kGrid);
    QCOMPARE(testing::ui(window).Label1->text(), program.path(kGrid));
    verifySavedCells(window);
}

void TestProgress::resumeFailure_data()
{
    QTest::addColumn<QByteArray>("memots");  // "-" for no file
    QTest::addColumn<int>("number");

    // "-" and "short" are signals for the test body, not file contents. The empty array is real
    // content and makes a file of 0 bytes, which counts as too short (62) and not as absent (53).
    QTest::newRow("no progress file") << QByteArray("-") << 53;
    QTest::newRow("empty file") << QByteArray() << 62;
    // The last line of progress_saved is the empty cell 195: without it, 197 fields.
    QTest::newRow("197 fields") << QByteArray("short") << 62;
}

void TestProgress::resumeFailure()
{
    QFETCH(QByteArray, memots);
    QFETCH(int, number);
    Program program({kGrid});
    if (memots == "short") {
        QByteArray bytes = savedProgressIn(program);
        // Guards the cut below: it is right only while the fixture ends with the line end of cell
        // 194 followed by the empty line of cell 195.
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        // Takes away the last "\r\n" and with it the field of cell 195. That leaves the path, the
        // name and 195 cells, 197 fields in all.
        bytes.chop(2);
        QVERIFY(testing::writeBytes(program.path(kMemots), bytes));
    } else if (memots != "-") {
        QVERIFY(testing::writeBytes(program.path(kMemots), memots));
    }
    MainWindow& window = program.start();
    testing::openGrid(window, kGrid);
    // Opening a grid first makes the later check mean something: the panel must be visible now for
    // the failure to hide it.
    QVERIFY(testing::ui(window).Cadre2->isVisible());

    ModalAnswerer box({testing::okay()});
    clickResume(window);
    QVERIFY(box.wait());
    QCOMPARE(box.at(0).text, QStringLiteral(" Erreur  ,Il n'y a pas de grille enregistrée, ou elle a été déplacée."));
    // The error number is appended to the title without a blank, as in "Grille en cours53".
    QCOMPARE(box.at(0).title, QStringLiteral("Grille en cours%1").arg(number));
    QCOMPARE(box.at(0).icon, QMessageBox::Critical);
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
    QVERIFY(!testing::ui(window).Label.at(0)->isVisible());
    QVERIFY(!testing::ui(window).Label4->isVisible());
}

void TestProgress::resumeWhenGridFileIsGone()
{
    Program program;  // the progress names progress_grid.grd, which is not there
    QVERIFY(testing::writeBytes(program.path(kMemots), savedProgressIn(program)));
    QVERIFY(testing::writeBytes(program.path(QStringLiteral("Autre.grd")), QByteArray("A\r\n")));
    MainWindow& window = program.start();

    ModalAnswerer box({testing::okay()});
    clickResume(window);
    QVERIFY(box.wait());
    QCOMPARE(box.at(0).title, QStringLiteral("ErreurCd5"));
    QCOMPARE(box.at(0).icon, QMessageBox::Critical);
    // Unlike an unreadable progress file, a missing grid file does not hide the panel: the letters
    // are there, and just what the grid file would supply is lacking.
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    // The "$" of the progress file alone make the black cells.
    verifySavedCells(window);
    // Definitions and level come from the grid file, not from "Memots", so they stay empty here.
    QCOMPARE(testing::ui(window).List1->count(), 0);
    QCOMPARE(testing::ui(window).List2->count(), 0);
    QCOMPARE(testing::ui(window).Label8->text(), QString());
}

void TestProgress::commaInPathAndCellReadBackWhole()
{
    // The comma is in a directory name, so it reaches the progress file as part of the grid's full
    // path, while the grid's own name has none.
    const QString folder = QStringLiteral("Grilles, anciennes");
    Program program;
    QVERIFY(QDir(program.dir()).mkdir(folder));
    QVERIFY(QFile::copy(testing::dataPath(kGrid), program.path(folder + QLatin1Char('/') + kGrid)));
    QVERIFY(testing::writeBytes(program.path(QStringLiteral("Autre.grd")), QByteArray("A\r\n")));
    MainWindow& first = program.start();
    testing::openDirectory(first, folder);
    testing::openGrid(first, kGrid);
    // Typing puts letters only: the comma goes in as a command would put it.
    testing::typeText(QStringLiteral("ab"));
    // Replaces the "A" just typed into cell 0. The "B" in cell 1 stays and shows after the resume
    // whether the cells have kept their places.
    testing::cosCell(first, 0)->setText(QStringLiteral(","));

    ModalAnswerer question({testing::answerYes()});
    clickSave(first);
    QVERIFY(question.wait());

    program.stop();
    MainWindow& second = program.start();
    testing::UnexpectedModals none;
    clickResume(second);
    QCOMPARE(none.seen(), QStringList());
    QCOMPARE(testing::ui(second).Label1->text(), program.path(folder + QLatin1Char('/') + kGrid));
    QCOMPARE(testing::ui(second).Label9->text(), kGrid);
    QCOMPARE(testing::cosCell(second, 0)->text(), QStringLiteral(","));
    // Had the comma split its field, this letter and the cells after it would have moved by one.
    QCOMPARE(testing::cosCell(second, 1)->text(), QStringLiteral("B"));
    QCOMPARE(testing::cosCell(second, 2)->text(), QString());
    QCOMPARE(testing::cosCell(second, 4)->text(), grid::blackMarker());
    QCOMPARE(testing::cosCell(second, 195)->text(), QString());
    // The level is read from the grid file, so it proves that the path with the comma led back to
    // that file.
    QCOMPARE(testing::ui(second).Label8->text(), QStringLiteral("Niveau : 4 / 10 {Hélène}"));
}

void TestProgress::ctrlESavesFromFocusedCell()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    testing::openGrid(window, kGrid);
    testing::typeText(QStringLiteral("a"));
    auto* cell = qobject_cast<GridCell*>(QApplication::focusWidget());
    QVERIFY(cell);
    // Typing "a" filled cell 0 and moved the focus on, so the shortcut is sent from cell 1, which
    // is still empty.
    QCOMPARE(cell->index(), 1);

    ModalAnswerer question({testing::answerYes()});
    // The key goes to the cell and not to the window, because it is the cell that has the focus
    // while a user is solving.
    QTest::keyClick(cell, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(question.wait());
    QCOMPARE(question.at(0).title, QStringLiteral("Enregistrement"));
    QCOMPARE(cell->text(), QString());  // the shortcut typed nothing
    const QList<QByteArray> lines = testing::readBytes(program.path(kMemots)).split('\n');
    // The file has 2 + 196 = 198 lines, each with its line end, and splitting after the last one
    // adds an empty piece: 199.
    QCOMPARE(lines.size(), 199);
    QCOMPARE(lines.at(2), QByteArray("A\r"));
    QCOMPARE(lines.at(3), QByteArray("\r"));
}

void TestProgress::failedSave_data()
{
    QTest::addColumn<bool>("readOnlyDirectory");  // else a directory "Memots" stands in the way
    QTest::addColumn<bool>("oldProgress");
    QTest::addColumn<int>("number");

    // The number depends on the obstacle: 75 when a directory bears the file's name, 70 when the
    // directory refuses new files, whether or not there was an earlier save.
    QTest::newRow("Memots is a directory") << false << false << 75;
    QTest::newRow("read-only directory") << true << true << 70;
    QTest::newRow("read-only directory, first save") << true << false << 70;
}

void TestProgress::failedSave()
{
    QFETCH(bool, readOnlyDirectory);
    QFETCH(bool, oldProgress);
    QFETCH(int, number);
    // Root may write in spite of the directory's permissions, so the save would succeed and the
    // case would not arise. The row is then run again in a process with fewer rights.
    if (readOnlyDirectory && testing::runningAsRoot()) {
        if (!testing::setprivAvailable())
            QSKIP("Running as root, which writes into read-only directories, and setpriv is missing to run as another user");
        // Passes the function and the current row's tag, so that the other process runs this one
        // row and not the whole table.
        const testing::UnprivilegedRun run =
            testing::runUnprivileged(QStringLiteral("failedSave:") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(run.started && run.exitCode == 0, qPrintable(run.output));
        // The other process has done the work, and its exit code is the result of this row.
        return;
    }

    Program program({kGrid});
    const QByteArray old = savedProgressIn(program);
    if (oldProgress)
        QVERIFY(testing::writeBytes(program.path(kMemots), old));
    // A directory named "Memots" keeps a file of that name from being put in its place.
    if (!readOnlyDirectory)
        QVERIFY(QDir(program.dir()).mkdir(kMemots));
    // Hidden entries are listed too, so that a temporary file with a dotted name would be noticed
    // in the comparison after the save.
    const QStringList filesBefore = QDir(program.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    MainWindow& window = program.start();
    testing::openGrid(window, kGrid);
    testing::typeText(QStringLiteral("xyz"));

    // Read before the change, so that the exact earlier rights can be put back.
    const QFileDevice::Permissions writable = QFile(program.dir()).permissions();
    // Reading and entering stay allowed and writing is withdrawn for owner, group and others:
    // files can still be read, but none can be created or renamed.
    if (readOnlyDirectory)
        QVERIFY(QFile(program.dir()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // Two boxes in a row: the question whether to replace the old save gets a yes, then the error
    // message is acknowledged.
    ModalAnswerer boxes({testing::answerYes(), testing::okay()});
    clickSave(window);
    // The result is kept and checked after the permissions are restored. A QVERIFY here would
    // leave the function on failure, with the directory still read-only.
    const bool answered = boxes.wait();
    QFile(program.dir()).setPermissions(writable);  // so that the directory can be removed
    QVERIFY(answered);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Cruciverbe"));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Critical);
    // A failed save must leave the earlier one byte for byte as it was.
    if (oldProgress)
        QCOMPARE(testing::readBytes(program.path(kMemots)), old);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(program.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), filesBefore);
    // Checked last, so that a different number does not keep the checks on the files from running.
    QCOMPARE(boxes.at(1).text, QStringLiteral("Erreur N°%1").arg(number));
}

// Real windows need a QApplication, which this macro creates; the variants used for the tests
// without widgets do not.
QTEST_MAIN(TestProgress)
#include "test_progress.moc"
