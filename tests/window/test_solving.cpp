// The solving grid's rules under real clicks and key presses: upper case, moves, black
// cells, the click rule, the direction mode, and the menu shortcuts from a cell.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"

#include "session/solving_session.h"
#include "window/grid_view.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>

#include <cmath>

using namespace testing;

namespace {

// window_grid.grd: black runs 3-4 across and 33-47 down column F; cells 194, 195 white.
const QString kGrid = QStringLiteral("window_grid.grd");

struct OpenGrid
{
    explicit OpenGrid(const QString& fixture = kGrid) : program({fixture + QStringLiteral("=Grille1.grd")})
    {
        program.start();
        openGrid(window(), QStringLiteral("Grille1.grd"));
    }
    MainWindow& window() { return program.window(); }
    Program program;
};

// The contrast ratio of two colours, 1 to 21, as readability guides measure it.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void verifyDefinitionsOf(MainWindow& window, int index)
{
    QCOMPARE(testing::ui(window).List1->currentRow(), index / 14);
    QVERIFY(testing::ui(window).List1->currentItem()->isSelected());
    QCOMPARE(testing::ui(window).List2->currentRow(), index % 14);
    QVERIFY(testing::ui(window).List2->currentItem()->isSelected());
}

// Counts the edits in place the view reports to the rules.
class CountingSession : public session::SolvingSession
{
public:
    int edits = 0;
    void textEdited(grid::CellIndex index, const QString& text) override
    {
        ++edits;
        SolvingSession::textEdited(index, text);
    }
};

}  // namespace

class TestSolving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lettersTurnUpperCase_data();
    void lettersTurnUpperCase();
    void oneCharacterPerCell();
    void keyMovesTheFocus_data();
    void keyMovesTheFocus();
    void blackCells_data();
    void blackCells();
    void clickOnABlackCellShowsTheFocusedCell_data();
    void clickOnABlackCellShowsTheFocusedCell();
    void blackCellShowsNoCaret();
    void keysThatTypeNothingStay_data();
    void keysThatTypeNothingStay();
    void onlyLettersGoIntoACell_data();
    void onlyLettersGoIntoACell();
    void editingKeysMove_data();
    void editingKeysMove();
    void clickMakesTheCellCurrent_data();
    void clickMakesTheCellCurrent();
    void clickRestoresBlackCells();
    void theViewReportsOnlyTheUsersEdits();
    void directionModeCycles();
    void menuShortcutsFromACell_data();
    void menuShortcutsFromACell();
    void composedCharacterTypesOnce();
    void scrollArrowsShowOnTheLists();

private:
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

void TestSolving::init()
{
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

void TestSolving::cleanup()
{
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(u'\n')));
    m_guard.reset();
}

void TestSolving::lettersTurnUpperCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("e") << "e" << "E";
    QTest::newRow("é") << "é" << "É";
    QTest::newRow("ç") << "ç" << "Ç";
    QTest::newRow("œ") << "œ" << "Œ";
    QTest::newRow("capital stays") << "K" << "K";
}

void TestSolving::lettersTurnUpperCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    OpenGrid grid;
    MainWindow& window = grid.window();

    typeText(typed);

    QCOMPARE(cosCell(window, 0)->text(), shown);
    QCOMPARE(focusedCell(window), 1);
    QCOMPARE(greenCells(window), QList<int>{1});
}

void TestSolving::oneCharacterPerCell()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("ab"));
    // Back to cell 0 by a click, which empties it; the move then lands on the filled cell 1.
    clickCell(window, 0);
    QCOMPARE(cosCell(window, 0)->text(), QString());
    typeText(QStringLiteral("cd"));
    QCOMPARE(cosCell(window, 0)->text(), QStringLiteral("C"));
    QCOMPARE(cosCell(window, 1)->text(), QStringLiteral("B"));
    QCOMPARE(focusedCell(window), 2);

    // Without moves every key goes to the same cell: only the first letter stays.
    setMode(window, kStill);
    clickCell(window, 20);
    typeText(QStringLiteral("xyz"));
    QCOMPARE(cosCell(window, 20)->text(), QStringLiteral("X"));
    QCOMPARE(focusedCell(window), 20);
}

