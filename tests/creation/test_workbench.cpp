// The author's workbench on the real window: undo and redo of each step of the creation grid,
// the clearings, the symmetry of black cells, banned words, the statistics of the draft and
// the draft offered back after the program was killed.
#include "support/creating.h"
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "authoring/word_list.h"
#include "authoring/word_list_file.h"
#include "commands/draft.h"
#include "window/author_desk.h"
#include "window/cell.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using testing::Program;

namespace {

const QString kGrid = QStringLiteral("progress_grid.grd");
// Set to "1" by draftAfterKill for the process it starts. writeDraftThenHang skips itself when the
// variable is absent or empty, so an ordinary run of the tests does not hang there.
const char* const kChildVariable = "CRUCIVERBE_DRAFT_CHILD";

using namespace testing::creating;

// Every creation cell black but `whites`, each typed as "$".
void blackenAllBut(MainWindow& window, const QList<int>& whites)
{
    // The click comes before the "$" because the typing must land in cell i. Clicking a cell that
    // is already black whitens it, and the "$" then blackens it again, so the result does not
    // depend on what the cell held.
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (!whites.contains(i)) {
            QTest::mouseClick(testing::casCell(window, i), Qt::LeftButton);
            QTest::keyClick(testing::casCell(window, i), '$');
        }
    }
}

// « Remplir », and the wait for its worker.
void fillAndWait(MainWindow& window)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Remplir")), Qt::LeftButton);
    // The timeout is in milliseconds: 20 seconds for the fill. The desk is looked up again at each
    // poll, and settle then lets the window show the result before a caller reads the cells.
    QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<AuthorDesk*>()->isFilling(), 20000);
    settle();
}

void click(MainWindow& window, int cell)
{
    QTest::mouseClick(testing::casCell(window, cell), Qt::LeftButton);
}

// Sends the key to whatever has the focus, so a caller who has just used a button or a list first
// clicks a cell if the key is meant for the grid. A failed QVERIFY leaves only this helper: the
// failure is recorded, but the calling test goes on.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    // The text is given as empty so that Ctrl+Z cannot also arrive as a typed "z".
    QTest::sendKeyEvent(QTest::Click, target, key, QString(), modifiers);
    settle();
}

// Serves the list of banned words, which is a QListWidget. The suggestions are a plain QListView
// and do not match this parameter.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The middle of the first row in the viewport's coordinates, so the clicks must go to
// list->viewport() and not to the list itself. With an empty model the rectangle is empty too, and
// the point means nothing.
QPoint firstItem(const QListView* list)
{
    return list->visualRect(list->model()->index(0, 0)).center();
}

// The texts of all cells in index order, row after row, with "$" for a black one. With 14 cells to
// a row, mid(28, 5) is A3 to E3. Comparing two such lists compares the whole grid.
QStringList shownCells(MainWindow& window)
{
    QStringList cells;
    for (int i = 0; i < grid::kCellCount; ++i)
        cells.append(testing::casCell(window, i)->text());
    return cells;
}

// "C A . . .": cells' texts, "." for an empty one.
QStringList cellTexts(const char* spaced)
{
    // Split at single spaces, so two spaces in a row would give an additional empty cell. The text
    // is read as Latin-1.
    QStringList texts = QString::fromLatin1(spaced).split(QLatin1Char(' '));
    for (QString& text : texts) {
        if (text == QStringLiteral("."))
            text.clear();
    }
    return texts;
}

void removeUserFiles()
{
    // Must come before any path is asked for: in test mode QStandardPaths answers with directories
    // of its own, and without it the removal below could reach the user's real files. A file that
    // is not there is no error, as the results of remove are ignored.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(commands::draftPath());
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("mots-refuses.txt")));
}

// The first row's cells A to E, the one white slot of most cases here.
const QList<int> kRow{0, 1, 2, 3, 4};

}  // namespace

// Each test starts its own Program and works it through clicks, keys and menu actions, then reads
// the cells and panels back. The tests share no fields. What can pass from one to another is on
// disk, which is why the user's files go before each one.
class TestWorkbench : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, not between two starts
    // inside one function. bannedWord and draftAfterKill rely on that: what the first run leaves
    // must still be there for the second.
    void init() { removeUserFiles(); }
    // Not reached by a process that is killed, so the draft of the child in draftAfterKill
    // outlives it.
    void cleanupTestCase() { removeUserFiles(); }
    void undoRedoEachStep_data();
    void undoRedoEachStep();
    void symmetry_data();
    void symmetry();
    void fillSelection_data();
    void fillSelection();
    void bannedWord();
    void statistics();
    void draftAfterKill();
    void writeDraftThenHang();
};

