// The solver's aids on the real window: the preferences and their dialog, the modern input's
// keys and click, the current word's tint, checking and revealing a cell or a word (and their
// undo), the kept grids, the timer, the full-grid notice, « Ouvrir… » and the quit question.
#include "support/modal.h"
#include "window_helpers.h"
#include "commands/kept_grids.h"
#include "window/preferences.h"
#include "window/solve_clock.h"
#include "window/solver_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QHelpEvent>
#include <QToolTip>

using namespace testing;

namespace {

// window_grid.grd: black cells 3, 4 (row 1, columns D and E), 33 and 47 (column F, rows 3
// and 4); its first row reads D É R $ $ M T A H O V C J Q.
const QString kGrid = QStringLiteral("Grille1.grd");

// Writes the preferences to disk, where the program finds them when it starts, so call this before
// making an OpenGrid or starting a Program. The status bar is turned on each time because
// message() reads it; a test that needs the untouched defaults does not call this.
void savePreferences(bool modern, bool resumeEach = false, bool askBeforeQuit = false)
{
    Preferences preferences;
    preferences.modernInput = modern;
    preferences.resumeEachGrid = resumeEach;
    preferences.askBeforeQuit = askBeforeQuit;
    preferences.statusBar = true;
    QVERIFY(preferences.save());
}

// A running program with the grid already open, ready for typing. Its destructor ends the program
// with it, so an inner block around an OpenGrid closes one run before the next begins, and a
// window reference must not outlive it.
struct OpenGrid
{
    explicit OpenGrid(const QStringList& more = {})
        : program(QStringList{QStringLiteral("window_grid.grd=") + kGrid} + more)
    {
        program.start();
        openGrid(window(), kGrid);
    }
    MainWindow& window() { return program.window(); }
    Program program;
};

// Gives null for a name the window does not have; chooseEdit turns that into a failure that shows
// the name.
QAction* entry(MainWindow& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// Chooses an entry of the Edition menu with the mouse, as a user does.
void chooseEdit(MainWindow& window, const QString& name)
{
    QAction* action = entry(window, name);
    QVERIFY2(action, qPrintable(name));
    chooseMenuEntry(window, QStringLiteral("MnuEdit"), action);
    QApplication::processEvents();
}

// The cells come in rising order, so the expected lists in the tests must be sorted the same way.
QList<int> cellsWhere(MainWindow& window, const std::function<bool(GridCell*)>& test)
{
    QList<int> cells;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (test(cosCell(window, i)))
            cells.append(i);
    }
    return cells;
}

QList<int> redCells(MainWindow& window)
{
    return cellsWhere(window, [](GridCell* cell) { return textColour(cell) == grid::kRed; });
}

QList<int> revealedCells(MainWindow& window)
{
    return cellsWhere(window, [](GridCell* cell) { return textColour(cell) == grid::kRevealed; });
}

QList<int> tintedCells(MainWindow& window)
{
    // rgb() carries the alpha in its top byte, 0xFF for an opaque colour, while the tint is
    // compared as 24 bits. The mask drops that byte: 0xFF123456 becomes 0x123456.
    return cellsWhere(window, [](GridCell* cell) {
        return (cell->palette().color(QPalette::Base).rgb() & 0xFFFFFFu) == grid::kWordTint;
    });
}

QString message(MainWindow& window)
{
    // currentMessage() gives the temporary message alone; labels placed in the bar, such as a
    // timer, are not part of it.
    return window.findChild<QStatusBar*>(QStringLiteral("BarreEtat"))->currentMessage();
}

SolveClock* clockOf(MainWindow& window)
{
    return window.findChild<SolveClock*>();
}

}  // namespace

// Makes the key type known to Qt's meta-type system, which QTest needs for a data column of that
// type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Qt::Key)

class TestSolverAids : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void preferencesStartOffAndAreKept();
    void modernKeys_data();
    void modernKeys();
    void clickRule_data();
    void clickRule();
    void currentWordIsTinted();
    void checkAndRevealParts_data();
    void checkAndRevealParts();
    void fullGridNoticeTimeAndAids_data();
    void fullGridNoticeTimeAndAids();
    void timerPausesWhileInactive();
    void keptGridsAcrossRestart();
    void openAnywhere();
    void quitQuestion_data();
    void quitQuestion();
    void cutLinesShowWhole();
    void panelLineSetsTheMode();

private:
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