void TestSolving::keyMovesTheFocus_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");  // == from: no move, and no cell stays green

    QTest::newRow("across") << kAcross << 20 << 21;
    QTest::newRow("across, end of row 1") << kAcross << 13 << 14;
    QTest::newRow("across, 194") << kAcross << 194 << 195;
    QTest::newRow("across, last cell") << kAcross << 195 << 195;
    QTest::newRow("down") << kDown << 0 << 14;
    QTest::newRow("down, 180") << kDown << 180 << 194;
    QTest::newRow("down, 181") << kDown << 181 << 181;
    QTest::newRow("down, bottom row") << kDown << 190 << 190;
    QTest::newRow("still") << kStill << 20 << 20;
}

void TestSolving::keyMovesTheFocus()
{
    QFETCH(QString, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    OpenGrid grid;
    MainWindow& window = grid.window();
    setMode(window, mode);
    clickCell(window, from);

    typeText(QStringLiteral("a"));

    QCOMPARE(cosCell(window, from)->text(), QStringLiteral("A"));
    QCOMPARE(focusedCell(window), to);
    QCOMPARE(greenCells(window), to == from ? QList<int>{} : QList<int>{to});
    if (to != from)
        verifyDefinitionsOf(window, to);
}

void TestSolving::blackCells_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("how");  // "type": a click on `from`, then a letter; "click"; "tab" from File1
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("green");  // -1: none

    const QString blackFirst = QStringLiteral("window_black_first.grd");
    QTest::newRow("across over 3 and 4") << kGrid << kAcross << 2 << "type" << 5 << 5;
    QTest::newRow("down over 33 and 47") << kGrid << kDown << 19 << "type" << 61 << 61;
    QTest::newRow("black 194 keeps the focus") << blackFirst << kAcross << 193 << "type" << 194 << -1;
    QTest::newRow("black 195 keeps the focus") << "window_black_last.grd" << kAcross << 194 << "type" << 195 << -1;
    QTest::newRow("Tab onto black cell 0") << blackFirst << kAcross << 0 << "tab" << 1 << 1;
    QTest::newRow("still mode: a black cell holds it") << kGrid << kStill << 3 << "click" << 3 << -1;
    QTest::newRow("still mode: no move off it") << kGrid << kStill << 3 << "type" << 3 << -1;
}

void TestSolving::blackCells()
{
    QFETCH(QString, fixture);
    QFETCH(QString, mode);
    QFETCH(int, from);
    QFETCH(QString, how);
    QFETCH(int, focus);
    QFETCH(int, green);
    OpenGrid grid(fixture);
    MainWindow& window = grid.window();
    setMode(window, mode);

    if (how == QLatin1String("tab")) {
        // Opening made cell 1 current: back to the file list, the cell before cell 0.
        testing::ui(window).File1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), testing::ui(window).File1);
        press(Qt::Key_Tab);
    } else {
        clickCell(window, from);
    }
    if (how == QLatin1String("type"))
        typeText(QStringLiteral("a"));

    QCOMPARE(focusedCell(window), focus);
    QCOMPARE(greenCells(window), green < 0 ? QList<int>{} : QList<int>{green});
    QVERIFY(cosCell(window, focus)->isBlack() == (green < 0));
    // The lists follow the focus over the jump, not the black cell the key moved onto.
    verifyDefinitionsOf(window, focus);
}

void TestSolving::clickOnABlackCellShowsTheFocusedCell_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("focus");

    QTest::newRow("across over 3 and 4") << kAcross << 3 << 5;
    QTest::newRow("down over 33 and 47") << kDown << 33 << 61;
    QTest::newRow("still: the black cell keeps it") << kStill << 33 << 33;
}

// A click on a black cell hands the focus on as the focus rule says; the lists show the
// definitions of the cell that took it.
void TestSolving::clickOnABlackCellShowsTheFocusedCell()
{
    QFETCH(QString, mode);
    QFETCH(int, clicked);
    QFETCH(int, focus);
    OpenGrid grid;
    MainWindow& window = grid.window();
    setMode(window, mode);
    clickCell(window, 100);

    clickCell(window, clicked);

    QCOMPARE(focusedCell(window), focus);
    QVERIFY(cosCell(window, clicked)->isBlack());
    verifyDefinitionsOf(window, focus);
}

