// The check of a filled grid against its file: red letters, the result label, refusals and
// failures.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"

#include <QFrame>
#include <QLabel>

using namespace testing;

namespace {

// Target name of the window_grid.grd copy. Tests that rewrite or delete the opened file use it
// too, so the fixture itself stays untouched.
const QString kFile = QStringLiteral("Grille1.grd");

// A started window whose grid is full, the state a check needs in order to give a result.
// `answers` comes from the fixture, not from the copy, so it stays valid after a test changes or
// deletes the copy.
struct FilledGrid
{
    // Opens window_grid.grd as Grille1.grd and types its answers, `wrong` ones aside.
    explicit FilledGrid(const QMap<int, QString>& wrong = {})
        : program({QStringLiteral("window_grid.grd=Grille1.grd"), QStringLiteral("window_black_last.grd=Grille2.grd")}),
          answers(readFixture(QStringLiteral("window_grid.grd")).answers)
    {
        program.start();
        openGrid(window(), kFile);
        // `wrong` maps a cell index to the text typed there in place of its answer.
        typeAnswers(window(), answers, wrong);
    }
    // Valid as soon as the constructor has run, since start() creates the window this refers to.
    MainWindow& window() { return program.window(); }
    Program program;
    QStringList answers;
};

// Scans the cells in index order, so an expected list must be ascending to compare equal, as in
// {0, 1, 195}. An empty list means that no letter is marked.
QList<int> redCells(MainWindow& window)
{
    QList<int> red;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (testing::textColour(cosCell(window, i)) == grid::kRed)
            red.append(i);
    }
    return red;
}

// A box that runs its own event loop holds this click until it is closed, so a test that expects
// one arms its ModalAnswerer before calling this.
void check(MainWindow& window)
{
    QTest::mouseClick(testing::ui(window).Command1, Qt::LeftButton);
}

// Looks an action up by object name so that a test can trigger it without opening the menu.
// Callers use the result unchecked, so the name must exist.
QAction* menuAction(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromUtf8(name));
}

// The result stands below the grid, centred on it, in front, and just wide enough for its text.
void verifyResultPlaced(MainWindow& window)
{
    QLabel* result = testing::ui(window).Label6;
    QVERIFY(result->isVisible());
    QVERIFY(result->geometry().top() >= testing::ui(window).Cadre2->geometry().bottom());
    // QRect::center() rounds to a whole pixel, so an odd and an even width can differ by one
    // though centred: widths 100 and 101 starting at 0 have centres 49 and 50.
    QVERIFY(qAbs(result->geometry().center().x() - testing::ui(window).Cadre2->geometry().center().x()) <= 1);
    // childAt() returns the topmost visible child at that point, so getting the label back shows
    // that no sibling covers its centre.
    QCOMPARE(window.centralWidget()->childAt(result->geometry().center()), result);
    const int textWidth = result->fontMetrics().horizontalAdvance(result->text());
    const int room = result->contentsRect().width();
    // The lower bound catches clipped text, the upper one a label left too wide. With a 90 px text
    // and 8 px average characters, a room of 90 to 122 px passes.
    QVERIFY2(textWidth <= room && room <= textWidth + 4 * result->fontMetrics().averageCharWidth(),
             qPrintable(QStringLiteral("text %1 px in %2 px").arg(textWidth).arg(room)));
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets its own guard, and
// each test builds its own program directory and window. A slot ending in _data fills the table
// for the slot it is named after and is not run as a test itself.
class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksWrongLetters_data();
    void marksWrongLetters();
    void refusesAnIncompleteGrid_data();
    void refusesAnIncompleteGrid();
    void comparesWithTheOpenedFileOnDisk_data();
    void comparesWithTheOpenedFileOnDisk();
    void unreadableFileKeepsTheLastResult_data();
    void unreadableFileKeepsTheLastResult();
    void marksLastUntilTheGridChanges_data();
    void marksLastUntilTheGridChanges();
    void resultFitsEachText();
    void resultStaysInsideTheWindow();

private:
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

void TestCheck::init()
{
    // Created before the test opens its window, so a box that shows during start-up is caught as
    // well, and the list of closed boxes starts empty for each row.
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

void TestCheck::cleanup()
{
    // Fails the row with the text of each box the guard had to close. The macro returns on
    // failure, before the reset; the next init() then replaces the guard.
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(u'\n')));
    m_guard.reset();
}