// Runs once, before the first init(). Test mode moves the standard locations to separate test
// folders; without it, init() would delete the user's real settings and data.
void TestSolverAids::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSolverAids::init()
{
    // Runs before each data row too. Preferences and other files left by an earlier test are
    // removed, so each one starts from the defaults unless it calls savePreferences.
    for (auto place : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation})
        QDir(QStandardPaths::writableLocation(place)).removeRecursively();
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

// Runs after each test and row, and fails it if a modal window came up that nothing answered. The
// tests therefore need not check this themselves for each step.
void TestSolverAids::cleanup()
{
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(QLatin1Char('\n'))));
    m_guard.reset();
}

void TestSolverAids::preferencesStartOffAndAreKept()
{
    const QList<const char*> names{"SaisieModerne", "ReprendreChaqueGrille", "DemanderAvantDeQuitter"};
    {
        // The block ends this first program before the preferences are read back and a second
        // program is started.
        OpenGrid grid;
        MainWindow& window = grid.window();
        QVERIFY(!window.game().solving().modernInput());
        QVERIFY(!window.findChild<QStatusBar*>(QStringLiteral("BarreEtat"))->isVisible());
        QList<bool> shown;
        // This runs while the dialog is open, inside chooseEdit below, and the results come out
        // through `shown`. A failed check in here leaves the lambda but not the test, which is why
        // `shown` is compared afterwards.
        ModalAnswerer answerer({[&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("DlgPreferences"));
            for (const char* name : names) {
                auto* box = modal->findChild<QCheckBox*>(QString::fromLatin1(name));
                QVERIFY2(box, name);
                shown << box->isChecked();
                // The state is noted before the click, so `shown` holds the defaults. The click is
                // aimed near the left edge because a check box answers on its mark and label, and
                // the centre of a wide one may be empty space.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            }
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }});
        chooseEdit(window, QStringLiteral("MnuPreferences"));
        QVERIFY(answerer.wait());
        QCOMPARE(shown, (QList<bool>{false, false, false}));
        // The new input mode applies to the open window at once, with no restart.
        QVERIFY(window.game().solving().modernInput());
    }
    const Preferences kept = Preferences::load();
    QVERIFY(kept.modernInput && kept.resumeEachGrid && kept.askBeforeQuit);
    // The dialog was accepted without touching this option, so it must still be at its default.
    QVERIFY(!kept.statusBar);
    Program again({QStringLiteral("window_grid.grd=") + kGrid});
    QVERIFY(again.start().game().solving().modernInput());
}

