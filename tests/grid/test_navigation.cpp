// Where the focus goes after a key press or a focus gain, and the direction mode's cycle.
#include "grid/grid.h"

#include <QTest>

using grid::Direction;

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
    QTest::addColumn<bool>("afterKey");  // false: after a black cell gained the focus
    QTest::addColumn<int>("index");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("expected");  // -1: the focus stays

    const Direction h = Direction::Horizontal;
    const Direction v = Direction::Vertical;
    const Direction none = Direction::None;
    QTest::newRow("key horizontal first cell") << true << 0 << h << 1;
    QTest::newRow("key horizontal wraps to next row") << true << 13 << h << 14;
    QTest::newRow("key horizontal 194") << true << 194 << h << 195;
    QTest::newRow("key horizontal last cell stays") << true << 195 << h << -1;
    QTest::newRow("key vertical first cell") << true << 0 << v << 14;
    QTest::newRow("key vertical 180") << true << 180 << v << 194;
    QTest::newRow("key vertical 181 stays") << true << 181 << v << -1;
    QTest::newRow("key vertical last row") << true << 195 << v << -1;
    QTest::newRow("key none") << true << 0 << none << -1;
    QTest::newRow("focus horizontal 193") << false << 193 << h << 194;
    QTest::newRow("focus horizontal 194 stays") << false << 194 << h << -1;
    QTest::newRow("focus vertical 179") << false << 179 << v << 193;
    QTest::newRow("focus vertical 180 stays") << false << 180 << v << -1;
    QTest::newRow("focus vertical 13") << false << 13 << v << 27;
    QTest::newRow("focus none") << false << 0 << none << -1;
}

void TestNavigation::nextCell()
{
    QFETCH(bool, afterKey);
    QFETCH(int, index);
    QFETCH(Direction, direction);
    QFETCH(int, expected);

    const std::optional<grid::CellIndex> next = afterKey
        ? grid::nextCellAfterKey(index, direction)
        : grid::nextCellAfterFocus(index, direction);
    QCOMPARE(next.value_or(-1), expected);
}

void TestNavigation::directionCycle()
{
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