// A black cell with the focus is all black: no caret blinks in it, inverted white.
void TestSolving::blackCellShowsNoCaret()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    setMode(window, kStill);
    clickCell(window, 33);
    QCOMPARE(focusedCell(window), 33);
    GridCell* black = cosCell(window, 33);
    QVERIFY(black->hasFocus());

    // Over more than one blink of the caret.
    QElapsedTimer clock;
    clock.start();
    int shots = 0;
    while (clock.elapsed() < qMax(QApplication::cursorFlashTime(), 400)) {
        const QImage shown = black->grab().toImage();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixelColor(x, y) == Qt::black,
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(shown.pixelColor(x, y).name())));
        }
        ++shots;
        QTest::qWait(50);
    }
    QVERIFY(shots > 4);
}

void TestSolving::keysThatTypeNothingStay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier);
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << int(Qt::GroupSwitchModifier);
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0;
    QTest::newRow("dead circumflex") << int(Qt::Key_Dead_Circumflex) << 0;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0;
}

// A key that types nothing leaves the focus and the green mark where they are, so that the
// letter typed next lands in the cell the user is looking at.
void TestSolving::keysThatTypeNothingStay()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    OpenGrid grid;
    MainWindow& window = grid.window();
    clickCell(window, 20);

    // Only the key going down runs the rule; Alt's release would hand the menu bar the keyboard.
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(focusedCell(window), 20);
    QCOMPARE(greenCells(window), QList<int>{20});

    press(Qt::Key_unknown, QStringLiteral("ê"));
    QCOMPARE(cosCell(window, 20)->text(), QStringLiteral("Ê"));
    QCOMPARE(focusedCell(window), 21);
}

void TestSolving::onlyLettersGoIntoACell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");  // in the cell afterwards
    QTest::addColumn<bool>("movesOn");

    const int none = Qt::NoModifier;
    QTest::newRow("a letter") << int(Qt::Key_E) << "e" << none << "E" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << none << "" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << none << "" << true;
    QTest::newRow("keypad digit") << int(Qt::Key_3) << "3" << int(Qt::KeypadModifier) << "" << true;
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << "" << true;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << "'" << none << "" << true;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-" << none << "" << true;
    QTest::newRow("$") << int(Qt::Key_Dollar) << "$" << int(Qt::ShiftModifier) << "" << true;
    QTest::newRow("ß, no one-letter capital") << int(Qt::Key_ssharp) << "ß" << none << "" << true;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "e" << int(Qt::AltModifier) << "" << false;
    QTest::newRow("Alt+Shift+E") << int(Qt::Key_E) << "E" << int(Qt::AltModifier | Qt::ShiftModifier) << "" << false;
    QTest::newRow("Meta+E") << int(Qt::Key_E) << "e" << int(Qt::MetaModifier) << "" << false;
    QTest::newRow("Ctrl+Alt+E") << int(Qt::Key_E) << "e" << int(Qt::ControlModifier | Qt::AltModifier) << "" << false;
}

// A solving cell takes letters only; other printable keys still move the focus on, and
// combinations with Ctrl, Alt or Meta are commands, not letters.
void TestSolving::onlyLettersGoIntoACell()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(bool, movesOn);
    OpenGrid grid;
    MainWindow& window = grid.window();
    clickCell(window, 20);

    // Pressed only: Alt's release would hand the menu bar the keyboard.
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));

    QCOMPARE(cosCell(window, 20)->text(), shown);
    QCOMPARE(focusedCell(window), movesOn ? 21 : 20);
    QCOMPARE(greenCells(window), QList<int>{movesOn ? 21 : 20});
}

void TestSolving::editingKeysMove_data()
{
    QTest::addColumn<int>("key");

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_Home, Qt::Key_End})
        QTest::newRow(qPrintable(QKeySequence(key).toString())) << int(key);
}

void TestSolving::editingKeysMove()
{
    QFETCH(int, key);
    OpenGrid grid;
    MainWindow& window = grid.window();
    clickCell(window, 20);

    press(Qt::Key(key));

    QCOMPARE(focusedCell(window), 21);
    QCOMPARE(greenCells(window), QList<int>{21});
}