void TestSolverAids::modernKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("firstCells");  // cells 0, 1, 2 and 15 afterwards

    // Before each: "ab" typed into cells 0 and 1.
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B"), QString(), QString()};
    // The arguments follow the reading order of a case, not the column order: the typed text comes
    // last because most keys produce none.
    const auto row = [&](const char* name, int start, bool vertical, Qt::Key key, int current,
                         const QStringList& cells, const QString& typed = QString()) {
        QTest::newRow(name) << start << vertical << key << typed << current << cells;
    };
    row("right", 1, false, Qt::Key_Right, 2, ab);
    // Cells 3 and 4 are black, so the cursor passes from 2 to 5 in one key press.
    row("right over black cells", 2, false, Qt::Key_Right, 5, ab);
    row("right at the edge stays", 13, false, Qt::Key_Right, 13, ab);
    row("left over black cells", 5, false, Qt::Key_Left, 2, ab);
    row("down", 1, false, Qt::Key_Down, 15, ab);
    // Up subtracts 14 each time: 61 leads to 47 and then 33, both black, so the cursor lands on
    // 19.
    row("up over black cells", 61, false, Qt::Key_Up, 19, ab);
    row("up at the edge stays", 1, true, Qt::Key_Up, 1, ab);
    row("backspace empties the cell", 1, false, Qt::Key_Backspace, 1, {QStringLiteral("A"), {}, {}, {}});
    // Cell 2 is empty, so the key acts on cell 1: its "B" goes and the cursor moves there. On a
    // filled cell, as in the row before, the cursor stays.
    row("backspace on an empty cell empties the one before", 2, false, Qt::Key_Backspace, 1,
        {QStringLiteral("A"), {}, {}, {}});
    // In the vertical mode the cell before is the one above: 15 - 14 = 1.
    row("backspace goes back up in the vertical mode", 15, true, Qt::Key_Backspace, 1,
        {QStringLiteral("A"), {}, {}, {}});
    // Backspace does not cross black cells as the left arrow does: the cell before 5 is 4, which
    // is black, so cell 2 is not reached.
    row("backspace after a black cell stays", 5, false, Qt::Key_Backspace, 5, ab);
    row("delete empties the cell", 0, false, Qt::Key_Delete, 0, {{}, QStringLiteral("B"), {}, {}});
    row("a letter replaces the letter", 0, false, Qt::Key_Z, 1, {QStringLiteral("Z"), QStringLiteral("B"), {}, {}},
        QStringLiteral("z"));
    // The letter goes into cell 1 and the cursor moves on to 1 + 14 = 15.
    row("a letter goes down in the vertical mode", 1, true, Qt::Key_Z, 15,
        {QStringLiteral("A"), QStringLiteral("Z"), {}, {}}, QStringLiteral("z"));
    row("tab: the next word", 1, false, Qt::Key_Tab, 5, ab);
    row("tab: the next row's word", 5, false, Qt::Key_Tab, 14, ab);
    // Cell 190 is in the last row, cells 182 to 195, which is a single word, so Tab wraps round to
    // cell 0. The reverse case below goes from the word of cells 0 to 2 to the start of that last
    // word, 182.
    row("tab from the last word: the first", 190, false, Qt::Key_Tab, 0, ab);
    row("shift+tab: the word before", 5, false, Qt::Key_Backtab, 0, ab);
    row("shift+tab from the first word: the last", 1, false, Qt::Key_Backtab, 182, ab);
    row("tab: the next column", 0, true, Qt::Key_Tab, 1, ab);
    // After column 2 comes column 3, whose top cell is black, so its word starts one row down at 3
    // + 14 = 17. Shift+Tab from 17 goes back to the top of column 2.
    row("tab: a column that starts below a black cell", 2, true, Qt::Key_Tab, 17, ab);
    row("shift+tab: the column before", 17, true, Qt::Key_Backtab, 2, ab);
}

void TestSolverAids::modernKeys()
{
    QFETCH(int, start);
    QFETCH(bool, vertical);
    QFETCH(Qt::Key, key);
    QFETCH(QString, typed);
    QFETCH(int, current);
    QFETCH(QStringList, firstCells);
    savePreferences(true);
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("ab"));
    if (vertical)
        setMode(window, kDown);
    // Typing "ab" leaves the cursor on cell 2, so a row that starts at 2 clicks the current cell
    // and turns the mode. The label of Command6 shows whether that happened, and the second click
    // puts the wanted mode back.
    clickCell(window, start);
    // A click on the current cell turns the mode: once more turns it back.
    if (testing::ui(window).Command6->text() != (vertical ? kDown : kAcross))
        clickCell(window, start);
    QCOMPARE(focusedCell(window), start);

    // A real keyboard sends Backtab with Shift held, so the simulated key does the same.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    press(key, typed, modifiers);

    QCOMPARE(focusedCell(window), current);
    QCOMPARE(greenCells(window), QList<int>{current});
    QCOMPARE((QStringList{cosCell(window, 0)->text(), cosCell(window, 1)->text(), cosCell(window, 2)->text(),
                          cosCell(window, 15)->text()}),
             firstCells);
    QCOMPARE(testing::ui(window).Command6->text(), vertical ? kDown : kAcross);
    // A change of letters is one step: undo puts "ab" back.
    if (firstCells.at(0) != QStringLiteral("A") || firstCells.at(1) != QStringLiteral("B")) {
        // Run just for the rows that changed a letter. In the others the last step to undo is the
        // typing of "ab" itself, so undoing would take that away.
        press(Qt::Key_Z, QString(), Qt::ControlModifier);
        QCOMPARE(cosCell(window, 0)->text(), QStringLiteral("A"));
        QCOMPARE(cosCell(window, 1)->text(), QStringLiteral("B"));
    }
}

