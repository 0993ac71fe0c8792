// Every shipped grid, opened in the program and typed in with its own answers, checks clean.
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "grid/grid_file.h"
#include "commands/texts.h"

#include <QLabel>
#include <QTest>

using testing::Program;

// Plays every grid file of resources/grids from end to end. The data function gives one row per
// .grd file. The test reads that file directly for its answers, opens the same grid in the running
// window, types the answers through the keyboard and asks for the check. The cells' text, the
// check's message and the cells' colours are then compared with what a solved grid must show.
class TestSolveShipped : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswersCheckClean_data();
    void typedAnswersCheckClean();
};

void TestSolveShipped::typedAnswersCheckClean_data()
{
    QTest::addColumn<QString>("path");
    const QDir shipped(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids"));
    const QStringList names = shipped.entryList({QStringLiteral("*.grd")}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << shipped.filePath(name);
}

void TestSolveShipped::typedAnswersCheckClean()
{
    QFETCH(QString, path);
    const QString name = QFileInfo(path).fileName();
    const grid::FieldsRead read = grid::readGridFile(path);
    QVERIFY(read.ok());
    // The first kCellCount fields are the cells in reading order, so index i here is cell i of the
    // window.
    const QStringList answers = read.fields.mid(0, grid::kCellCount);

    Program program({path});
    MainWindow& window = program.start();
    testing::openGrid(window, name);
    QCOMPARE(testing::ui(window).Label9->text(), name);

    // Click the first white cell, then type every answer in reading order: the focus moves
    // on by itself and jumps the black cells.
    int first = 0;
    // Relies on the grid having at least one white cell.
    while (answers.at(first) == grid::blackMarker())
        ++first;
    GridCell* start = testing::cosCell(window, first);
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QString typed;
    for (int i = first; i < grid::kCellCount; ++i) {
        // Black cells add nothing to the text, so the letters stay in step with the white cells
        // the focus visits.
        if (answers.at(i) != grid::blackMarker())
            typed += answers.at(i).toLower();
    }
    testing::typeText(typed);
    for (int i = 0; i < grid::kCellCount; ++i)
        QCOMPARE(testing::cosCell(window, i)->text(), answers.at(i));

    // The shortcut goes to whichever cell the typing left the focus in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(testing::ui(window).Label6->isVisible());
    QCOMPARE(testing::ui(window).Label6->text(), texts::checkBravo());
    for (int i = 0; i < grid::kCellCount; ++i)
        QCOMPARE(testing::textColour(testing::cosCell(window, i)), grid::kBlack);
}

QTEST_MAIN(TestSolveShipped)
#include "test_solve_shipped.moc"