void TestSolving::clickMakesTheCellCurrent_data()
{
    QTest::addColumn<int>("cell");

    for (int cell : {0, 20, 181, 195})
        QTest::newRow(qPrintable(QString::number(cell))) << cell;
}

void TestSolving::clickMakesTheCellCurrent()
{
    QFETCH(int, cell);
    OpenGrid grid;
    MainWindow& window = grid.window();
    clickCell(window, cell);
    typeText(QStringLiteral("a"));
    clickCell(window, 100);

    clickCell(window, cell);

    QCOMPARE(cosCell(window, cell)->text(), QString());  // emptied for a new letter
    QCOMPARE(focusedCell(window), cell);
    QCOMPARE(greenCells(window), QList<int>{cell});
    verifyDefinitionsOf(window, cell);
}

// What the rules set on a cell is shown, never reported back as an edit; an edit in place
// still reaches the rules.
void TestSolving::theViewReportsOnlyTheUsersEdits()
{
    CountingSession session;
    QWidget panel;
    GridView view(session, &panel, QStringLiteral("cos_"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QStringList texts(grid::kCellCount, QStringLiteral("e"));
    texts[3] = grid::blackMarker();
    session.restoreTexts(grid::Grid::fromTexts(session.shape(), texts));
    session.makeFirstWhiteCellCurrent();
    session.clicked(0);
    session.typed(0, QStringLiteral("a"), true);
    session.hideAnswers();
    QCOMPARE(view.cell(3)->text(), grid::blackMarker());
    QCOMPARE(view.cell(1)->text(), QString());
    QCOMPARE(session.edits, 0);

    session.typed(1, QStringLiteral("b"), true);
    QCOMPARE(view.cell(1)->text(), QStringLiteral("B"));
    view.cell(1)->setFocus();
    view.cell(1)->end(false);
    QTest::keyClick(view.cell(1), Qt::Key_Backspace);
    QCOMPARE(session.edits, 1);
    QCOMPARE(session.text(1), QString());
}

// Clicking a black cell leaves it black and current; its "$", once erased, comes back
// with the next click on any cell.
void TestSolving::clickRestoresBlackCells()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    setMode(window, kStill);
    clickCell(window, 20);

    clickCell(window, 33);
    QCOMPARE(focusedCell(window), 33);
    QVERIFY(cosCell(window, 33)->isBlack());
    QCOMPARE(cosCell(window, 33)->text(), grid::blackMarker());
    QCOMPARE(greenCells(window), QList<int>{});
    verifyDefinitionsOf(window, 33);

    press(Qt::Key_Backspace);
    QCOMPARE(cosCell(window, 33)->text(), QString());

    clickCell(window, 21);
    QCOMPARE(cosCell(window, 33)->text(), grid::blackMarker());
    for (int black : {3, 4, 47})
        QCOMPARE(cosCell(window, black)->text(), grid::blackMarker());
    QCOMPARE(greenCells(window), QList<int>{21});
}

void TestSolving::directionModeCycles()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    QWidget* stage = window.centralWidget();
    const QPoint handSpot = testing::ui(window).PictH->geometry().center();
    struct Step
    {
        bool onHand;  // a click on whatever shows at the hand's spot, else on Command6
        QString caption;
        QWidget* shownAtHand;
    };
    const QList<Step> steps = {
        {true, kDown, testing::ui(window).PictV},
        {true, kStill, testing::ui(window).Command8},
        {true, kAcross, testing::ui(window).PictH},
        {false, kDown, testing::ui(window).PictV},
        {false, kStill, testing::ui(window).Command8},
        {false, kAcross, testing::ui(window).PictH},
    };
    QCOMPARE(stage->childAt(handSpot), testing::ui(window).PictH);
    for (const Step& step : steps) {
        clickCell(window, 20);
        QCOMPARE(greenCells(window), QList<int>{20});
        if (step.onHand) {
            QWidget* target = stage->childAt(handSpot);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(stage, handSpot));
        } else {
            QTest::mouseClick(testing::ui(window).Command6, Qt::LeftButton);
        }

        QCOMPARE(testing::ui(window).Command6->text(), step.caption);
        QCOMPARE(stage->childAt(handSpot), step.shownAtHand);
        QCOMPARE(greenCells(window), QList<int>{});
    }
}