void TestSolverAids::clickRule_data()
{
    QTest::addColumn<bool>("modern");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("cell0");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("current");

    // Before each: "ab" typed, so that cell 2 is current.
    QTest::newRow("classic: a click empties") << false << QList<int>{0} << QString() << kAcross << 0;
    // Cell 2 is already empty, so what this row shows is that the mode stays and cell 0 is not
    // touched.
    QTest::newRow("classic: a click on the current cell keeps the mode")
        << false << QList<int>{2} << QStringLiteral("A") << kAcross << 2;
    QTest::newRow("modern: a click keeps the letter") << true << QList<int>{0} << QStringLiteral("A") << kAcross << 0;
    QTest::newRow("modern: a click on the current cell turns the mode")
        << true << QList<int>{2} << QStringLiteral("A") << kDown << 2;
    QTest::newRow("modern: a second click turns it back")
        << true << QList<int>{2, 2} << QStringLiteral("A") << kAcross << 2;
    // The click on cell 3 passes over 4, black as well, to the next open cell, 5, and does not
    // turn the mode.
    QTest::newRow("modern: a black cell hands on") << true << QList<int>{3} << QStringLiteral("A") << kAcross << 5;
}

void TestSolverAids::clickRule()
{
    QFETCH(bool, modern);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, cell0);
    QFETCH(QString, mode);
    QFETCH(int, current);
    savePreferences(modern);
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("ab"));
    // Clicked in order, since the effect of a click depends on which cell is current: the second
    // of {2, 2} undoes the turn made by the first.
    for (int cell : clicks)
        clickCell(window, cell);
    QCOMPARE(cosCell(window, 0)->text(), cell0);
    QCOMPARE(cosCell(window, 1)->text(), QStringLiteral("B"));
    QCOMPARE(testing::ui(window).Command6->text(), mode);
    QCOMPARE(focusedCell(window), current);
    QCOMPARE(greenCells(window), QList<int>{current});
    // Checked in each row, so a click on the black cell itself must leave its marker in place.
    QCOMPARE(cosCell(window, 3)->text(), grid::blackMarker());
}

void TestSolverAids::currentWordIsTinted()
{
    {
        // No preferences have been saved yet, so this program runs with the classic input, where
        // no cell is tinted.
        OpenGrid classic;
        typeText(QStringLiteral("ab"));
        QCOMPARE(tintedCells(classic.window()), QList<int>{});
    }
    savePreferences(true);
    OpenGrid grid;
    MainWindow& window = grid.window();
    // The word is cells 0 to 2, but the current cell has its own green and is left out of the
    // tint. The lists below leave out the current cell in the same way.
    QCOMPARE(tintedCells(window), (QList<int>{1, 2}));
    press(Qt::Key_Right);
    QCOMPARE(tintedCells(window), (QList<int>{0, 2}));
    press(Qt::Key_Right);
    // The cursor was on 1: the first key leads to 2 and this one over the black cells to 5, which
    // starts the word running to 13.
    press(Qt::Key_Right);
    QCOMPARE(focusedCell(window), 5);
    QCOMPARE(tintedCells(window), (QList<int>{6, 7, 8, 9, 10, 11, 12, 13}));
    // Below 5 come 19 and then 33, which is black, so 19 is the one other cell of this word.
    clickCell(window, 5);  // the vertical mode: column F down to its black cell in row 3
    QCOMPARE(tintedCells(window), QList<int>{19});
    setMode(window, kStill);  // the still mode tints the row
    // Cell 19 was not current, so the click selects it without turning the mode. Its row holds no
    // black cell: 14 to 27 are tinted except 19.
    clickCell(window, 19);
    QCOMPARE(tintedCells(window), (QList<int>{14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27}));
}

void TestSolverAids::checkAndRevealParts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("word");  // cells 0, 1, 2 afterwards
    QTest::addColumn<QList<int>>("red");
    QTest::addColumn<QList<int>>("revealed");
    QTest::addColumn<QString>("aids");

    // "dxr" typed over D É R: only cell 1 is wrong; the cursor on it.
    const QStringList typed{QStringLiteral("D"), QStringLiteral("X"), QStringLiteral("R")};
    const QStringList answers{QStringLiteral("D"), QStringLiteral("É"), QStringLiteral("R")};
    // Checking marks the wrong letter but leaves it in the grid, so the texts stay as typed. The
    // arguments of aidsUsed are cells checked, words checked, cells revealed and words revealed.
    QTest::newRow("check the cell") << "MnuControlerCase" << typed << QList<int>{1} << QList<int>{}
                                    << solverTexts::aidsUsed(1, 0, 0, 0);
    QTest::newRow("check the word") << "MnuControlerMot" << typed << QList<int>{1} << QList<int>{}
                                    << solverTexts::aidsUsed(0, 1, 0, 0);
    QTest::newRow("reveal the cell") << "MnuRevelerCase"
                                     << QStringList{QStringLiteral("D"), QStringLiteral("É"), QStringLiteral("R")}
                                     << QList<int>{} << QList<int>{1} << solverTexts::aidsUsed(0, 0, 1, 0);
    // All three cells are marked as revealed, even 0 and 2 whose letters were already right, and
    // the aid counts as one word, not as three cells.
    QTest::newRow("reveal the word") << "MnuRevelerMot" << answers << QList<int>{} << QList<int>{0, 1, 2}
                                     << solverTexts::aidsUsed(0, 0, 0, 1);
}

