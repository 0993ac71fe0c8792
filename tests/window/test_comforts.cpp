// The solver's comforts on the real window: undo and redo from the keyboard, the panel of
// every definition, the tooltips of the button column, and text that scales with the layout.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"
#include "window/definitions_panel.h"
#include "window/design.h"
#include "window/help_window.h"

#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <QWindow>

#include <optional>

using namespace testing;

namespace {

// window_black_first.grd: black cells 0, 194 and 195, so that cell 1 is the first current
// cell and the answer spot shows the answers.
const QString kGrid = QStringLiteral("window_black_first.grd");

struct OpenGrid
{
    explicit OpenGrid(const QStringList& more = {})
        : program(QStringList{kGrid + QStringLiteral("=Grille1.grd")} + more)
    {
        program.start();
        openGrid(window(), QStringLiteral("Grille1.grd"));
    }
    MainWindow& window() { return program.window(); }
    Program program;
};

QAction* entry(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromUtf8(name));
}

DefinitionsPanel* panelOf(MainWindow& window)
{
    return window.findChild<DefinitionsPanel*>(QStringLiteral("ToutesDefinitions"));
}

design::Stage* stageOf(MainWindow& window)
{
    return qobject_cast<design::Stage*>(window.centralWidget());
}

void undoKey() { press(Qt::Key_Z, QString(), Qt::ControlModifier); }
void redoKey() { press(Qt::Key_Y, QString(), Qt::ControlModifier); }
void redoShiftKey() { press(Qt::Key_Z, QString(), Qt::ControlModifier | Qt::ShiftModifier); }

// The letters of the solving grid: the fixture's answers kept where `kept` says, the rest
// empty but the black cells' "$".
QStringList lettersOf(const QStringList& answers, const QMap<int, QString>& kept)
{
    QStringList texts;
    for (int i = 0; i < grid::kCellCount; ++i)
        texts << (answers.at(i) == grid::blackMarker() ? grid::blackMarker() : kept.value(i));
    return texts;
}

// The cell is current: it has the keyboard, it alone is green, and the lists show its lines.
void verifyCurrent(MainWindow& window, int index)
{
    QCOMPARE(focusedCell(window), index);
    QCOMPARE(greenCells(window), QList<int>{index});
    QCOMPARE(testing::ui(window).List1->currentRow(), index / 14);
    QCOMPARE(testing::ui(window).List2->currentRow(), index % 14);
}

QStringList lines(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QList<int> selectedLines(const QListWidget* list)
{
    QList<int> selected;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            selected << row;
    }
    return selected;
}

void clickLine(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Resizes the window and waits until the stage is laid out at the new size.
void resizeWindow(MainWindow& window, const QSize& size)
{
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    // The menu bar's font settles its height, and the panel its width, in one more layout.
    QTest::qWait(50);
    QApplication::processEvents();
}

// The designed 8.25 points at the stage's scale, as the layout scales its own text.
qreal scaledPoints(const QWidget* widget, double scale)
{
    return design::kTextPoints * scale * 96.0 / widget->logicalDpiY();
}

}  // namespace

class TestComforts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoTakeBackEachChange();
    void cellsNeverUndoByThemselves();
    void historyStartsAfreshOnOpenAndResume();
    void panelShowsEveryDefinitionAndFollows();
    void panelEntryWorksBeforeTheFirstFrame();
    void panelNeverCoversTheGrid_data();
    void panelNeverCoversTheGrid();
    void tooltips_data();
    void tooltips();
    void directionButtonTellsItsMode();
    void textFollowsTheScale();
    void eachSizeLaidOutOnce();
    void creationGridPaintedBeforeTheNameBox();

private:
    std::unique_ptr<UnexpectedModalGuard> m_guard;
};

void TestComforts::init()
{
    m_guard = std::make_unique<UnexpectedModalGuard>();
}

void TestComforts::cleanup()
{
    QVERIFY2(m_guard->unanswered().isEmpty(), qPrintable(m_guard->unanswered().join(u'\n')));
    m_guard.reset();
}