void TestSolving::menuShortcutsFromACell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("boxTitle");  // empty: no box

    QTest::newRow("Ctrl+C checks") << int(Qt::Key_C) << "MnuControl" << "Contrôle";
    QTest::newRow("Ctrl+E saves") << int(Qt::Key_E) << "MnuEnregistre" << "Enregistrement";
    QTest::newRow("Ctrl+R creates") << int(Qt::Key_R) << "MnuCréer" << "Nouvelle Grille";
    QTest::newRow("Ctrl+Q quits") << int(Qt::Key_Q) << "MnuQuitter" << QString();
}

void TestSolving::menuShortcutsFromACell()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    QFETCH(QString, boxTitle);
    OpenGrid grid;
    MainWindow& window = grid.window();
    typeText(QStringLiteral("a"));
    auto* entry = window.findChild<QAction*>(action);
    QVERIFY(entry);
    QSignalSpy triggered(entry, &QAction::triggered);

    // Each box is turned down, so that nothing is saved or created.
    ModalAnswerer answerer({[](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::No))
            clickButton(modal, QMessageBox::No);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }}, boxTitle.isEmpty() ? 300 : 5000);
    QCOMPARE(focusedCell(window), 1);
    press(Qt::Key(key), QString(), Qt::ControlModifier);
    const bool boxShown = answerer.wait();

    QCOMPARE(triggered.count(), 1);
    QCOMPARE(boxShown, !boxTitle.isEmpty());
    QCOMPARE(answerer.at(0).title, boxTitle);
    if (boxTitle.isEmpty())
        QVERIFY(!window.isVisible());
    QCOMPARE(cosCell(window, 0)->text(), QStringLiteral("A"));
    QCOMPARE(cosCell(window, 1)->text(), QString());
}

// Dead keys may reach the cell through the input method: the composing step types nothing,
// the finished character types once.
void TestSolving::composedCharacterTypesOnce()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    clickCell(window, 20);

    QInputMethodEvent composing(QStringLiteral("^"), {});
    QApplication::sendEvent(QApplication::focusWidget(), &composing);
    QCOMPARE(focusedCell(window), 20);
    QCOMPARE(greenCells(window), QList<int>{20});

    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(QApplication::focusWidget(), &done);
    QCOMPARE(cosCell(window, 20)->text(), QStringLiteral("Ê"));
    QCOMPARE(focusedCell(window), 21);
    QCOMPARE(greenCells(window), QList<int>{21});
}

// The definition lists' scroll arrows stand out from their buttons: the lists' yellow
// would hardly show on them.
void TestSolving::scrollArrowsShowOnTheLists()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    for (QListWidget* list : {testing::ui(window).List1, testing::ui(window).List2}) {
        QScrollBar* bar = list->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        const QImage shown = bar->grab().toImage();
        for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            QRect button = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
            QVERIFY(!button.isEmpty());
            // Its middle, clear of its border: the button's own colour, then the pixel that
            // stands out most from it.
            button.adjust(button.width() / 4, button.height() / 4, -button.width() / 4, -button.height() / 4);
            QHash<QRgb, int> counts;
            for (int y = button.top(); y <= button.bottom(); ++y) {
                for (int x = button.left(); x <= button.right(); ++x)
                    ++counts[shown.pixel(x, y)];
            }
            QRgb face = counts.constBegin().key();
            for (auto i = counts.constBegin(); i != counts.constEnd(); ++i) {
                if (i.value() > counts.value(face))
                    face = i.key();
            }
            double best = 1.0;
            for (auto i = counts.constBegin(); i != counts.constEnd(); ++i)
                best = std::max(best, contrast(QColor(face), QColor(i.key())));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: arrow contrast %2 on %3")
                                                 .arg(list->objectName()).arg(best).arg(QColor(face).name())));
        }
    }
}

QTEST_MAIN(TestSolving)
#include "test_solving.moc"