void TestWorkbench::undoRedoEachStep_data()
{
    QTest::addColumn<QString>("step");
    // The row's name is also the value of "step" and picks the branch in undoRedoEachStep. A name
    // without a branch there would change nothing and fail at the comparison of after with before.
    for (const char* step : {"letter", "black", "backspace", "white again", "suggestion", "fill", "clear letters",
                             "clear word", "create"})
        QTest::newRow(step) << QString::fromLatin1(step);
}

void TestWorkbench::undoRedoEachStep()
{
    QFETCH(QString, step);
    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, kRow);
    click(window, 0);
    testing::typeText(QStringLiteral("ca"));
    settle();
    // The state that one undo must bring back, black cells included. The step under test has to be
    // a single entry in the history: if it took two, the first Ctrl+Z would stop halfway and the
    // comparison with this list would fail.
    const QStringList before = shownCells(window);
    QCOMPARE(before.mid(0, 5), cellTexts("C A . . ."));

    if (step == QStringLiteral("letter")) {
        click(window, 3);
        testing::typeText(QStringLiteral("l"));
    } else if (step == QStringLiteral("black")) {
        click(window, 3);
        testing::typeText(QStringLiteral("$"));
    } else if (step == QStringLiteral("backspace")) {
        click(window, 1);
        // Where the click puts the text cursor depends on the cell's width: after the letter.
        testing::casCell(window, 1)->setCursorPosition(1);
        press(Qt::Key_Backspace);
    } else if (step == QStringLiteral("white again")) {
        // Cell 7 lies outside kRow, so it is black, and a click on a black cell empties it.
        click(window, 7);
    } else if (step == QStringLiteral("suggestion")) {
        click(window, 0);
        settle();
        auto* suggestions = named<QListView>(window, "Suggestions");
        // Without a row, firstItem would give a point on no item and the double click would choose
        // nothing.
        QVERIFY(suggestions->model()->rowCount() > 0);
        const QPoint item = firstItem(suggestions);
        QTest::mouseClick(suggestions->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(suggestions->viewport(), Qt::LeftButton, {}, item);
    } else if (step == QStringLiteral("fill")) {
        fillAndWait(window);
        // The fill was started from a button; the click puts the focus back in the grid for the
        // Ctrl+Z that follows.
        click(window, 0);
    } else if (step == QStringLiteral("clear letters")) {
        named<QAction>(window, "MnuEffacerLettres")->trigger();
    } else if (step == QStringLiteral("clear word")) {
        // After "ca" the focus stands on cell 2, inside the only white slot, so the word to clear
        // is the one begun there.
        named<QAction>(window, "MnuEffacerMot")->trigger();
    } else if (step == QStringLiteral("create")) {
        // Creating again empties the grid and is itself a step to undo: Ctrl+Z must bring back the
        // letters and the black cells around them.
        startCreating(window);
        click(window, 0);
    }
    settle();
    const QStringList after = shownCells(window);
    QVERIFY2(after != before, qPrintable(step));

    auto* undo = named<QAction>(window, "MnuAnnuler");
    auto* redo = named<QAction>(window, "MnuRetablir");
    QVERIFY(undo->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownCells(window), before);
    QVERIFY(redo->isEnabled());
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shownCells(window), after);
    // Undone once more so that there is something to redo: Ctrl+Shift+Z must do the same as
    // Ctrl+Y.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shownCells(window), after);
}

void TestWorkbench::symmetry_data()
{
    QTest::addColumn<int>("choice");  // its row in the combo box
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("mirror");  // -1: none
    // C2 is cell 16: row 1, column 2.
    QTest::newRow("none by default") << 0 << 16 << -1;
    // With 14 rows and 14 columns numbered from 0, the centre sends (row, column) to (13 - row, 13
    // - column): (1, 2) gives (12, 11). An axis changes only one of the two numbers.
    QTest::newRow("central") << 1 << 16 << grid::indexAt(12, 11);
    QTest::newRow("horizontal axis") << 2 << 16 << grid::indexAt(12, 2);
    QTest::newRow("vertical axis") << 3 << 16 << grid::indexAt(1, 11);
    // Rows 6 and 7 lie on either side of the horizontal axis, so the mirror is the very next row:
    // 13 - 6 = 7.
    QTest::newRow("centre of a row") << 2 << grid::indexAt(6, 4) << grid::indexAt(7, 4);
}