void TestCheck::marksWrongLetters_data()
{
    // `cells` and `typed` run in parallel: typed[i] goes into cells[i], so both need the same
    // length. `red` is listed apart because a typed variant may still count as right.
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QStringList>("typed");  // instead of the answers of `cells`
    QTest::addColumn<QString>("trigger");    // Command1, Picture5, or the menu entry
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("red");

    QTest::newRow("no error") << QList<int>{} << QStringList{} << "Command1" << "Bravo, Aucune Erreur." << QList<int>{};
    // Takes both ends of the 196 fields, 0 and 195, and two neighbours, to show an index that is
    // off by one.
    QTest::newRow("wrong letters")
        << QList<int>{0, 1, 195} << QStringList{QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("a")} << "Picture5"
        << "3 Erreur(s)" << QList<int>{0, 1, 195};
    QTest::newRow("by the menu") << QList<int>{100} << QStringList{QStringLiteral("z")} << "MnuControl" << "1 Erreur(s)"
                                 << QList<int>{100};
    // Cell 1's answer is "É": typed without its accent, or with another. The other cells
    // have plain answers, typed with an accent or the cedilla.
    const QStringList accented = {QStringLiteral("e"), QStringLiteral("è"), QStringLiteral("à"), QStringLiteral("ô"),
                                  QStringLiteral("ç"), QStringLiteral("ë"), QStringLiteral("ü"), QStringLiteral("ï"),
                                  QStringLiteral("ÿ"), QStringLiteral("î"), QStringLiteral("û")};
    QTest::newRow("accents typed or left out") << QList<int>{1} << QStringList{accented.at(0)} << "Command1"
                                               << "Bravo, Aucune Erreur." << QList<int>{};
    // mid(1) drops the plain "e" and leaves ten letters for the ten cells: "è" goes to cell 1, "à"
    // to cell 7, and so on to "û" in cell 73.
    QTest::newRow("accents on both sides") << QList<int>{1, 7, 9, 11, 15, 21, 23, 29, 49, 73}
                                           << accented.mid(1) << "Command1" << "Bravo, Aucune Erreur." << QList<int>{};
    // Ignoring accents must not hide a different base letter: "à" is an A where cell 1 wants É,
    // and "é" is an E in cell 7, where the row above has "à" accepted.
    QTest::newRow("an accent on a wrong letter")
        << QList<int>{1, 7} << QStringList{QStringLiteral("à"), QStringLiteral("é")} << "Command1" << "2 Erreur(s)"
        << QList<int>{1, 7};
}

