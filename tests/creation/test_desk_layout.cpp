// Where the author's desk lies and how its texts show, on the real window at the sizes users
// run it: the chooser stays reachable beside it, and no text of it is cut.
#include "support/controls.h"
#include "support/creating.h"
#include "support/modal.h"
#include "support/program.h"

#include "authoring/word_list.h"
#include "authoring/word_list_file.h"
#include "window/author_desk.h"

#include <QLabel>
#include <QPushButton>

#include <QGroupBox>

using testing::Program;

namespace {

const QString kGrid = QStringLiteral("progress_grid.grd");

using testing::creating::reactivate;
using testing::creating::startCreating;

void resizeClientArea(MainWindow& window, const QSize& size)
{
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QTest::qWait(30);
}

// The widget a user's pointer meets at the middle of `control`.
QWidget* widgetUnderMiddleOf(MainWindow& window, QWidget* control)
{
    return window.childAt(window.mapFromGlobal(control->mapToGlobal(control->rect().center())));
}

bool reachable(MainWindow& window, QWidget* control)
{
    QWidget* found = widgetUnderMiddleOf(window, control);
    return found && (found == control || control->isAncestorOf(found));
}

QRect inWindow(MainWindow& window, const QWidget* widget)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// A list where every letter fits before an A, and no longer word: cell 0 of a two-cell row
// takes all 26 letters, and a row of five cannot be filled.
void writeTwoLetterList(const Program& program)
{
    std::vector<authoring::Word> words;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        words.push_back({std::string{letter, 'A'}, 1});
    const authoring::WordList list = authoring::WordList::fromWords(words);
    QCOMPARE(authoring::writeWordListFile(program.path(authoring::wordListFileName()), list.lexicons()), QString());
}

// Every line of the label shows: it has the height its text needs at its width.
bool whole(const QLabel* label)
{
    return label->isVisible() && label->height() >= label->heightForWidth(label->width());
}

// The desk's rows that lie over one another: each pair of its visible controls whose
// rectangles meet, by name.
QStringList overlaps(const AuthorDesk* desk)
{
    QList<const QWidget*> rows;
    for (const QObject* child : desk->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible())
            rows.append(widget);
    }
    QStringList found;
    for (int a = 0; a < rows.size(); ++a) {
        for (int b = a + 1; b < rows.size(); ++b) {
            if (rows.at(a)->geometry().intersects(rows.at(b)->geometry()))
                found.append(rows.at(a)->objectName() + QLatin1Char('/') + rows.at(b)->objectName());
        }
    }
    return found;
}

}  // namespace

class TestDeskLayout : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void chooserBesideTheDesk_data() { sizes_data(); }
    void chooserBesideTheDesk();
    void coordinatesWhileCreating();
    void textsWholeButtonsStill_data() { sizes_data(); }
    void textsWholeButtonsStill();
};

void TestDeskLayout::sizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestDeskLayout::chooserBesideTheDesk()
{
    QFETCH(QSize, size);

    Program program({kGrid});
    MainWindow& window = program.start();
    resizeClientArea(window, size);
    startCreating(window);
    auto* desk = window.findChild<AuthorDesk*>();
    QVERIFY(desk && desk->isVisible());
    const testing::Controls c = testing::ui(window);

    // Nothing of the desk over the chooser, the grid or the buttons; all of it in the window.
    for (QWidget* control : std::initializer_list<QWidget*>{c.Frame1, c.cadre1, c.Command7, c.Text1})
        QVERIFY2(!inWindow(window, desk).intersects(inWindow(window, control)), qPrintable(control->objectName()));
    QVERIFY(window.rect().contains(inWindow(window, desk)));
    for (QWidget* control : std::initializer_list<QWidget*>{c.Dir1, c.File1, c.Label8})
        QVERIFY2(reachable(window, control), qPrintable(control->objectName()));

    // Opening a grid from the chooser ends the creation, as before the desk.
    testing::openGrid(window, kGrid);
    QTRY_VERIFY(c.Cadre2->isVisible());
    QVERIFY(!c.cadre1->isVisible());
    QVERIFY(!desk->isVisible());
    // The stage gives the room back to the rest of the window.
    QVERIFY(reachable(window, c.List1));
}

// The first Créer of a run shows A to N and 1 to 14, by which the desk names places, lined up
// with the creation grid's cells.
void TestDeskLayout::coordinatesWhileCreating()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    startCreating(window);
    const testing::Controls c = testing::ui(window);
    QVERIFY(c.Label4->isVisible());
    for (int row = 0; row < grid::kRows; ++row) {
        QLabel* label = c.Label.at(std::size_t(row));
        QVERIFY2(label->isVisible(), qPrintable(label->text()));
        const QRect cell = inWindow(window, testing::casCell(window, grid::indexAt(row, 0)));
        QVERIFY(qAbs(inWindow(window, label).center().y() - cell.center().y()) <= 2);
        QVERIFY(inWindow(window, label).right() < cell.left());
    }
}

// A failed fill's two paragraphs and the 26 possible letters of a cell show whole, and no
// button moves when the fill starts or ends.
void TestDeskLayout::textsWholeButtonsStill()
{
    QFETCH(QSize, size);
    Program program({kGrid});
    writeTwoLetterList(program);
    MainWindow& window = program.start();
    resizeClientArea(window, size);
    startCreating(window);
    auto* desk = window.findChild<AuthorDesk*>();
    QVERIFY(desk && desk->hasWordList());
    auto* letters = window.findChild<QLabel*>(QStringLiteral("LettresPossibles"));
    auto* message = window.findChild<QLabel*>(QStringLiteral("MessageRemplir"));
    auto* fill = window.findChild<QPushButton*>(QStringLiteral("Remplir"));
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("AnnulerRemplir"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("VerifierGrille"));
    QVERIFY(letters && message && fill && cancel && check);

    // A1 to B2 is a square of four cells whose words are all of two letters, each of which
    // the list has with any letter; the rest of the grid is open.
    for (const int black : {2, 16, 28, 29})
        testing::casCell(window, black)->setText(grid::blackMarker());
    QTest::mouseClick(testing::casCell(window, 0), Qt::LeftButton);
    QTest::qWait(30);
    QVERIFY2(letters->text().endsWith(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), qPrintable(letters->text()));
    QVERIFY2(whole(letters), qPrintable(QStringLiteral("%1 px for %2").arg(letters->height()).arg(letters->heightForWidth(letters->width()))));
    QVERIFY2(overlaps(desk).isEmpty(), qPrintable(overlaps(desk).join(QStringLiteral(", "))));

    const auto buttons = [&] { return QList<QRect>{fill->geometry(), cancel->geometry(), check->geometry()}; };
    const QList<QRect> before = buttons();
    QTest::mouseClick(fill, Qt::LeftButton);
    QCOMPARE(buttons(), before);
    QTRY_VERIFY_WITH_TIMEOUT(!desk->isFilling(), 20000);
    QTest::qWait(30);
    QCOMPARE(buttons(), before);
    QVERIFY2(message->text().contains(QLatin1Char('\n')), qPrintable(message->text()));
    QVERIFY2(whole(message), qPrintable(message->text()));
    QVERIFY2(overlaps(desk).isEmpty(), qPrintable(overlaps(desk).join(QStringLiteral(", "))));
    // Every button's caption fits it.
    for (const QPushButton* button : desk->findChildren<QPushButton*>()) {
        if (button->isVisible())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->contentsRect().width(),
                     qPrintable(button->objectName()));
    }
}

QTEST_MAIN(TestDeskLayout)
#include "test_desk_layout.moc"