void TestWorkbench::symmetry()
{
    QFETCH(int, choice);
    QFETCH(int, cell);
    QFETCH(int, mirror);
    Program program({kGrid});
    MainWindow& window = program.start();
    startCreating(window);
    auto* combo = named<QComboBox>(window, "Symetrie");
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->currentIndex(), 0);
    combo->setFocus();
    // Each Down moves the choice by one row, so `choice` presses from row 0 end on row `choice`;
    // none are sent for the default.
    for (int k = 0; k < choice; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), choice);

    click(window, cell);
    testing::typeText(QStringLiteral("$"));
    settle();
    QStringList blacks;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (testing::casCell(window, i)->isBlack())
            blacks.append(QString::number(i));
    }
    QStringList expected{QString::number(cell)};
    if (mirror >= 0)
        expected.append(QString::number(mirror));
    // Both lists are sorted as text, not as numbers: for cells 88 and 102 the order is "102",
    // "88". Sorting only one of them would make equal sets differ.
    expected.sort();
    blacks.sort();
    QCOMPARE(blacks, expected);

    // One step: both cells go back together; a click on one black cell whitens both.
    press(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < grid::kCellCount; ++i)
        QVERIFY(!testing::casCell(window, i)->isBlack());
    // The redo makes the cells black again, as the click must meet a black cell. On an empty one
    // it would change nothing, and the check below would pass without testing anything.
    press(Qt::Key_Y, Qt::ControlModifier);
    click(window, cell);
    settle();
    for (int i = 0; i < grid::kCellCount; ++i)
        QVERIFY(!testing::casCell(window, i)->isBlack());
}

void TestWorkbench::fillSelection_data()
{
    QTest::addColumn<bool>("drag");
    QTest::newRow("drag") << true;
    QTest::newRow("shift click") << false;
}