void TestCheck::marksWrongLetters()
{
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, typed);
    QFETCH(QString, trigger);
    QFETCH(QString, result);
    QFETCH(QList<int>, red);
    QMap<int, QString> wrong;
    for (int i = 0; i < cells.size(); ++i)
        wrong.insert(cells.at(i), typed.at(i));
    FilledGrid grid(wrong);
    MainWindow& window = grid.window();
    // What the window should show: the answers, with the replaced cells in capitals because the
    // grid shows typed letters that way, so "q" is expected as "Q".
    QStringList shown = grid.answers;
    for (int i = 0; i < cells.size(); ++i)
        shown[cells.at(i)] = typed.at(i).toUpper();
    // Confirms the typing first, so that a lost key is not taken for a mistake of the check.
    QCOMPARE(cosTexts(window), shown);

    // Twice: the second check reads the file again and finds the same.
    for (int round = 0; round < 2; ++round) {
        // The menu entry is chosen through its menu; the other triggers are object names of
        // widgets to click.
        if (trigger == QLatin1String("MnuControl"))
            chooseMenuEntry(window, QStringLiteral("MnuEdit"), testing::ui(window).MnuControl);
        else
            QTest::mouseClick(window.findChild<QWidget*>(trigger), Qt::LeftButton);

        QCOMPARE(testing::ui(window).Label6->text(), result);
        verifyResultPlaced(window);
        QCOMPARE(redCells(window), red);
        QCOMPARE(cosTexts(window), shown);  // as typed, accents included
        // The answers stay out of sight: no widget of the window holds them.
        QVERIFY(!testing::ui(window).cadre1->isVisible());
        for (int i = 0; i < grid::kCellCount; ++i) {
            // A cell without an answer widget passes; one that has a widget must hold no text.
            if (GridCell* answer = testing::casCell(window, i))
                QVERIFY(answer->text().isEmpty());
        }
    }
    // Each override cursor set during the checks must have been restored, or the pointer would
    // stay changed for the whole application.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestCheck::refusesAnIncompleteGrid_data()
{
    QTest::addColumn<bool>("typeAll");  // then empty cell 100 by a click
    QTest::newRow("just opened") << false;
    QTest::newRow("one cell left empty") << true;
}

