// Opening a grid from the file list, its failures, the answer spot, and leaving creation.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"

#include "commands/texts.h"
#include "window/directory_list.h"
#include "window/directory_listing.h"

#include <QFrame>
#include <QTemporaryDir>
#include <QLabel>
#include <QPlainTextEdit>

#include <cstdio>

using namespace testing;
using namespace Qt::StringLiterals;

namespace {

// Compared character for character with the box's text, so the leading space and the closing
// punctuation belong to it.
const QString kLoadError = QStringLiteral(" Erreur d'affichage, vérifier votre grille.(Grille(n).grd).! ,.");

// The entry of `list` shown in its one-line box, or -1 when it is empty.
int entryShown(QListWidget* list)
{
    // The point is in the viewport's own coordinates, just inside its top left corner, so the row
    // found there is the one scrolled into view, whatever row is current or selected. A point that
    // meets no entry gives an invalid index, whose row is -1 as well.
    return list->count() ? list->indexAt(QPoint(2, 2)).row() : -1;
}

// The grid as opened for solving: black cells black with their "$", every other cell empty
// and white, and the first white cell green with the focus, its definitions in view.
void verifyOpenedForSolving(MainWindow& window, const QStringList& answers)
{
    // Stays -1 until a white cell is met, so that only the first one is kept.
    int firstWhite = -1;
    for (int i = 0; i < grid::kCellCount; ++i) {
        // The list may be shorter than the grid: with no answers at all, as for a deleted file, no
        // cell counts as black and cell 0 is the first white one.
        const bool black = i < answers.size() && answers.at(i) == grid::blackMarker();
        GridCell* cell = cosCell(window, i);
        QCOMPARE(cell->text(), black ? grid::blackMarker() : QString());
        QCOMPARE(cell->background() == grid::Background::Black, black);
        if (!black && firstWhite < 0)
            firstWhite = i;
    }
    // The comparison is with a list of one, so a second cell left green fails it as much as a
    // wrong one.
    QCOMPARE(greenCells(window), QList<int>{firstWhite});
    // The keyboard focus belongs to the active window, and a message box closed just before may
    // have taken the activation. The focus can also come with a later event, so the next check
    // retries.
    reactivate(window);
    QTRY_COMPARE(focusedCell(window), firstWhite);
    // A grid whose load failed may leave either list empty; there is then no line to compare.
    // Otherwise the line in view is the cell's row here and its column below: cell 1 is row 0,
    // column 1.
    if (testing::ui(window).List1->count())
        QCOMPARE(entryShown(testing::ui(window).List1), grid::rowOf(firstWhite));
    if (testing::ui(window).List2->count())
        QCOMPARE(entryShown(testing::ui(window).List2), grid::columnOf(firstWhite));
}

// Whether what the user sees in the middle of the grid area belongs to the solving grid.
bool solvingGridOnTop(MainWindow& window)
{
    QWidget* stage = window.centralWidget();
    // childAt gives the deepest visible widget at the point, which is often a cell inside Cadre2
    // and not Cadre2 itself; hence the ancestor test below. It gives null where the stage has no
    // child, and that counts as not on top.
    QWidget* shown = stage->childAt(testing::ui(window).Cadre2->geometry().center());
    return shown && (shown == testing::ui(window).Cadre2 || testing::ui(window).Cadre2->isAncestorOf(shown));
}

QStringList items(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

void clickFile(MainWindow& window, const QString& name)
{
    // The click lands where the entry is drawn, and nothing scrolls the list first, so the name
    // must be in the visible part. A name that is not listed fails the test and sends no click.
    const QList<QListWidgetItem*> found = testing::ui(window).File1->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(testing::ui(window).File1->viewport(), Qt::LeftButton, {},
                      testing::ui(window).File1->visualItemRect(found.first()).center());
}

}  // namespace

// Each test starts a Program of its own on copies of fixtures, except laterListingWins, which
// drives a DirectoryLister without a window. Qt Test finds the private slots by name: init and
// cleanup run around each data row, and a slot ending in _data supplies the rows of the slot it is
// named after.
class TestOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheChosenGrid_data();
    void opensTheChosenGrid();
    void incompleteGridIsReportedThenHidden_data();
    void incompleteGridIsReportedThenHidden();
    void vanishedDirectoryIsReported();
    void nameNotInUtf8IsListedAndExplained();
    void laterListingWins();
    void singleClickOnlySelects();
    void answerSpot_data();
    void answerSpot();
    void openingLeavesCreation();
    void resumeMakesTheFirstWhiteCellCurrent();

private:
    // Held from init to cleanup, so that each data row has a fresh guard and answers only for its
    // own boxes.
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

void TestOpen::init()
{
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

void TestOpen::cleanup()
{
    // A box that the guard lists as unanswered fails the row even if all its own checks passed;
    // the joined texts tell which boxes they were.
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(u'\n')));
    m_guard.reset();
}