// Two letters typed, a click that empties the first, the answer spot: Ctrl+Z takes each
// back in turn with its current cell, Ctrl+Y and Ctrl+Shift+Z make them again.
void TestComforts::undoAndRedoTakeBackEachChange()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    const QStringList answers = readFixture(kGrid).answers;
    QAction* undo = entry(window, "MnuAnnuler");
    QAction* redo = entry(window, "MnuRetablir");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QSignalSpy undone(undo, &QAction::triggered);

    QCOMPARE(focusedCell(window), 1);
    typeText(QStringLiteral("ab"));
    const QStringList typed = lettersOf(answers, {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}});
    QCOMPARE(cosTexts(window), typed);
    clickCell(window, 1);
    const QStringList clicked = lettersOf(answers, {{2, QStringLiteral("B")}});
    QCOMPARE(cosTexts(window), clicked);
    QTest::mouseDClick(testing::ui(window).Cache, Qt::LeftButton);
    QCOMPARE(cosTexts(window), answers);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    undoKey();
    QCOMPARE(cosTexts(window), clicked);
    verifyCurrent(window, 1);
    undoKey();
    QCOMPARE(cosTexts(window), typed);
    verifyCurrent(window, 3);  // where the user was before the click
    undoKey();
    QCOMPARE(cosTexts(window), lettersOf(answers, {{1, QStringLiteral("A")}}));
    verifyCurrent(window, 2);
    QVERIFY(redo->isEnabled());
    undoKey();
    QCOMPARE(cosTexts(window), lettersOf(answers, {}));
    verifyCurrent(window, 1);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undone.count(), 4);

    redoKey();
    QCOMPARE(cosTexts(window), lettersOf(answers, {{1, QStringLiteral("A")}}));
    verifyCurrent(window, 2);
    redoShiftKey();
    QCOMPARE(cosTexts(window), typed);
    verifyCurrent(window, 3);
    redoKey();
    QCOMPARE(cosTexts(window), clicked);
    verifyCurrent(window, 1);
    redoKey();
    QCOMPARE(cosTexts(window), answers);
    QVERIFY(!redo->isEnabled());
    // The menu entries do the same as the keys.
    chooseMenuEntry(window, QStringLiteral("MnuEdit"), undo);
    QTRY_COMPARE(cosTexts(window), clicked);
}