void TestSolverAids::checkAndRevealParts()
{
    QFETCH(QString, action);
    QFETCH(QStringList, word);
    QFETCH(QList<int>, red);
    QFETCH(QList<int>, revealed);
    QFETCH(QString, aids);
    savePreferences(true);
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("dxr"));
    // After the "r" in cell 2 the cursor has gone over the black cells to 5. Two steps left bring
    // it back to 2 and then to 1, the wrong letter.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(focusedCell(window), 1);
    const QStringList before = cosTexts(window);

    // On a grid far from full.
    chooseEdit(window, action);
    // Used twice, after the action and after the redo, so the redo must bring back the colours as
    // well as the letters.
    const auto verifyDone = [&] {
        QCOMPARE(cosTexts(window).mid(0, 3), word);
        QCOMPARE(redCells(window), red);
        QCOMPARE(revealedCells(window), revealed);
    };
    verifyDone();
    // The counts are read before the undo, which is checked on letters and colours alone.
    const session::SolvingSession::Aids used = window.game().solving().aids();
    QCOMPARE(solverTexts::aidsUsed(used.checkedCells, used.checkedWords, used.revealedCells, used.revealedWords), aids);

    // One step: undone, and done again.
    press(Qt::Key_Z, QString(), Qt::ControlModifier);
    QCOMPARE(cosTexts(window), before);
    // Checking changes no letter, so for those rows the colour lists are what shows that the undo
    // had an effect.
    QCOMPARE(redCells(window), QList<int>{});
    QCOMPARE(revealedCells(window), QList<int>{});
    press(Qt::Key_Y, QString(), Qt::ControlModifier);
    verifyDone();
}

void TestSolverAids::fullGridNoticeTimeAndAids_data()
{
    QTest::addColumn<bool>("reveal");
    QTest::newRow("a cell revealed") << true;
    QTest::newRow("no aid") << false;
}

void TestSolverAids::fullGridNoticeTimeAndAids()
{
    QFETCH(bool, reveal);
    savePreferences(false);
    OpenGrid grid;
    MainWindow& window = grid.window();
    const QStringList answers = readFixture(QStringLiteral("window_grid.grd")).answers;
    // Asked for in the preferences: shown from the start, though a hidden one is made later.
    QVERIFY(window.findChild<QStatusBar*>(QStringLiteral("BarreEtat"))->isVisible());
    // Opening a grid does not start the clock, and neither does the reveal below; the first typed
    // letter does.
    QVERIFY(!clockOf(window)->isStarted());
    if (reveal) {
        chooseEdit(window, QStringLiteral("MnuRevelerCase"));  // cell 0, before any letter
        QCOMPARE(cosCell(window, 0)->text(), QStringLiteral("D"));
        QVERIFY(!clockOf(window)->isStarted());
    }
    QCOMPARE(message(window), QString());
    typeAnswers(window, answers);
    QVERIFY(clockOf(window)->isCounting());
    // The notice comes with the last letter, before any check, and the clock is still running: the
    // grid is full but not yet known to be right.
    QCOMPARE(message(window), solverTexts::gridFull());

    press(Qt::Key_C, QString(), Qt::ControlModifier);
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("Bravo, Aucune Erreur."));
    // This must hold before the time is read. The clock has stopped on the correct result, so the
    // value formatted here is the same one the message and the label were made from.
    QVERIFY(!clockOf(window)->isCounting());
    const QString time = solverTexts::chrono(clockOf(window)->elapsedMs());
    // Typing all the answers went over the revealed cell again, yet the reveal must still be
    // counted.
    const QString aids = solverTexts::aidsUsed(0, 0, reveal ? 1 : 0, 0);
    QCOMPARE(message(window), QStringLiteral("Bravo, Aucune Erreur. — ") + time + QStringLiteral(", ") + aids
                                  + QLatin1Char('.'));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Chrono"))->text(), time);
    // Under the result, only when aids were used.
    auto* note = window.findChild<QLabel*>(QStringLiteral("AidesUtilisees"));
    QCOMPARE(note->isVisible(), reveal);
    if (reveal)
        QCOMPARE(note->text(), time + QStringLiteral(", ") + aids);
    // The next click on a cell takes the note away with the result. Without aids it was hidden
    // already.
    clickCell(window, 5);
    QVERIFY(!note->isVisible());
}

