// The creation grid's rules: "$" makes black cells, clicks, moves after a key, keys that type nothing.
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "window/widgets.h"

#include <QPushButton>

using testing::Program;

namespace {

GridCell* focusedCell()
{
    return qobject_cast<GridCell*>(QApplication::focusWidget());
}

// Runs steps separated by ";": "mode" clicks Command6; "set I X" sets the text of cell I as
// a command does; "focus I" gives cell I the focus; "type X" types X into the focused widget;
// "click I" clicks cell I; "key Shift|F5|Dead" presses a key that types nothing; "alt X"
// presses Alt+X.
void runSteps(MainWindow& window, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        const QString& verb = words.at(0);
        if (verb == QStringLiteral("mode")) {
            QTest::mouseClick(testing::ui(window).Command6, Qt::LeftButton);
        } else if (verb == QStringLiteral("set")) {
            testing::casCell(window, words.at(1).toInt())->setText(words.at(2));
        } else if (verb == QStringLiteral("focus")) {
            testing::casCell(window, words.at(1).toInt())->setFocus(Qt::OtherFocusReason);
            QCOMPARE(focusedCell(), testing::casCell(window, words.at(1).toInt()));
        } else if (verb == QStringLiteral("type")) {
            testing::typeText(words.at(1));
        } else if (verb == QStringLiteral("click")) {
            QTest::mouseClick(testing::casCell(window, words.at(1).toInt()), Qt::LeftButton);
        } else if (verb == QStringLiteral("alt")) {
            QVERIFY(QApplication::focusWidget());
            // Pressed only: Alt's release would hand the menu bar the keyboard.
            QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_unknown, words.at(1), Qt::AltModifier);
        } else if (verb == QStringLiteral("key")) {
            const Qt::Key key = words.at(1) == QStringLiteral("Shift") ? Qt::Key_Shift
                              : words.at(1) == QStringLiteral("F5")    ? Qt::Key_F5
                                                                       : Qt::Key_Dead_Circumflex;
            QVERIFY(QApplication::focusWidget());
            // With the text given, so that no character is made up for the key.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(), Qt::NoModifier);
        } else {
            QFAIL(qPrintable(step));
        }
    }
}

}  // namespace

class TestCreationGrid : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void TestCreationGrid::rules_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("cell");      // the cell to look at
    QTest::addColumn<QString>("text");  // its text afterwards
    QTest::addColumn<bool>("black");    // its background afterwards
    QTest::addColumn<int>("focus");     // the cell that has the focus
    QTest::addColumn<int>("green");     // the only green cell, or -1

    QTest::newRow("$ turns black, moves on") << "focus 5; type $" << 5 << "$" << true << 6 << 6;
    QTest::newRow("a shows A") << "focus 5; type a" << 5 << "A" << false << 6 << 6;
    QTest::newRow("next key clears the green") << "focus 5; type ab" << 6 << "B" << false << 7 << 7;
    QTest::newRow("click on black: white, empty") << "set 5 $; click 5" << 5 << "" << false << 5 << -1;
    QTest::newRow("click on a letter: unchanged") << "set 5 B; click 5" << 5 << "B" << false << 5 << -1;
    QTest::newRow("key in black cell to black cell") << "set 5 $; set 6 $; focus 5; type x" << 5 << "$" << true << 6 << -1;
    QTest::newRow("black cells take the focus") << "set 6 $; focus 5; type x" << 6 << "$" << true << 6 << -1;
    QTest::newRow("horizontal 195 stays") << "focus 195; type x" << 195 << "X" << false << 195 << -1;
    QTest::newRow("vertical moves down") << "mode; focus 5; type x" << 5 << "X" << false << 19 << 19;
    QTest::newRow("vertical 180 moves down") << "mode; focus 180; type x" << 180 << "X" << false << 194 << 194;
    QTest::newRow("vertical 181 stays") << "mode; focus 181; type x" << 181 << "X" << false << 181 << -1;
    QTest::newRow("no mode: no move") << "mode; mode; focus 5; type x" << 5 << "X" << false << 5 << -1;
    QTest::newRow("mode change keeps the green") << "focus 4; type a; mode" << 4 << "A" << false << 5 << 5;
    QTest::newRow("Shift does not move") << "focus 4; type a; key Shift" << 5 << "" << false << 5 << 5;
    QTest::newRow("F5 does not move") << "focus 4; type a; key F5" << 5 << "" << false << 5 << 5;
    QTest::newRow("dead key does not move") << "focus 4; type a; key Dead" << 5 << "" << false << 5 << 5;
    QTest::newRow("digit: nothing, moves on") << "focus 5; type 7" << 5 << "" << false << 6 << 6;
    QTest::newRow("comma: nothing, moves on") << "focus 5; type ," << 5 << "" << false << 6 << 6;
    QTest::newRow("ß: nothing, moves on") << "focus 5; type ß" << 5 << "" << false << 6 << 6;
    QTest::newRow("Alt+E: nothing, no move") << "focus 5; alt e" << 5 << "" << false << 5 << -1;
    QTest::newRow("a click elsewhere takes the green") << "focus 4; type a; click 30" << 30 << "" << false << 30 << -1;
    QTest::newRow("the focus elsewhere takes the green") << "focus 4; type a; focus 30" << 30 << "" << false << 30 << -1;
    QTest::newRow("typing there marks its next cell") << "focus 4; type a; click 30; type b" << 30 << "B" << false << 31 << 31;
    QTest::newRow("Alt+$: nothing, no move") << "focus 5; alt $" << 5 << "" << false << 5 << -1;
}

void TestCreationGrid::rules()
{
    QFETCH(QString, steps);
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(bool, black);
    QFETCH(int, focus);
    QFETCH(int, green);

    Program program({QStringLiteral("progress_grid.grd")});
    MainWindow& window = program.start();
    testing::ModalAnswerer name({testing::cancelInput()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(name.wait());
    QVERIFY(testing::ui(window).cadre1->isVisible());
    // Without a window manager nothing gives the activation back once the box has gone.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    runSteps(window, steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(testing::casCell(window, cell)->text(), text);
    QCOMPARE(testing::casCell(window, cell)->isBlack(), black);
    QVERIFY(focusedCell());
    QCOMPARE(focusedCell()->index(), focus);
    QCOMPARE(focusedCell(), testing::casCell(window, focus));
    QList<int> greens;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (testing::casCell(window, i)->background() == grid::Background::Green)
            greens.append(i);
    }
    QCOMPARE(greens, green < 0 ? QList<int>() : QList<int>{green});
}

QTEST_MAIN(TestCreationGrid)
#include "test_creation_grid.moc"