void TestOpen::opensTheChosenGrid_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("byEnter");  // Down arrows to the file, then Enter; else a double-click

    QTest::newRow("double-click") << "Grille2.grd" << "window_black_last.grd" << false;
    QTest::newRow("Enter") << "Grille2.grd" << "window_black_last.grd" << true;
    // The first file needs no Down at all: Enter alone must open the entry that is current after
    // start-up.
    QTest::newRow("Enter on the first file") << "Grille1.grd" << "window_grid.grd" << true;
    QTest::newRow("black first cell") << "Grille3.grd" << "window_black_first.grd" << false;
}

void TestOpen::opensTheChosenGrid()
{
    QFETCH(QString, file);
    QFETCH(QString, fixture);
    QFETCH(bool, byEnter);
    // Three files, so that opening the wrong entry shows: each comes from another fixture, and the
    // checks below compare with the fixture of the file asked for.
    Program program({QStringLiteral("window_grid.grd=Grille1.grd"), QStringLiteral("window_black_last.grd=Grille2.grd"),
                     QStringLiteral("window_black_first.grd=Grille3.grd")});
    MainWindow& window = program.start();
    const GridFixture expected = readFixture(fixture);

    if (byEnter) {
        // The row is the number of Down presses: Grille2.grd on row 1 takes one. This counts from
        // row 0, and nothing is clicked first, so the file list must already have the keyboard
        // with its first entry current.
        const int row = testing::ui(window).File1->row(testing::ui(window).File1->findItems(file, Qt::MatchExactly).value(0));
        for (int i = 0; i < row; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
    } else {
        openGrid(window, file);
    }

    QCOMPARE(testing::ui(window).Label1->text(), QDir(program.dir()).filePath(file));
    QCOMPARE(testing::ui(window).Label9->text(), file);
    QCOMPARE(window.centralWidget()->childAt(testing::ui(window).Label9->mapTo(window.centralWidget(), QPoint(2, 2))),
             testing::ui(window).Label9);  // the name hides the full path
    QCOMPARE(testing::ui(window).Label8->text(), expected.level);
    QCOMPARE(items(testing::ui(window).List1), expected.across);
    // Fourteen rows and the separator line after them; the columns have no such line, hence 14
    // below.
    QCOMPARE(testing::ui(window).List1->count(), 15);
    QCOMPARE(items(testing::ui(window).List2), expected.down);
    QCOMPARE(testing::ui(window).List2->count(), 14);
    // The current cell's definition is scrolled into view without being highlighted.
    QVERIFY(testing::ui(window).List1->selectedItems().isEmpty());
    QVERIFY(testing::ui(window).List2->selectedItems().isEmpty());
    verifyOpenedForSolving(window, expected.answers);
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    QVERIFY(solvingGridOnTop(window));
    QVERIFY(testing::ui(window).Label4->isVisible());
    for (QLabel* rowNumber : testing::ui(window).Label)
        QVERIFY(rowNumber->isVisible());
    // Null means that each override cursor set while opening, such as a wait cursor, has been
    // restored.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestOpen::incompleteGridIsReportedThenHidden_data()
{
    QTest::addColumn<QString>("fixture");  // empty: the file is deleted after start-up
    QTest::addColumn<int>("acrossCount");

    QTest::newRow("only the 196 cells") << "window_196_fields.grd" << 0;
    // The grid's 14 × 14 cells take the first 196 fields, so a file of 200 leaves 200 - 196 = 4
    // for the definitions across, and none for those down or for the level.
    QTest::newRow("four definitions") << "window_200_fields.grd" << 4;
    QTest::newRow("deleted after start-up") << QString() << 0;
}

void TestOpen::incompleteGridIsReportedThenHidden()
{
    QFETCH(QString, fixture);
    QFETCH(int, acrossCount);
    const QString file = QStringLiteral("Grille7.grd");
    // The deleted file's row starts from a complete grid, so that its absence is the only thing
    // wrong with it.
    Program program({(fixture.isEmpty() ? QStringLiteral("window_grid.grd") : fixture) + u'=' + file});
    MainWindow& window = program.start();
    // Removed only after start-up: the list has already read the directory and still offers the
    // name to double-click.
    if (fixture.isEmpty())
        QVERIFY(QFile::remove(program.path(file)));

    // Made before the grid is opened, because a modal box runs its own event loop: openGrid would
    // not return until somebody had answered it.
    ModalAnswerer answerer({okay()});
    openGrid(window, file);
    QVERIFY(answerer.wait());

    QCOMPARE(answerer.at(0).text, kLoadError);
    QCOMPARE(answerer.at(0).title, QStringLiteral("ErreurCd5"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    // The name is shown although the load failed, unlike the case of a vanished directory, where
    // it stays empty.
    QCOMPARE(testing::ui(window).Label9->text(), file);
    // The definitions read before the fields ran out stay in the list; what comes after them in
    // the file stays empty.
    QCOMPARE(testing::ui(window).List1->count(), acrossCount);
    QCOMPARE(testing::ui(window).List2->count(), 0);
    QCOMPARE(testing::ui(window).Label8->text(), QString());
    // Opening goes on after the failed load: the answers read are hidden again.
    verifyOpenedForSolving(window, fixture.isEmpty() ? QStringList() : readFixture(fixture).answers);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestOpen::vanishedDirectoryIsReported()
{
    Program program({QStringLiteral("window_grid.grd")});
    QVERIFY(QDir(program.dir()).mkdir(QStringLiteral("Grilles")));
    QVERIFY(QFile::copy(dataPath(QStringLiteral("window_black_last.grd")),
                        program.path(QStringLiteral("Grilles/Grille5.grd"))));
    MainWindow& window = program.start();

    openDirectory(window, QStringLiteral("Grilles"));
    QCOMPARE(items(testing::ui(window).File1), QStringList{QStringLiteral("Grille5.grd")});
    // Going into a directory in the list must not change the process's working directory. Both
    // sides are made canonical because a temporary directory may be reached through a symbolic
    // link.
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(program.dir()).canonicalFilePath());

    // The whole directory goes, not just the file: this has a box of its own, ErreurFile, where a
    // missing file alone gives ErreurCd5.
    QVERIFY(QDir(program.path(QStringLiteral("Grilles"))).removeRecursively());
    ModalAnswerer answerer({okay()});
    openGrid(window, QStringLiteral("Grille5.grd"));
    QVERIFY(answerer.wait());

    QCOMPARE(answerer.at(0).text,
             QStringLiteral("Erreur,Vérifiez si vos fichiers 'Grille().grd' n'ont pas été modifiés ou déplacés. "));
    QCOMPARE(answerer.at(0).title, QStringLiteral("ErreurFile"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    // The pointer as it was while the box was up; the next line checks it after the box has
    // closed.
    QVERIFY(answerer.at(0).arrowCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Opening stops before anything of the grid is shown, so neither a name nor an empty grid is
    // left behind.
    QCOMPARE(testing::ui(window).Label9->text(), QString());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
}

// Qt leaves out a name that is not UTF-8: the list shows it as its bytes read in Windows-1252,
// and opening it says why it cannot be opened, with no grid shown.
void TestOpen::nameNotInUtf8IsListedAndExplained()
{
    Program program({QStringLiteral("window_grid.grd=Grille1.grd")});
    // Each \xe9 escape ends where a character that is not a hexadecimal digit follows, here "t"
    // and ".", so each stands for a single byte. That byte alone is not valid UTF-8.
    const QByteArray latin1Name = QFile::encodeName(program.dir()) + "/latin1_\xe9t\xe9.grd";
    QFile source(dataPath(QStringLiteral("window_grid.grd")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // The C library takes the name as raw bytes. QFile would encode it from a QString, which
    // cannot be relied on to give these bytes.
    FILE* file = std::fopen(latin1Name.constData(), "wb");
    QVERIFY(file);
    QCOMPARE(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file), std::size_t(bytes.size()));
    // Closed before the program starts, so that the file is complete on disk when the directory is
    // listed.
    std::fclose(file);
    MainWindow& window = program.start();

    QCOMPARE(items(testing::ui(window).File1), (QStringList{QStringLiteral("Grille1.grd"), u"latin1_été.grd"_s}));
    ModalAnswerer answerer({okay()});
    openGrid(window, u"latin1_été.grd"_s);
    QVERIFY(answerer.wait());
    QCOMPARE(answerer.at(0).text, texts::fileNameNotUtf8());
    QCOMPARE(answerer.at(0).title, QStringLiteral("ErreurFile"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    QVERIFY(!testing::ui(window).Cadre2->isVisible());

    // The grids beside it still open.
    openGrid(window, QStringLiteral("Grille1.grd"));
    QCOMPARE(testing::ui(window).Label9->text(), QStringLiteral("Grille1.grd"));
}

// A directory read in the background is shown only if no other was asked for since: a slow
// listing must not come over the one the user went to next.
void TestOpen::laterListingWins()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // Enough files to make the first listing slow, so that it is likely still running when the
    // second is asked for.
    for (int i = 0; i < 2000; ++i)
        QVERIFY(QFile::copy(dataPath(QStringLiteral("window_grid.grd")), first.filePath(QStringLiteral("g%1.grd").arg(i))));
    QVERIFY(QDir(second.path()).mkdir(QStringLiteral("Sous")));
    QVERIFY(QFile::copy(dataPath(QStringLiteral("window_grid.grd")), second.filePath(QStringLiteral("B.grd"))));
    QVERIFY(QFile::copy(dataPath(QStringLiteral("window_grid.grd")), second.filePath(QStringLiteral("a.grd"))));

    DirectoryLister lister;
    QList<DirectoryListing> delivered;
    connect(&lister, &DirectoryLister::listed, this, [&delivered](const DirectoryListing& l) { delivered.append(l); });
    // A listing comes in one of two ways, returned by list() or later through the listed signal.
    // Which one depends on the speed of the machine, so the checks below accept both.
    const std::optional<DirectoryListing> atOnce = lister.list(first.path(), 0);
    // Asked for without returning to the event loop, so a first listing still under way is
    // overtaken here.
    std::optional<DirectoryListing> last = lister.list(second.path(), 0);
    QTRY_VERIFY(!lister.isListing());
    QTest::qWait(50);  // anything still queued comes now

    // Whatever came through the signal must be the second directory; the first may be seen only as
    // a direct return.
    for (const DirectoryListing& l : delivered)
        QCOMPARE(l.path, second.path());
    // A first listing returned at once was not overtaken, and it must then be whole.
    if (atOnce)
        QCOMPARE(atOnce->grids.size(), 2000);
    // The second listing must arrive exactly once: by one signal if list() returned nothing, and
    // with no signal if it was returned directly.
    if (!last) {
        QCOMPARE(delivered.size(), 1);
        last = delivered.first();
    } else {
        QVERIFY(delivered.isEmpty());
    }
    QCOMPARE(last->directories, QStringList{QStringLiteral("Sous")});
    // The order ignores case: by character codes "B" (66) would come before "a" (97).
    QCOMPARE(last->grids, (QStringList{QStringLiteral("a.grd"), QStringLiteral("B.grd")}));
}

void TestOpen::singleClickOnlySelects()
{
    Program program({QStringLiteral("window_grid.grd=Grille1.grd"), QStringLiteral("window_black_last.grd=Grille2.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille1.grd"));
    clickCell(window, 20);
    // A letter typed by the user gives the test something to lose: opening any grid would empty
    // the cell.
    typeText(QStringLiteral("k"));
    const QStringList shown = cosTexts(window);

    clickFile(window, QStringLiteral("Grille2.grd"));

    QCOMPARE(testing::ui(window).File1->currentItem()->text(), QStringLiteral("Grille2.grd"));
    QCOMPARE(testing::ui(window).Label1->text(), program.path(QStringLiteral("Grille1.grd")));
    QCOMPARE(testing::ui(window).Label9->text(), QStringLiteral("Grille1.grd"));
    QCOMPARE(cosTexts(window), shown);
    QCOMPARE(items(testing::ui(window).List1), readFixture(QStringLiteral("window_grid.grd")).across);
}

void TestOpen::answerSpot_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("dollarTypedIn194");
    QTest::addColumn<bool>("reveals");

    QTest::newRow("no $ in 194 or 195") << "window_grid.grd" << false << false;
    // The spot must not be unlocked from the keyboard: a "$" typed in a white cell of the solving
    // grid neither blackens it nor brings out the answers.
    QTest::newRow("$ cannot be typed in 194") << "window_grid.grd" << true << false;
    // Cells 194 and 195 are the last two of the 196, in row 13, columns 12 and 13 counted from 0.
    // A black 195 is enough by itself.
    QTest::newRow("black 195") << "window_black_last.grd" << false << true;
    QTest::newRow("black 194 and 195") << "window_black_first.grd" << false << true;
}

void TestOpen::answerSpot()
{
    QFETCH(QString, fixture);
    QFETCH(bool, dollarTypedIn194);
    QFETCH(bool, reveals);
    Program program({fixture + QStringLiteral("=Grille1.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille1.grd"));
    const GridFixture expected = readFixture(fixture);
    clickCell(window, 20);
    // One letter of the user's own tells the two outcomes apart: it stays if the spot does
    // nothing, and gives way to the answers if it reveals them.
    typeText(QStringLiteral("k"));
    if (dollarTypedIn194) {
        clickCell(window, 194);
        typeText(QStringLiteral("$"));
    }
    // Taken after all the typing, so that "unchanged" below covers whatever the attempt in cell
    // 194 left.
    const QStringList typed = cosTexts(window);

    QTest::mouseDClick(testing::ui(window).Cache, Qt::LeftButton);

    QCOMPARE(cosTexts(window), reveals ? expected.answers : typed);
    QCOMPARE(items(testing::ui(window).List1), expected.across);
    QCOMPARE(items(testing::ui(window).List2), expected.down);
    // Black cells follow the file in every row of the data, whether or not the answers were
    // revealed or a "$" was tried.
    for (int i = 0; i < grid::kCellCount; ++i)
        QCOMPARE(cosCell(window, i)->isBlack(), expected.answers.at(i) == grid::blackMarker());
}

void TestOpen::openingLeavesCreation()
{
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();
    // Two boxes follow one another, answered in this order: the name is typed in the first, the
    // second is acknowledged.
    ModalAnswerer answerer({typeInput(QStringLiteral("Nouvelle.grd")), okay()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(answerer.wait());
    reactivate(window);
    QVERIFY(testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Text1->isVisible());
    QTest::mouseClick(testing::casCell(window, 30), Qt::LeftButton);
    // In the creation grid a "$" is accepted as a black cell, unlike in the solving grid.
    typeText(QStringLiteral("$"));
    QCOMPARE(testing::casCell(window, 30)->text(), grid::blackMarker());
    QTest::mouseClick(testing::ui(window).Text1->viewport(), Qt::LeftButton);
    typeText(QStringLiteral("Mots"));
    // The whole text is kept for the comparison at the end, since the editor may hold more than
    // the word just typed.
    const QString definitions = testing::ui(window).Text1->toPlainText();
    QVERIFY(definitions.contains(QStringLiteral("Mots")));

    openGrid(window, QStringLiteral("window_grid.grd"));

    QVERIFY(!testing::ui(window).cadre1->isVisible());
    QVERIFY(!testing::ui(window).Text1->isVisible());
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    QVERIFY(solvingGridOnTop(window));
    QVERIFY(testing::ui(window).Command1->isEnabled());
    QVERIFY(testing::ui(window).Command3->isEnabled());
    // The creation cells are all emptied and whitened, cell 30 with its "$" included, while the
    // definitions and the new file's path are kept.
    for (int i = 0; i < grid::kCellCount; ++i) {
        QCOMPARE(testing::casCell(window, i)->text(), QString());
        QCOMPARE(testing::casCell(window, i)->background(), grid::Background::White);
    }
    // What the author had typed waits for the next "Créer".
    QCOMPARE(testing::ui(window).Text1->toPlainText(), definitions);
    QCOMPARE(testing::ui(window).Label11->text(), program.path(QStringLiteral("Nouvelle.grd")));
}

// Taking up a grid that starts with a black cell: its first white cell is current, and the
// file list points at the grid taken up, not at the grid shown before.
void TestOpen::resumeMakesTheFirstWhiteCellCurrent()
{
    Program program({QStringLiteral("window_grid.grd=Grille1.grd"), QStringLiteral("window_black_first.grd=Grille3.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille3.grd"));
    // Cell 0 is black, so typing starts at cell 1 and the letters fall in cells 1, 2 and 3.
    typeText(QStringLiteral("abc"));
    ModalAnswerer question({answerYes()});
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QVERIFY(question.wait());
    reactivate(window);
    // Another grid comes in between, so that the file list has to move back when the saved one is
    // taken up.
    openGrid(window, QStringLiteral("Grille1.grd"));
    QCOMPARE(testing::ui(window).File1->currentItem()->text(), QStringLiteral("Grille1.grd"));

    QTest::mouseClick(testing::ui(window).Command3, Qt::LeftButton);

    QCOMPARE(testing::ui(window).Label9->text(), QStringLiteral("Grille3.grd"));
    QCOMPARE(cosCell(window, 1)->text(), QStringLiteral("A"));
    QCOMPARE(cosCell(window, 3)->text(), QStringLiteral("C"));
    // Not the cell where typing stopped: resuming starts again from the first white cell, with its
    // column, 1 % 14 = 1, in view.
    QCOMPARE(greenCells(window), QList<int>{1});
    QTRY_COMPARE(focusedCell(window), 1);
    QCOMPARE(entryShown(testing::ui(window).List2), 1);
    QCOMPARE(testing::ui(window).File1->currentItem()->text(), QStringLiteral("Grille3.grd"));
    QVERIFY(testing::ui(window).File1->currentItem()->isSelected());
}

// Supplies main() with a QApplication. The .moc file is included below because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestOpen)
#include "test_open.moc"