void TestSolverAids::timerPausesWhileInactive()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    SolveClock* clock = clockOf(window);
    QTest::qWait(300);
    // Nothing has been typed, so even after 300 ms the count must be exactly 0.
    QCOMPARE(clock->elapsedMs(), 0);
    typeText(QStringLiteral("a"));
    QVERIFY(clock->isCounting());
    QTest::qWait(300);
    // The bound is 50 ms below the wait, which leaves room for coarse timers.
    QVERIFY(clock->elapsedMs() >= 250);

    // A second top-level window takes the activation away, as another program would.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(!clock->isCounting());
    // Read once the clock has stopped, so that the 400 ms that follow must add nothing.
    const qint64 paused = clock->elapsedMs();
    QTest::qWait(400);
    QCOMPARE(clock->elapsedMs(), paused);

    reactivate(window);
    // The clock goes on as soon as the window is active again, with no letter typed, and counts on
    // from the paused value.
    QTRY_VERIFY(clock->isCounting());
    QTest::qWait(300);
    QVERIFY(clock->elapsedMs() >= paused + 250);
}

void TestSolverAids::keptGridsAcrossRestart()
{
    savePreferences(true, true);
    // Both grids come from the same fixture, so their answers and black cells are alike and the
    // letters typed tell them apart: A, B, R in one and X, Y, Z in the other.
    Program program({QStringLiteral("window_grid.grd=") + kGrid, QStringLiteral("window_grid.grd=Grille2.grd")});
    const QString memots = program.path(QStringLiteral("Memots"));
    {
        MainWindow& window = program.start();
        openGrid(window, kGrid);
        typeText(QStringLiteral("ab"));
        chooseEdit(window, QStringLiteral("MnuRevelerCase"));  // cell 2: R
        // "Memots" keeps its meaning: saved here, it must come out of all this whole.
        ModalAnswerer answerer({answerYes()});
        // Saved while the first grid is open. The second grid is then played without saving, so
        // "Memots" must go on holding the first.
        QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
        QVERIFY(answerer.wait());
        reactivate(window);
        openGrid(window, QStringLiteral("Grille2.grd"));
        typeText(QStringLiteral("xyz"));
        // The clock started with the "x", so at least one second has been counted by the time the
        // program stops. The next run looks for that second.
        QTest::qWait(1100);
        // Typing "xyz" left the cursor on 5, past the black cells; this takes it to 2, a position
        // the next run must find again.
        press(Qt::Key_Left);
        program.stop();
    }
    // Taken after the first run has ended, to be compared byte for byte once two more runs have
    // opened and left both grids.
    const QByteArray savedProgress = readBytes(memots);
    QVERIFY(!savedProgress.isEmpty());
    {
        MainWindow& window = program.start();
        openGrid(window, kGrid);
        QCOMPARE(cosTexts(window).mid(0, 3), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R")}));
        QCOMPARE(revealedCells(window), QList<int>{2});
        QCOMPARE(focusedCell(window), 2);
        QCOMPARE(window.game().solving().aids().revealedCells, 1);
        openGrid(window, QStringLiteral("Grille2.grd"));
        QCOMPARE(cosTexts(window).mid(0, 3), (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
        QCOMPARE(focusedCell(window), 2);
        QVERIFY(clockOf(window)->elapsedMs() >= 1000);
        QVERIFY(!clockOf(window)->isCounting());  // until the next letter
        program.stop();
    }
    // A damaged kept file is no progress; the other grid and "Memots" lose nothing.
    QVERIFY(writeBytes(commands::keptGridPath(program.path(kGrid)), QByteArray("{\"cells\": [\"A\", ")));
    {
        // Covers the start as well as the openings: the damaged file must raise no message, and
        // its grid opens empty with the cursor on cell 0.
        UnexpectedModals none;
        MainWindow& window = program.start();
        openGrid(window, kGrid);
        QCOMPARE(cosTexts(window).mid(0, 3), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(focusedCell(window), 0);
        openGrid(window, QStringLiteral("Grille2.grd"));
        QCOMPARE(cosTexts(window).mid(0, 3), (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
        QCOMPARE(none.seen(), QStringList{});
        program.stop();
    }
    QCOMPARE(readBytes(memots), savedProgress);
}

void TestSolverAids::openAnywhere()
{
    Program program({QStringLiteral("window_grid.grd=") + kGrid});
    QVERIFY(QDir(program.dir()).mkdir(QStringLiteral("ailleurs")));
    const QString elsewhere = program.path(QStringLiteral("ailleurs/Grille9.grd"));
    // The fixture differs from the listed grid and begins with a black cell, so the cell that
    // becomes current shows which of the two was opened.
    QVERIFY(QFile::copy(dataPath(QStringLiteral("window_black_first.grd")), elsewhere));
    MainWindow& window = program.start();

    // Cancelled: nothing changes.
    {
        // The block ends this answerer before the second one is made, so that each sees one
        // dialog.
        ModalAnswerer answerer({cancelInput()});
        press(Qt::Key_O, QString(), Qt::ControlModifier);
        QVERIFY(answerer.wait());
    }
    QCOMPARE(testing::ui(window).Dir1->path(), QDir(program.dir()).absolutePath());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());

    // The closed dialog had taken the activation, and the shortcut needs the window to have it
    // back.
    reactivate(window);
    QStringList filters;
    ModalAnswerer answerer({[&](QWidget* modal) {
        // The cast works on Qt's own file dialog; a dialog of the desktop would not be a widget
        // that the test could reach.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // Copied out while the dialog exists, since it may be gone by the time the filters are
        // checked.
        filters = dialog->nameFilters();
        QCOMPARE(dialog->directory().absolutePath(), QDir(program.dir()).absolutePath());
        // The grid's path in the name box (as pasted: no completion pops up), then Enter.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        name->setText(elsewhere);
        QTest::keyClick(name, Qt::Key_Return);
    }});
    press(Qt::Key_O, QString(), Qt::ControlModifier);
    QVERIFY(answerer.wait());
    QApplication::processEvents();
    QVERIFY(filters.join(QLatin1Char(' ')).contains(QStringLiteral("*.grd")));
    QCOMPARE(testing::ui(window).Dir1->path(), QFileInfo(elsewhere).absolutePath());
    // The folder is listed in the background.
    const auto current = [&window] {
        const QListWidgetItem* item = testing::ui(window).File1->currentItem();
        return item ? item->text() : QString();
    };
    QTRY_COMPARE(current(), QStringLiteral("Grille9.grd"));
    QCOMPARE(testing::ui(window).Label9->text(), QStringLiteral("Grille9.grd"));
    QCOMPARE(window.game().solving().path(), QFileInfo(elsewhere).absoluteFilePath());
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    // As from the file list: black cell 0, so cell 1 is current, and the answers hidden.
    QCOMPARE(greenCells(window), QList<int>{1});
    QCOMPARE(cosCell(window, 1)->text(), QString());
    QCOMPARE(testing::ui(window).List1->count(), readFixture(QStringLiteral("window_black_first.grd")).across.size());
}

void TestSolverAids::quitQuestion_data()
{
    QTest::addColumn<bool>("ask");
    // With each grid kept by itself, leaving loses nothing, so the last row expects no question
    // even though asking is turned on.
    QTest::addColumn<bool>("keepEach");
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<QList<int>>("afterSave");  // keys pressed with Ctrl once saved: Z undoes, Y redoes
    QTest::addColumn<int>("answer");  // 0: no question expected, else the button clicked
    QTest::addColumn<bool>("quits");

    const QList<int> none;
    QTest::newRow("off: quits at once") << false << false << false << none << 0 << true;
    QTest::newRow("unsaved letters, No: stays") << true << false << false << none << int(QMessageBox::No) << false;
    QTest::newRow("unsaved letters, Yes: quits") << true << false << false << none << int(QMessageBox::Yes) << true;
    QTest::newRow("saved in Memots: no question") << true << false << true << none << 0 << true;
    // Undoing after the save makes the grid differ from what "Memots" holds, so the question comes
    // back. The next row redoes the letter and is level with the save again, so a simple
    // "something was pressed" mark would not be enough.
    QTest::newRow("saved, a letter undone: asks") << true << false << true << QList<int>{Qt::Key_Z}
                                                  << int(QMessageBox::No) << false;
    QTest::newRow("saved, undone and redone: no question")
        << true << false << true << QList<int>{Qt::Key_Z, Qt::Key_Y} << 0 << true;
    QTest::newRow("kept with each grid: no question") << true << true << false << none << 0 << true;
}

void TestSolverAids::quitQuestion()
{
    QFETCH(bool, ask);
    QFETCH(bool, keepEach);
    QFETCH(bool, saveFirst);
    QFETCH(QList<int>, afterSave);
    QFETCH(int, answer);
    QFETCH(bool, quits);
    savePreferences(false, keepEach, ask);
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("ab"));
    if (saveFirst) {
        // In a block of its own, so that this answerer does not take the quit question meant for
        // the later one.
        ModalAnswerer saving({answerYes()});
        QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
        QVERIFY(saving.wait());
        reactivate(window);
    }
    for (int key : afterSave)
        press(Qt::Key(key), QString(), Qt::ControlModifier);
    // When a question is expected it has up to 5 seconds to appear. When none is, wait() has to
    // run out to prove it, so the limit is cut to 300 ms and the lambda is not meant to run.
    ModalAnswerer answerer({[answer](QWidget* modal) { clickButton(modal, QMessageBox::StandardButton(answer)); }},
                           answer ? 5000 : 300);
    press(Qt::Key_Q, QString(), Qt::ControlModifier);
    // wait() tells whether a box was answered, so it must be true for Yes and No and false where
    // the answer is 0. at(0) is read in the first case alone.
    QCOMPARE(answerer.wait(), answer != 0);
    if (answer) {
        QCOMPARE(answerer.at(0).text, solverTexts::quitQuestion());
        QCOMPARE(answerer.at(0).title, solverTexts::quitQuestionTitle());
        QCOMPARE(answerer.at(0).icon, QMessageBox::Question);
    }
    QCOMPARE(window.isVisible(), !quits);
}

void TestSolverAids::cutLinesShowWhole()
{
    // window_long_line.grd: its first row's line is far longer than the list is wide.
    Program program({QStringLiteral("window_long_line.grd=") + kGrid});
    MainWindow& window = program.start();
    openGrid(window, kGrid);
    const QString longLine = readFixture(QStringLiteral("window_long_line.grd")).across.at(0);
    // Returns the tip shown for the current line, or for the first line when none is current, and
    // an empty string if no tip comes up. An older tip is hidden first and given time to go, so
    // that it cannot be taken for the new one.
    const auto tipOver = [](QListWidget* list) -> QString {
        QToolTip::hideText();
        QTest::qWait(100);
        const QPoint at = list->visualItemRect(list->item(list->currentRow() < 0 ? 0 : list->currentRow())).center();
        // What Qt sends once the pointer rests over the line.
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        // The position is in the viewport's coordinates, as visualItemRect gives it, so the event
        // goes to the viewport and not to the list.
        QApplication::sendEvent(list->viewport(), &hover);
        QTest::qWait(200);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipOver(testing::ui(window).List2), QString());  // a line that fits needs none
    QCOMPARE(tipOver(testing::ui(window).List1), longLine);
}

void TestSolverAids::panelLineSetsTheMode()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    chooseMenuEntry(window, QStringLiteral("MnuAffichage"), entry(window, QStringLiteral("MnuDefinitions")));
    auto* columns = window.findChild<QListWidget*>(QStringLiteral("ToutesVerticales"));
    auto* rows = window.findChild<QListWidget*>(QStringLiteral("ToutesHorizontales"));
    QVERIFY(columns && rows);
    QTRY_VERIFY(columns->isVisible());
    // The line is scrolled into view first: the rectangle of a line out of sight lies outside the
    // viewport, and a click there would miss it.
    const auto clickLine = [](QListWidget* list, int line) {
        list->scrollToItem(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    };
    clickLine(columns, 2);
    QCOMPARE(testing::ui(window).Command6->text(), kDown);
    QCOMPARE(greenCells(window), QList<int>{2});
    clickLine(rows, 3);
    QCOMPARE(testing::ui(window).Command6->text(), kAcross);
    QCOMPARE(greenCells(window), QList<int>{42});
}

QTEST_MAIN(TestSolverAids)
#include "test_solver_aids.moc"
