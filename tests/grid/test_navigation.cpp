// Where the focus goes after a key press or a focus gain, and the direction mode's cycle.
#include "grid/grid.h"

#include <QTest>

using grid::Direction;

// Makes the enum usable as a QTest column type, for the "direction" columns of both tables in this
// test.
Q_DECLARE_METATYPE(Direction)

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void nextCell_data();
    void nextCell();
    void directionCycle();
    void captions_data();
    void captions();
};

void TestNavigation::nextCell_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("afterKey");  // false: after a black cell gained the focus
    QTest::addColumn<int>("index");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("expected");  // -1: the focus stays

    // Cells are numbered row by row from 0, so a horizontal move adds 1 and a vertical move adds
    // the number of columns. A grid of 14 by 14 ends at 195, one of 10 by 12 at 119.
    const Direction h = Direction::Horizontal;
    const Direction v = Direction::Vertical;
    const Direction none = Direction::None;
    QTest::newRow("key horizontal first cell") << 14 << 14 << true << 0 << h << 1;
    // Cell 13 ends the first row and 13 + 1 = 14 starts the second: the horizontal move follows
    // the numbering and does not stop at the edge of a row.
    QTest::newRow("key horizontal wraps to next row") << 14 << 14 << true << 13 << h << 14;
    QTest::newRow("key horizontal 194") << 14 << 14 << true << 194 << h << 195;
    QTest::newRow("key horizontal last cell stays") << 14 << 14 << true << 195 << h << -1;
    QTest::newRow("key vertical first cell") << 14 << 14 << true << 0 << v << 14;
    // The last cell a key leaves downwards is rows * columns - columns - 2, here 196 - 14 - 2 =
    // 180, which leads to 194.
    QTest::newRow("key vertical 180") << 14 << 14 << true << 180 << v << 194;
    // 181 + 14 = 195 would still be a cell of the grid, yet the expected result is to stay. The
    // limit is part of the tested behaviour.
    QTest::newRow("key vertical 181 stays") << 14 << 14 << true << 181 << v << -1;
    QTest::newRow("key vertical last row") << 14 << 14 << true << 195 << v << -1;
    QTest::newRow("key none") << 14 << 14 << true << 0 << none << -1;
    // After a focus gain the bounds lie one cell lower than after a key: the horizontal move still
    // leaves 193 but not 194, and the vertical one still leaves 179 but not 180.
    QTest::newRow("focus horizontal 193") << 14 << 14 << false << 193 << h << 194;
    QTest::newRow("focus horizontal 194 stays") << 14 << 14 << false << 194 << h << -1;
    QTest::newRow("focus vertical 179") << 14 << 14 << false << 179 << v << 193;
    QTest::newRow("focus vertical 180 stays") << 14 << 14 << false << 180 << v << -1;
    QTest::newRow("focus vertical 13") << 14 << 14 << false << 13 << v << 27;
    QTest::newRow("focus none") << 14 << 14 << false << 0 << none << -1;
    // 10 rows of 12: the same rules, their bounds from the grid's size.
    QTest::newRow("10x12 key horizontal wraps") << 10 << 12 << true << 11 << h << 12;
    QTest::newRow("10x12 key horizontal 118") << 10 << 12 << true << 118 << h << 119;
    QTest::newRow("10x12 key horizontal last cell stays") << 10 << 12 << true << 119 << h << -1;
    // The vertical key bound again, from the other size: 120 - 12 - 2 = 106, and 106 + 12 = 118.
    QTest::newRow("10x12 key vertical 106") << 10 << 12 << true << 106 << v << 118;
    QTest::newRow("10x12 key vertical 107 stays") << 10 << 12 << true << 107 << v << -1;
    QTest::newRow("10x12 focus horizontal 117") << 10 << 12 << false << 117 << h << 118;
    QTest::newRow("10x12 focus horizontal 118 stays") << 10 << 12 << false << 118 << h << -1;
    QTest::newRow("10x12 focus vertical 105") << 10 << 12 << false << 105 << v << 117;
    QTest::newRow("10x12 focus vertical 106 stays") << 10 << 12 << false << 106 << v << -1;
    // As many cells as 10 by 12 but with the sides swapped: the step is now 10 and the bound 120 -
    // 10 - 2 = 108. Code that took rows for columns would fail on one of the two shapes.
    QTest::newRow("12x10 key vertical 108") << 12 << 10 << true << 108 << v << 118;
    QTest::newRow("12x10 key vertical 109 stays") << 12 << 10 << true << 109 << v << -1;
}

void TestNavigation::nextCell()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, afterKey);
    QFETCH(int, index);
    QFETCH(Direction, direction);
    QFETCH(int, expected);

    const std::optional<grid::CellIndex> next = afterKey
        ? grid::nextCellAfterKey(grid::Shape{rows, columns}, index, direction)
        : grid::nextCellAfterFocus(grid::Shape{rows, columns}, index, direction);
    // An empty optional means that the focus stays. It is turned into -1 to fit the int column,
    // which is unambiguous because cell numbers start at 0.
    QCOMPARE(next.value_or(-1), expected);
}

void TestNavigation::directionCycle()
{
    // Three steps lead through the three directions and back to the first, so repeated calls go
    // round without end.
    QCOMPARE(grid::nextDirection(Direction::Horizontal), Direction::Vertical);
    QCOMPARE(grid::nextDirection(Direction::Vertical), Direction::None);
    QCOMPARE(grid::nextDirection(Direction::None), Direction::Horizontal);
}

void TestNavigation::captions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Direction>("direction");

    QTest::newRow("horizontal") << QStringLiteral("Déplacement Horizontal") << Direction::Horizontal;
    QTest::newRow("vertical") << QStringLiteral("Déplacement Vertical") << Direction::Vertical;
    // QString compares a null and an empty text as equal, so this row accepts either one as the
    // caption of None.
    QTest::newRow("empty") << QString() << Direction::None;
}

void TestNavigation::captions()
{
    QFETCH(QString, caption);
    QFETCH(Direction, direction);

    QCOMPARE(grid::captionOf(direction), caption);
}

QTEST_APPLESS_MAIN(TestNavigation)
#include "test_navigation.moc"