void TestWorkbench::fillSelection()
{
    QFETCH(bool, drag);
    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    // Three five-letter rows apart: A1-E1 typed, A3-E3 typed then refilled, A5-E5 left empty.
    const int a3 = grid::indexAt(2, 0);
    const int a5 = grid::indexAt(4, 0);
    // Fifteen cells: 0 to 4, 28 to 32 and 56 to 60. The black rows between them keep the slots
    // from crossing, so each row is a word on its own.
    QList<int> whites;
    for (int column = 0; column < 5; ++column)
        whites << column << a3 + column << a5 + column;
    blackenAllBut(window, whites);
    click(window, 0);
    testing::typeText(QStringLiteral("cable"));
    click(window, a3);
    testing::typeText(QStringLiteral("ligne"));
    settle();

    GridCell* first = testing::casCell(window, a3);
    GridCell* last = testing::casCell(window, a3 + 4);
    if (drag) {
        QTest::mousePress(first, Qt::LeftButton);
        // The event goes to the first cell while its positions are taken from the last one, so the
        // global position is the one that tells where the pointer is. A move has no button of its
        // own; the left one is passed as held down.
        QMouseEvent move(QEvent::MouseMove, last->rect().center(), last->mapToGlobal(last->rect().center()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(first, &move);  // a drag's moves go to the cell pressed
        // Sent to the first cell, at its middle, yet the selection must still reach E3 afterwards.
        QTest::mouseRelease(first, Qt::LeftButton);
    } else {
        // The plain click sets the end from which the Shift+click extends.
        click(window, a3);
        QTest::mouseClick(last, Qt::LeftButton, Qt::ShiftModifier);
    }
    settle();
    QCOMPARE(window.game().authoring().selection().size(), 5);
    auto* frame = window.findChild<QWidget*>(QStringLiteral("Selection"));
    QVERIFY(frame && frame->isVisible());
    // geometry() is relative to the parent, so these comparisons suppose that the frame and the
    // cells have the same one.
    QVERIFY(frame->geometry().contains(first->geometry()) && frame->geometry().contains(last->geometry()));
    QVERIFY(!frame->geometry().contains(testing::casCell(window, 0)->geometry()));

    fillAndWait(window);
    const QStringList cells = shownCells(window);
    QCOMPARE(cells.mid(0, 5).join(QString()), QStringLiteral("CABLE"));
    const QString refilled = cells.mid(a3, 5).join(QString());
    // An empty cell would shorten the joined text, so five characters mean that the row was
    // filled.
    QCOMPARE(refilled.size(), 5);
    QVERIFY2(refilled != QStringLiteral("CABLE"), qPrintable(refilled));  // no word twice
    // The empty row outside the selection shows the limit of the fill: one that ran over the whole
    // grid would have written here.
    QCOMPARE(cells.mid(a5, 5), cellTexts(". . . . ."));
    // The refill is one step: Ctrl+Z brings LIGNE back.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownCells(window).mid(a3, 5).join(QString()), QStringLiteral("LIGNE"));
}

void TestWorkbench::bannedWord()
{
    Program program({kGrid});
    writeSmallList(program);
    {
        // The reference lives in this block only, so nothing after program.stop() can use the
        // window of the first run by mistake.
        MainWindow& window = program.start();
        startCreating(window);
        blackenAllBut(window, kRow);
        click(window, 0);
        testing::typeText(QStringLiteral("ca"));
        click(window, 0);
        settle();
        auto* suggestions = named<QListView>(window, "Suggestions");
        QCOMPARE(itemTexts(suggestions).first(), QStringLiteral("CABLE"));
        // A single click only selects the word, for the button to refuse; the double click in
        // undoRedoEachStep is what writes a suggestion into the grid.
        QTest::mouseClick(suggestions->viewport(), Qt::LeftButton, {}, firstItem(suggestions));
        QTest::mouseClick(named<QPushButton>(window, "BoutonRefuserMot"), Qt::LeftButton);
        settle();
        QCOMPARE(itemTexts(named<QListWidget>(window, "MotsRefuses")), cellTexts("CABLE"));
        QVERIFY(!itemTexts(suggestions).contains(QStringLiteral("CABLE")));
        QVERIFY(itemTexts(suggestions).contains(QStringLiteral("CADRE")));
        // Refused, it is still a word: typed in the grid, it is not marked unknown.
        named<QAction>(window, "MnuEffacerLettres")->trigger();
        click(window, 0);
        testing::typeText(QStringLiteral("cable"));
        settle();
        QCOMPARE(shownCells(window).mid(0, 5).join(QString()), QStringLiteral("CABLE"));
        QVERIFY(named<QLabel>(window, "Statistiques")->text().contains(QStringLiteral("Inconnus\u00A0: aucun")));
        QVERIFY(testing::textColour(testing::casCell(window, 0)) != grid::kRed);
        program.stop();
    }
    // Kept for the user: the next run refuses it too, in suggestions and in fills.
    MainWindow& window = program.start();
    startCreating(window);
    QCOMPARE(itemTexts(named<QListWidget>(window, "MotsRefuses")), cellTexts("CABLE"));
    blackenAllBut(window, kRow);
    click(window, 0);
    testing::typeText(QStringLiteral("cab"));
    settle();
    named<QAction>(window, "MnuEffacerLettres")->trigger();
    click(window, 0);
    testing::typeText(QStringLiteral("ca"));
    click(window, 0);
    settle();
    QVERIFY(!itemTexts(named<QListView>(window, "Suggestions")).contains(QStringLiteral("CABLE")));
    // Only CABLE fits C A B . .: the fill finds nothing.
    click(window, 2);
    testing::typeText(QStringLiteral("b"));
    fillAndWait(window);
    // The typed letters must stay as they were: a fill that finds no solution leaves the grid
    // alone.
    QCOMPARE(shownCells(window).mid(0, 5), cellTexts("C A B . ."));
    // Accepted again, it fills the slot.
    auto* banned = named<QListWidget>(window, "MotsRefuses");
    QTest::mouseClick(banned->viewport(), Qt::LeftButton, {}, banned->visualItemRect(banned->item(0)).center());
    QTest::mouseClick(named<QPushButton>(window, "AccepterMot"), Qt::LeftButton);
    QCOMPARE(banned->count(), 0);
    fillAndWait(window);
    QCOMPARE(shownCells(window).mid(0, 5).join(QString()), QStringLiteral("CABLE"));
}

void TestWorkbench::statistics()
{
    Program program({kGrid});
    // CABLE well known, CADRE little: only the first counts as common.
    const authoring::WordList list = authoring::WordList::fromWords(
        {{"CABLE", authoring::kHeadword, 80}, {"CADRE", authoring::kHeadword, 30}});
    QCOMPARE(authoring::writeWordListFile(program.path(authoring::wordListFileName()), list.lexicons()), QString());
    MainWindow& window = program.start();
    startCreating(window);
    // CABLE on row 1, a two-letter slot below it at A3-B3: every other cell black.
    const int a3 = grid::indexAt(2, 0);
    blackenAllBut(window, {0, 1, 2, 3, 4, a3, a3 + 1});
    click(window, 0);
    testing::typeText(QStringLiteral("cable"));
    settle();
    auto* panel = named<QLabel>(window, "Statistiques");
    QVERIFY(panel->isVisible());
    const QString figures = panel->text();
    for (const char* line : {"189 noires · 2 libres · 2 mots, moyenne 3,5",
                             "Longueurs\u00A0: 1×2 1×5",
                             "Courants\u00A0: 100\u00A0% de 1 · 2 lettres\u00A0: 1",
                             "Inconnus\u00A0: aucun"})
        QVERIFY2(figures.contains(QString::fromUtf8(line)), qPrintable(figures));

    click(window, a3);
    testing::typeText(QStringLiteral("zz"));
    settle();
    const QString later = panel->text();
    // ZZ now counts as a second complete word and is not in the list: one common word out of two
    // is 50 %.
    QVERIFY2(later.contains(QStringLiteral("Courants\u00A0: 50\u00A0% de 2")), qPrintable(later));
    QVERIFY2(later.contains(QStringLiteral("Inconnus\u00A0: ZZ")), qPrintable(later));
    QVERIFY2(later.contains(QStringLiteral("189 noires · 0 libres")), qPrintable(later));
    // Marked in the grid as a wrong letter is: the unknown word's cells alone.
    for (int i = 0; i < grid::kCellCount; ++i)
        QCOMPARE(testing::textColour(testing::casCell(window, i)) == grid::kRed, i == a3 || i == a3 + 1);
    // Once the undo has changed the slot, ZZ is no longer there, and the red must go with it.
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(testing::textColour(testing::casCell(window, a3 + 1)) != grid::kRed);
}

// The child of draftAfterKill: creates, types, and waits there to be killed.
void TestWorkbench::writeDraftThenHang()
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        QSKIP("Run by draftAfterKill only");
    Program program({kGrid});
    MainWindow& window = program.start();
    // The answers are prepared before the click, because the click opens the box that asks for the
    // name.
    testing::ModalAnswerer name({testing::typeInput(QStringLiteral("Tuée.grd")), testing::okay()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(name.wait());
    reactivate(window);
    click(window, 0);
    // Nine keys for cells 0 to 8; the "$" makes cell 6 black and the typing goes on in cell 7.
    testing::typeText(QStringLiteral("brouil$on"));
    // Set after the letters on purpose of order: draftAfterKill waits for this text in the draft,
    // and by then the letters have been typed too.
    testing::ui(window).Text1->setPlainText(QStringLiteral("H1...Mes définitions"));
    // qWait keeps the event loop running, so the draft can be written meanwhile. The ten minutes
    // are a limit for a child that nobody kills.
    QTest::qWait(600000);
}

void TestWorkbench::draftAfterKill()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same test program, told by its argument to run that one function. Its own init removes
    // the user's files first, so the draft found below was written by this child.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writeDraftThenHang")});
    QVERIFY(child.waitForStarted(10000));
    // Kept as the author works: the draft is there while the program still runs.
    QTRY_VERIFY_WITH_TIMEOUT(commands::readKeptDraft()
                                 && commands::readKeptDraft()->definitions == QStringLiteral("H1...Mes définitions"),
                             20000);
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();  // SIGKILL
    QVERIFY(child.waitForFinished(10000));
    // CrashExit shows that the child was ended by the kill and did not finish by itself, which
    // would have let it clean up.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Program program({kGrid});
    MainWindow& window = program.start();
    auto* resume = named<QAction>(window, "ReprendreBrouillon");
    QTRY_VERIFY(resume->isEnabled());
    resume->trigger();
    settle();
    QVERIFY(testing::ui(window).cadre1->isVisible());
    QCOMPARE(shownCells(window).mid(0, 9), cellTexts("B R O U I L $ O N"));
    QVERIFY(testing::casCell(window, 6)->isBlack());
    QCOMPARE(testing::ui(window).Text1->toPlainText(), QStringLiteral("H1...Mes définitions"));
    // value_or turns a missing target into an empty path, so the check then fails instead of
    // reading an empty optional.
    QVERIFY(window.game().authoring().targetPath().value_or(QString()).endsWith(QStringLiteral("Tuée.grd")));
    QVERIFY(!resume->isEnabled());  // the grid shown is the draft

    // A « Créer » of one too many empties the grid; the draft is offered back.
    startCreating(window);
    QCOMPARE(shownCells(window).mid(0, 9), cellTexts(". . . . . . . . ."));
    QTRY_VERIFY(resume->isEnabled());  // once the empty grid was seen not to replace it
    resume->trigger();
    settle();
    QCOMPARE(shownCells(window).mid(0, 9), cellTexts("B R O U I L $ O N"));

    // Saving ends it.
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QTRY_VERIFY(!testing::ui(window).cadre1->isVisible());
    QVERIFY(!QFile::exists(commands::draftPath()));
    QVERIFY(!resume->isEnabled());
}

QTEST_MAIN(TestWorkbench)
#include "test_workbench.moc"