void TestCheck::refusesAnIncompleteGrid()
{
    QFETCH(bool, typeAll);
    Program program({QStringLiteral("window_grid.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("window_grid.grd"));
    if (typeAll) {
        typeAnswers(window, readFixture(QStringLiteral("window_grid.grd")).answers);
        clickCell(window, 100);
    }

    // okay() is an empty answer, so the answerer clicks the box's default button, or OK when it
    // has none.
    ModalAnswerer answerer({okay()});
    check(window);
    QVERIFY(answerer.wait());

    QCOMPARE(answerer.at(0).text, QStringLiteral(" Le Contrôle ,( Pour des raisons évidentes ) ne peut avoir lieu "
                                                 "que lorsque la grille est remplie"));
    QCOMPARE(answerer.at(0).title, QStringLiteral("Contrôle"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    // Sampled by the answerer while the box was still open; after the click it would be too late
    // to see.
    QVERIFY(answerer.at(0).arrowCursor);
    // A refusal must leave neither a result nor marks behind.
    QVERIFY(!testing::ui(window).Label6->isVisible());
    QCOMPARE(redCells(window), QList<int>{});
}

void TestCheck::comparesWithTheOpenedFileOnDisk_data()
{
    QTest::addColumn<bool>("replaceFile");  // else another file is single-clicked
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("red");

    // The typed D of cell 0 was right when the file was opened; the file on disk then says W, so
    // the check must count one error there.
    QTest::newRow("file replaced since opening") << true << "1 Erreur(s)" << QList<int>{0};
    // A single click selects Grille2.grd without opening it, so the check must still use
    // Grille1.grd.
    QTest::newRow("another file single-clicked") << false << "Bravo, Aucune Erreur." << QList<int>{};
}

void TestCheck::comparesWithTheOpenedFileOnDisk()
{
    QFETCH(bool, replaceFile);
    QFETCH(QString, result);
    QFETCH(QList<int>, red);
    FilledGrid grid;
    MainWindow& window = grid.window();
    if (replaceFile) {
        QByteArray bytes = readBytes(grid.program.path(kFile));
        QCOMPARE(bytes.at(0), 'D');  // the answer of cell 0
        // Replaces one byte by another, so the length and the position of each later field stay
        // the same and cell 0 alone differs.
        bytes[0] = 'W';
        QVERIFY(writeBytes(grid.program.path(kFile), bytes));
    } else {
        // value(0) gives null when nothing matches, which the next line turns into a failure.
        const QListWidgetItem* other = testing::ui(window).File1->findItems(QStringLiteral("Grille2.grd"), Qt::MatchExactly).value(0);
        QVERIFY(other);
        QTest::mouseClick(testing::ui(window).File1->viewport(), Qt::LeftButton, {}, testing::ui(window).File1->visualItemRect(other).center());
    }

    check(window);

    QCOMPARE(testing::ui(window).Label6->text(), result);
    QCOMPARE(redCells(window), red);
}

void TestCheck::unreadableFileKeepsTheLastResult_data()
{
    QTest::addColumn<bool>("deleted");  // else cut to 13 rows
    QTest::addColumn<QString>("message");

    QTest::newRow("deleted") << true << " Erreur de controle.53";
    QTest::newRow("cut below 196 fields") << false << " Erreur de controle.62";
}

void TestCheck::unreadableFileKeepsTheLastResult()
{
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    // One wrong letter gives a known earlier result, "1 Erreur(s)" with cell 0 red, to compare
    // with after the failed check.
    FilledGrid grid({{0, QStringLiteral("w")}});
    MainWindow& window = grid.window();
    check(window);
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("1 Erreur(s)"));
    const QString path = grid.program.path(kFile);
    if (deleted) {
        QVERIFY(QFile::remove(path));
    } else {
        const QByteArray bytes = readBytes(path);
        int end = 0;
        // Each pass moves `end` just past the next line break: with rows "AB\r\n", indexOf() finds
        // 2 and `end` becomes 4, the start of the second row. After 13 passes, left(end) keeps 13
        // whole rows. The file must hold at least 13 such breaks.
        for (int row = 0; row < 13; ++row)
            end = bytes.indexOf("\r\n", end) + 2;
        QVERIFY(writeBytes(path, bytes.left(end)));
    }

    ModalAnswerer answerer({okay()});
    check(window);
    QVERIFY(answerer.wait());

    QCOMPARE(answerer.at(0).text, message);
    QCOMPARE(answerer.at(0).title, QStringLiteral("ErreurCont"));
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    QVERIFY(answerer.at(0).arrowCursor);
    // The failing path must restore the pointer too, not just the successful one.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The failed check leaves the text, the visible label and the red letter of the first one as
    // they were.
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("1 Erreur(s)"));
    QVERIFY(testing::ui(window).Label6->isVisible());
    QCOMPARE(redCells(window), QList<int>{0});
}

// The marks and the result last until the letters or the grid change: a click on a cell,
// another opening, « Grille en cours », an undo or a redo.
void TestCheck::marksLastUntilTheGridChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("click") << "click";
    QTest::newRow("the same grid opened again") << "open Grille1.grd";
    QTest::newRow("another grid opened") << "open Grille2.grd";
    QTest::newRow("Grille en cours") << "resume";
    QTest::newRow("undo") << "undo";
    QTest::newRow("redo") << "redo";
}

void TestCheck::marksLastUntilTheGridChanges()
{
    QFETCH(QString, change);
    FilledGrid grid({{0, QStringLiteral("w")}, {150, QStringLiteral("w")}});
    MainWindow& window = grid.window();
    // The preparation for "resume" and "redo" comes before the check, so that nothing but the
    // change under test lies between the marks and their removal.
    if (change == QLatin1String("resume")) {
        ModalAnswerer question({answerYes()});
        QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
        QVERIFY(question.wait());
        reactivate(window);
    } else if (change == QLatin1String("redo")) {
        // A letter typed over another, then taken back: the grid stays full.
        cosCell(window, 150)->setFocus();
        // Selecting the W makes the typed letter replace it.
        cosCell(window, 150)->selectAll();
        typeText(QStringLiteral("v"));
        QCOMPARE(cosCell(window, 150)->text(), QStringLiteral("V"));
        // Undoing brings W back and leaves the V for the later redo to restore, with the grid full
        // for the check in between.
        menuAction(window, "MnuAnnuler")->trigger();
        QCOMPARE(cosCell(window, 150)->text(), QStringLiteral("W"));
    }
    check(window);
    // Proves that there are marks to lose; without this the empty list at the end would say
    // nothing. The parentheses keep the comma of the braces from splitting the macro's arguments.
    QCOMPARE(redCells(window), (QList<int>{0, 150}));
    QVERIFY(testing::ui(window).Label6->isVisible());

    if (change == QLatin1String("click"))
        clickCell(window, 20);
    else if (change.startsWith(QLatin1String("open ")))
        openGrid(window, change.mid(5));
    else if (change == QLatin1String("resume"))
        QTest::mouseClick(testing::ui(window).Command3, Qt::LeftButton);
    else
        menuAction(window, change == QLatin1String("undo") ? "MnuAnnuler" : "MnuRetablir")->trigger();
    // The shared expectation for every kind of change: marks and result go together.
    QCOMPARE(redCells(window), QList<int>{});
    QVERIFY(!testing::ui(window).Label6->isVisible());
}

// The label follows its text: a count, then the longer praise after the letter is put right.
void TestCheck::resultFitsEachText()
{
    FilledGrid grid({{150, QStringLiteral("w")}});
    MainWindow& window = grid.window();
    check(window);
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("1 Erreur(s)"));
    verifyResultPlaced(window);
    // Kept as a number because the same label is resized by the next check.
    const int countWidth = testing::ui(window).Label6->width();

    // The click empties the cell and typeText() writes to the focused widget, so the right letter
    // fills the grid again. A cell left empty would have the check refused.
    clickCell(window, 150);
    typeText(grid.answers.at(150));
    check(window);

    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("Bravo, Aucune Erreur."));
    verifyResultPlaced(window);
    // The praise has 21 characters against 11 for the count, so a label that kept its first width
    // would fail here.
    QVERIFY(testing::ui(window).Label6->width() > countWidth);

    // And at every size of the window, its font growing with the rest.
    const int bravoWidth = testing::ui(window).Label6->width();
    window.resize(1800, 1040);
    // The text is unchanged, so a greater width can come from the larger font alone. The macro
    // retries because the new layout may arrive after resize() returns.
    QTRY_VERIFY(testing::ui(window).Label6->width() > bravoWidth);
    verifyResultPlaced(window);
}

