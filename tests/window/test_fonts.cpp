// The one-line definition lists with each font the layout can find: one whole line shows and
// nothing of the next, and the list lies in front of the title it overlaps. Run with the
// machine's fonts and again with DejaVu alone (CRUCIVERBE_EXPECTED_FAMILY names the one).
#include "support/controls.h"
#include "window_helpers.h"

#include <QFontInfo>

using namespace testing;

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void oneWholeLine_data();
    void oneWholeLine();
};

void TestFonts::oneWholeLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestFonts::oneWholeLine()
{
    QFETCH(QSize, size);
    Program program({QStringLiteral("window_grid.grd=Grille1.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille1.grd"));
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QTest::qWait(30);
    const Controls c = testing::ui(window);

    const QByteArray expected = qgetenv("CRUCIVERBE_EXPECTED_FAMILY");
    if (!expected.isEmpty())
        QVERIFY2(QFontInfo(c.List1->font()).family().startsWith(QString::fromUtf8(expected)),
                 qPrintable(QFontInfo(c.List1->font()).family()));
    for (QListWidget* list : {c.List1, c.List2}) {
        QVERIFY(list->count() > 1);
        const QRect line = list->visualItemRect(list->item(0));
        QVERIFY2(qAbs(list->viewport()->height() - line.height()) <= 1,
                 qPrintable(QStringLiteral("%1: %2 px for a line of %3 px")
                                .arg(list->objectName())
                                .arg(list->viewport()->height())
                                .arg(line.height())));
    }
    // Where the list and the title below it overlap, the list lies in front.
    const QRect overlap = QRect(c.List1->geometry()).intersected(c.Label3->geometry());
    if (!overlap.isEmpty()) {
        QWidget* front = window.centralWidget()->childAt(overlap.center());
        QVERIFY(front == c.List1 || c.List1->isAncestorOf(front));
    }
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