// The line edit under each cell must not answer Ctrl+Z itself: it would bring back a letter
// behind the board's back, as a new change.
void TestComforts::cellsNeverUndoByThemselves()
{
    Program program({kGrid + QStringLiteral("=Grille1.grd")});
    MainWindow& window = program.start();
    openGrid(window, QStringLiteral("Grille1.grd"));
    setMode(window, kStill);
    clickCell(window, 20);
    typeText(QStringLiteral("e"));
    press(Qt::Key_Backspace);
    QCOMPARE(cosCell(window, 20)->text(), QString());

    undoKey();
    QCOMPARE(cosCell(window, 20)->text(), QStringLiteral("E"));
    QVERIFY(entry(window, "MnuRetablir")->isEnabled());

    // While a grid is created the entries are off, and a creation cell keeps its undo to itself too.
    ModalAnswerer answerer({typeInput(QStringLiteral("Nouvelle.grd")), okay()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(answerer.wait());
    reactivate(window);
    QVERIFY(!entry(window, "MnuAnnuler")->isEnabled());
    QVERIFY(!entry(window, "MnuRetablir")->isEnabled());
    QTest::mouseClick(casCell(window, 30), Qt::LeftButton);
    typeText(QStringLiteral("k"));
    press(Qt::Key_Backspace);
    QCOMPARE(casCell(window, 30)->text(), QString());
    undoKey();
    redoShiftKey();
    QCOMPARE(casCell(window, 30)->text(), QString());
    QCOMPARE(cosCell(window, 20)->text(), QStringLiteral("E"));
}

void TestComforts::historyStartsAfreshOnOpenAndResume()
{
    OpenGrid grid({QStringLiteral("window_grid.grd=Grille2.grd")});
    MainWindow& window = grid.window();
    QAction* undo = entry(window, "MnuAnnuler");
    typeText(QStringLiteral("ab"));
    {
        ModalAnswerer answerer({answerYes()});
        QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
        QVERIFY(answerer.wait());
        reactivate(window);
    }
    QVERIFY(undo->isEnabled());

    openGrid(window, QStringLiteral("Grille2.grd"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(focusedCell(window), 0);
    typeText(QStringLiteral("x"));
    QVERIFY(undo->isEnabled());

    QTest::mouseClick(testing::ui(window).Command3, Qt::LeftButton);
    QCOMPARE(testing::ui(window).Label9->text(), QStringLiteral("Grille1.grd"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!entry(window, "MnuRetablir")->isEnabled());
    const QStringList resumed = cosTexts(window);
    QCOMPARE(resumed.mid(1, 2), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    undoKey();
    QCOMPARE(cosTexts(window), resumed);
}

void TestComforts::panelShowsEveryDefinitionAndFollows()
{
    OpenGrid grid;
    MainWindow& window = grid.window();
    const GridFixture fixture = readFixture(kGrid);
    QAction* toggle = entry(window, "MnuDefinitions");
    DefinitionsPanel* panel = panelOf(window);
    QVERIFY(toggle && panel);
    QVERIFY(toggle->isCheckable());
    QVERIFY(!toggle->isChecked());
    QVERIFY(!panel->isVisible());

    chooseMenuEntry(window, QStringLiteral("MnuAffichage"), toggle);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(toggle->isChecked());
    QListWidget* rows = panel->rows();
    QListWidget* columns = panel->columns();
    // Rows 1 to 14 without the separator line, columns A to N.
    QCOMPARE(lines(rows), fixture.across.mid(0, 14));
    QCOMPARE(lines(columns), fixture.down);

    // Cell 1 is current: row 1, column B.
    QCOMPARE(selectedLines(rows), QList<int>{0});
    QCOMPARE(selectedLines(columns), QList<int>{1});
    typeText(QStringLiteral("ab"));
    QCOMPARE(selectedLines(rows), QList<int>{0});
    QCOMPARE(selectedLines(columns), QList<int>{3});
    clickCell(window, 47);
    QCOMPARE(selectedLines(rows), QList<int>{3});
    QCOMPARE(selectedLines(columns), QList<int>{5});

    // A line makes its first white cell current; the keyboard stays in the grid.
    clickLine(rows, 13);
    verifyCurrent(window, 182);
    QCOMPARE(selectedLines(rows), QList<int>{13});
    QCOMPARE(selectedLines(columns), QList<int>{0});
    QVERIFY(rows->visualItemRect(rows->item(13)).intersects(rows->viewport()->rect()));
    clickLine(columns, 0);
    verifyCurrent(window, 14);  // cell 0 is black
    QCOMPARE(selectedLines(rows), QList<int>{1});
    QCOMPARE(selectedLines(columns), QList<int>{0});
    typeText(QStringLiteral("k"));
    QCOMPARE(cosCell(window, 14)->text(), QStringLiteral("K"));

    chooseMenuEntry(window, QStringLiteral("MnuAffichage"), toggle);
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(!toggle->isChecked());
}

// The panel is made after the window's first frame; its entry shows and hides it before then.
void TestComforts::panelEntryWorksBeforeTheFirstFrame()
{
    Program program({kGrid});
    MainWindow window(program.dir());
    QAction* toggle = entry(window, "MnuDefinitions");
    QVERIFY(toggle && toggle->isCheckable() && !toggle->isChecked());

    toggle->trigger();
    DefinitionsPanel* panel = panelOf(window);
    QVERIFY(panel);
    QVERIFY(!panel->isHidden());
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(panel->isHidden());
    QVERIFY(!toggle->isChecked());
}

void TestComforts::panelNeverCoversTheGrid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

// The panel takes its room from the stage, which scales down: the grid, its letters and
// numbers and the chooser stay whole and uncovered, and the panel's text follows the scale.
void TestComforts::panelNeverCoversTheGrid()
{
    QFETCH(QSize, size);
    OpenGrid grid;
    MainWindow& window = grid.window();
    resizeWindow(window, size);
    design::Stage* stage = stageOf(window);
    const double alone = stage->scale();
    DefinitionsPanel* panel = panelOf(window);

    entry(window, "MnuDefinitions")->trigger();
    QTRY_VERIFY(panel->isVisible());
    QTest::qWait(50);
    QVERIFY(stage->scale() < alone);
    const QRect panelArea(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    const Controls c = testing::ui(window);
    for (QWidget* control : std::initializer_list<QWidget*>{c.Cadre2, c.Label4, c.Label.back(), c.Frame1, c.List1,
                                                            c.Command9}) {
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(!area.intersects(panelArea), qPrintable(control->objectName()));
        QVERIFY2(stage->rect().contains(QRect(control->mapTo(stage, QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
    }
    // The stage and the panel share the window at one scale.
    const double shared = std::min(double(stage->width() + panel->width()) * design::kTwipsPerPixel
                                       / (design::kStageWidth + DefinitionsPanel::kWidthTwips),
                                   double(stage->height()) * design::kTwipsPerPixel / design::kStageHeight);
    QVERIFY2(qAbs(panel->width() - DefinitionsPanel::kWidthTwips * shared / design::kTwipsPerPixel) <= 2,
             qPrintable(QString::number(panel->width())));
    QVERIFY(qAbs(panel->rows()->font().pointSizeF() - scaledPoints(panel, stage->scale()))
            < 0.02 * panel->rows()->font().pointSizeF());
}

void TestComforts::tooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    const QString direction = QStringLiteral("Changer le sens de déplacement : horizontal, vertical ou sans déplacement");
    const QString save = QStringLiteral("Enregistrer la grille en cours pour la reprendre plus tard, ou la grille que vous créez");
    const QString check = QStringLiteral("Contrôler la grille remplie : les lettres fausses s'affichent en rouge");
    const QString resume = QStringLiteral("Reprendre la grille enregistrée");
    const QString help = QStringLiteral("Ouvrir l'aide (F1)");
    const QString quit = QStringLiteral("Quitter Cruciverbe, sans enregistrer");
    const auto row = [](const char* control, const QString& tip) { QTest::newRow(control) << QString::fromUtf8(control) << tip; };
    row("Command8", direction);
    row("PictH", direction);
    row("PictV", direction);
    row("Cmd3", save);
    row("Picture3", save);
    row("Command7", QStringLiteral("Créer une nouvelle grille"));
    row("Picture2", QStringLiteral("Créer une nouvelle grille : cliquez sur le bouton « Créer »"));
    row("Command1", check);
    row("Picture5", check);
    row("Command3", resume);
    row("Picture1", resume);
    row("Command4", help);
    row("Picture6", help);
    row("Command9", quit);
    row("Picture4", quit);
}

void TestComforts::tooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    Program program({kGrid});
    MainWindow& window = program.start();
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), tip);
}

// Command6's tip says its mode, the blank one included, and shows where the pointer rests.
void TestComforts::directionButtonTellsItsMode()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    QPushButton* button = testing::ui(window).Command6;
    const QList<QPair<QString, QString>> modes{
        {kAcross, QStringLiteral("Déplacement horizontal : après chaque lettre, la case suivante à droite")},
        {kDown, QStringLiteral("Déplacement vertical : après chaque lettre, la case suivante en dessous")},
        {kStill, QStringLiteral("Sans déplacement automatique")}};
    for (const auto& [caption, tip] : modes) {
        setMode(window, caption);
        QCOMPARE(button->toolTip(), tip);
    }
    QTest::mouseMove(button);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), QStringLiteral("Sans déplacement automatique"));
    QToolTip::hideText();
}

// At two window sizes the menus, a message box, the name box and the help show their text
// at the layout's scale, while the box's text, title and icon stay as they were.
void TestComforts::textFollowsTheScale()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    design::Stage* stage = stageOf(window);
    QList<double> menuPoints;
    QList<double> scales;
    for (const QSize& size : {QSize(1024, 768), QSize(1920, 1080)}) {
        resizeWindow(window, size);
        const double scale = stage->scale();
        scales << scale;
        const qreal expected = scaledPoints(&window, scale);
        const auto near = [expected](qreal points) { return qAbs(points - expected) < 0.03 * expected; };

        QVERIFY2(near(window.menuBar()->font().pointSizeF()), qPrintable(QString::number(window.menuBar()->font().pointSizeF())));
        QVERIFY(near(window.findChild<QMenu*>(QStringLiteral("MnuEdit"))->font().pointSizeF()));
        menuPoints << window.menuBar()->font().pointSizeF();

        // The hint of a double-click on the background, between the grid and the chooser.
        const QString hint = QStringLiteral(" Choississez une grille dans la liste avec un Double Click");
        qreal boxPoints = 0;
        qreal labelPoints = 0;
        ModalAnswerer box({[&](QWidget* modal) {
            boxPoints = modal->font().pointSizeF();
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                if (label->text() == hint)
                    labelPoints = label->font().pointSizeF();
            }
            clickButton(modal, QMessageBox::Ok);
        }});
        const Controls c = testing::ui(window);
        const QPoint background((c.Image2->geometry().right() + c.Frame1->geometry().left()) / 2,
                                c.Image2->geometry().center().y());
        QTest::mouseDClick(stage, Qt::LeftButton, {}, background);
        QVERIFY(box.wait());
        QCOMPARE(box.at(0).text, hint);
        QCOMPARE(box.at(0).title, QStringLiteral("Info"));
        QCOMPARE(box.at(0).icon, QMessageBox::Warning);
        QVERIFY2(near(boxPoints), qPrintable(QString::number(boxPoints)));
        QVERIFY2(near(labelPoints), qPrintable(QString::number(labelPoints)));
        reactivate(window);

        // The creation grid shows before the name is asked, its desk in a column of its own:
        // the box takes the scale of the window as it then is.
        qreal inputPoints = 0;
        qreal inputExpected = 0;
        ModalAnswerer input({[&](QWidget* modal) {
            inputPoints = modal->font().pointSizeF();
            inputExpected = scaledPoints(&window, stage->scale());
            cancelInput()(modal);
        }});
        QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
        QVERIFY(input.wait());
        QVERIFY(input.at(0).isInput);
        QCOMPARE(input.at(0).inputValue, QStringLiteral("Grille52.grd"));
        QVERIFY2(qAbs(inputPoints - inputExpected) < 0.03 * inputExpected, qPrintable(QString::number(inputPoints)));
        reactivate(window);
        testing::openGrid(window, kGrid);  // the creation ends: the stage takes its own scale again
        QTRY_COMPARE(stage->scale(), scale);

        testing::ui(window).MnuSommaire->trigger();
        HelpWindow* help = testing::helpWindow(window);
        QVERIFY(help);
        QVERIFY(near(help->browser()->font().pointSizeF()));
        // The help file's own 10 points, scaled alike.
        QTextBlock block = help->browser()->document()->begin();
        while (block.isValid() && !block.text().startsWith(QStringLiteral("Bienvenue")))
            block = block.next();
        QVERIFY(block.isValid());
        const qreal helpPoints = block.begin().fragment().charFormat().fontPointSize();
        QVERIFY2(qAbs(helpPoints - 10 * scale) < 0.01, qPrintable(QString::number(helpPoints)));
        help->close();
        reactivate(window);
    }
    QVERIFY(scales.at(1) > scales.at(0) * 1.2);
    QVERIFY(qAbs(menuPoints.at(1) / menuPoints.at(0) - scales.at(1) / scales.at(0)) < 0.05);
}

// The menu bar's height follows the scale: the stage takes it before it lays out, so that the
// controls and their fonts are laid out once for each size the window is given (by the window
// manager or the platform), at the final scale.
void TestComforts::eachSizeLaidOutOnce()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    design::Stage* stage = stageOf(window);
    for (const QSize& size : {QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768), QSize(800, 1000)}) {
        QSignalSpy laidOut(stage, &design::Stage::laidOut);
        window.windowHandle()->resize(size);
        QTRY_COMPARE(window.size(), size);
        QTest::qWait(50);
        QCOMPARE(laidOut.count(), 1);
        const double fits = std::min(double(stage->width()) * design::kTwipsPerPixel / stage->designedWidth(),
                                     double(stage->height()) * design::kTwipsPerPixel / design::kStageHeight);
        QCOMPARE(stage->scale(), fits);
        const qreal expected = scaledPoints(&window, stage->scale());
        QVERIFY(qAbs(window.menuBar()->font().pointSizeF() - expected) < 0.03 * expected);
    }
}

// « Créer » paints the new grid before the name box is built over it, so that the window is
// not held for both in one go.
void TestComforts::creationGridPaintedBeforeTheNameBox()
{
    Program program({kGrid});
    MainWindow& window = program.start();
    QWidget* grid = testing::ui(window).cadre1;
    class Watch : public QObject
    {
    public:
        explicit Watch(QWidget* grid) : m_grid(grid) {}
        bool gridPainted = false;
        std::optional<bool> paintedWhenBoxShown;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_grid && event->type() == QEvent::Paint)
                gridPainted = true;
            if (event->type() == QEvent::Show && qobject_cast<QInputDialog*>(watched) && !paintedWhenBoxShown)
                paintedWhenBoxShown = gridPainted;
            return false;
        }

    private:
        QWidget* m_grid;
    } watch(grid);
    qApp->installEventFilter(&watch);
    ModalAnswerer input({cancelInput()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(input.wait());
    qApp->removeEventFilter(&watch);
    QVERIFY(input.at(0).isInput);
    QVERIFY(watch.paintedWhenBoxShown.has_value());
    QVERIFY(*watch.paintedWhenBoxShown);
}

QTEST_MAIN(TestComforts)
#include "test_comforts.moc"