// The label is taller than the room the design leaves under the grid: at every window size,
// from a small laptop's to a wide screen's, with or without a title bar and a panel, it
// shows whole, its border included.
void TestCheck::resultStaysInsideTheWindow()
{
    FilledGrid grid({{150, QStringLiteral("w")}});
    MainWindow& window = grid.window();
    check(window);
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("1 Erreur(s)"));
    // The sizes go up and down, and the check is not run again, so the label must follow each
    // resize by itself.
    const QList<QSize> sizes = {{1024, 600}, {1024, 768}, {1280, 720}, {1366, 705}, {1366, 745}, {1440, 900},
                                {1920, 1017}, {1920, 1080}, {2560, 1080}, {1280, 1024}};
    for (const QSize& size : sizes) {
        window.resize(size);
        // Waits until the window really has the requested size; measuring earlier could judge the
        // previous layout.
        QTRY_COMPARE(window.size(), size);
        QLabel* result = testing::ui(window).Label6;
        // mapTo() gives the position in the window's own coordinates, which window.rect() uses;
        // geometry() would be relative to the label's parent.
        const QRect shown(result->mapTo(&window, QPoint(0, 0)), result->size());
        const QString where = QStringLiteral("%1 x %2: the result lies at %3,%4 %5 x %6")
                                  .arg(size.width()).arg(size.height()).arg(shown.x()).arg(shown.y())
                                  .arg(shown.width()).arg(shown.height());
        // Stricter than contains() alone: at least one pixel row must stay free below the label.
        // At a height of 600 the rows are 0 to 599, so its bottom may be 598 at most.
        QVERIFY2(window.rect().contains(shown) && shown.bottom() < window.height() - 1, qPrintable(where));
        verifyResultPlaced(window);
        // A failed QVERIFY inside verifyResultPlaced() returns from that helper alone, so the loop
        // has to ask, and it then adds the size that failed to the report.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(where));
    }
}

// Supplies main() with a QApplication. The moc output is included after it because Q_OBJECT is
// used in a source file and the generated code needs the full class.
QTEST_MAIN(TestCheck)
#include "test_check.moc"
