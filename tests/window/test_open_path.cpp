// A grid named on the command line (or by the file manager): a grid file or an ipuz file
// opened for solving, solved, checked and saved; the files refused leave the window as it was.
#include "support/modal.h"
#include "support/controls.h"
#include "window_helpers.h"

#include "window/directory_list.h"

#include <QLabel>

using namespace testing;

namespace {

QString ipuzData(const QString& name)
{
    return dataPath(QStringLiteral("ipuz/") + name);
}

// The answers of the hand-written ipuz fixtures: "ESARTINULOCDMP" shifted by 3 on each row.
QStringList ipuzAnswers()
{
    // Reading `letters` from index (row * 3 + column) % 14 turns it three places further on each
    // row. Cell 0 takes index 0, "E"; cell 5 takes index 5, "I"; cell 14 starts row 1 at index 3,
    // "R". The modulo wraps the end of a row back to the start of the 14 letters.
    const QString letters = QStringLiteral("ESARTINULOCDMP");
    // Cell indexes counted along the rows from 0, one black cell to each row of 14: 4 in row 0, 23
    // in row 1, up to 195 in row 13. They must match the fixtures, or typeAnswers would be given a
    // letter for a black cell.
    const QList<int> blacks{4, 23, 30, 48, 67, 70, 92, 101, 124, 131, 141, 163, 174, 195};
    QStringList answers;
    for (int i = 0; i < grid::kCellCount; ++i)
        answers << (blacks.contains(i) ? grid::blackMarker()
                                        : QString(letters.at((grid::rowOf(i) * 3 + grid::columnOf(i)) % 14)));
    return answers;
}

// The window as start-up leaves it: the cover, the program's directory listed, its first grid
// selected, no grid open.
void verifyAsAtStart(MainWindow& window, const Program& program)
{
    // A QVERIFY or QCOMPARE that fails in here records the failure but returns from this helper
    // alone, so the caller goes on. Call it last, or test for a failure before doing more.
    QVERIFY(testing::ui(window).Image2->isVisible());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
    QCOMPARE(testing::ui(window).Label9->text(), QString());
    QCOMPARE(testing::ui(window).Label1->text(), QString());
    QCOMPARE(testing::ui(window).Dir1->path(), QDir(program.dir()).absolutePath());
    QCOMPARE(testing::ui(window).File1->currentRow(), 0);
    QCOMPARE(testing::ui(window).List1->count(), 0);
    // No override cursor may be left on the application, so whatever was set during a refused
    // opening has been taken down again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

}  // namespace

// QtTest runs the private slots in order and calls a slot once for each row of the slot of the
// same name ending in _data. Each run makes its own Program and folder, so no row sees what
// another one opened or saved.
class TestOpenPath : public QObject
{
    Q_OBJECT

private slots:
    void opensNamedGrid_data();
    void opensNamedGrid();
    void ipuzGridIsCheckedSavedAndResumed();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
};

void TestOpenPath::opensNamedGrid_data()
{
    QTest::addColumn<QString>("source");     // the fixture, put in a folder of its own
    QTest::addColumn<QString>("name");       // its name there
    QTest::addColumn<QString>("firstLine");  // List1's first line
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("typed");  // cells 0 and 1 once opened

    // The expected first line and level are read from the fixture itself, so a change to that file
    // needs no change here.
    const GridFixture grd = readFixture(QStringLiteral("window_grid.grd"));
    QTest::newRow("grid file") << dataPath(QStringLiteral("window_grid.grd")) << QStringLiteral("Grille5.grd")
                               << grd.across.first() << grd.level << QStringList{QString(), QString()};
    // This fixture already holds letters for cells 0 and 1, and they must show on opening; the
    // grid file above opens with both cells empty.
    QTest::newRow("ipuz with saved letters")
        << ipuzData(QStringLiteral("numbered_clues.ipuz")) << QStringLiteral("À la main.ipuz")
        << QStringLiteral("H1...Premier mot...Deuxième mot") << QStringLiteral("Niveau : 3 / 10 {Camille Martin}")
        << QStringList{QStringLiteral("E"), QStringLiteral("S")};
}

void TestOpenPath::opensNamedGrid()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, firstLine);
    QFETCH(QString, level);
    QFETCH(QStringList, typed);
    // The program's own folder gets another fixture than the grid file to open, so contents taken
    // from the listed Grille1.grd would not pass for those of the named file.
    Program program({QStringLiteral("window_black_last.grd=Grille1.grd")});
    QTemporaryDir elsewhere;
    QVERIFY(QFile::copy(source, elsewhere.filePath(name)));
    MainWindow& window = program.start();

    // Made before the opening, so that a message box shown during openGridAt is recorded.
    UnexpectedModals none;
    window.openGridAt(elsewhere.filePath(name));
    QCOMPARE(none.seen(), QStringList());

    QVERIFY(testing::ui(window).Cadre2->isVisible());
    // isVisible() stays true for a widget hidden behind a sibling, so this asks which widget
    // really lies at the centre of Cadre2. childAt gives the deepest child there, or null, hence
    // the test for Cadre2 itself or something inside it.
    QWidget* shown = window.centralWidget()->childAt(testing::ui(window).Cadre2->geometry().center());
    QVERIFY(shown && (shown == testing::ui(window).Cadre2 || testing::ui(window).Cadre2->isAncestorOf(shown)));
    QCOMPARE(testing::ui(window).Label1->text(), elsewhere.filePath(name));
    QCOMPARE(testing::ui(window).Label9->text(), name);
    QCOMPARE(testing::ui(window).Label8->text(), level);
    QCOMPARE(testing::ui(window).List1->count(), 15);
    QCOMPARE(testing::ui(window).List1->item(0)->text(), firstLine);
    QCOMPARE(testing::ui(window).List2->count(), 14);
    // The directory list on the grid's folder, the grid file chosen in the file list.
    QCOMPARE(testing::ui(window).Dir1->path(), QDir(elsewhere.path()).absolutePath());
    // The folder is listed in the background.
    const auto current = [&window] {
        // No current item gives an empty string, which is what the ipuz row expects: its file is
        // not chosen in File1.
        const QListWidgetItem* item = testing::ui(window).File1->currentItem();
        return item ? item->text() : QString();
    };
    QTRY_COMPARE(current(), name.endsWith(QStringLiteral(".grd")) ? name : QString());
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{cosCell(window, 0)->text(), cosCell(window, 1)->text()}), typed);
    QCOMPARE(greenCells(window).size(), 1);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Solved, checked and saved like a grid file; "Grille en cours" reopens it from the ipuz file.
void TestOpenPath::ipuzGridIsCheckedSavedAndResumed()
{
    const QString name = QStringLiteral("Cases.ipuz");
    Program program({QStringLiteral("window_grid.grd=Grille1.grd")});
    // Copied before the start, beside the program's own grid. The path must still lead to the file
    // after the restart, since the resumed grid is read from it again.
    QVERIFY(QFile::copy(ipuzData(QStringLiteral("clue_cells.ipuz")), program.path(name)));
    MainWindow& window = program.start();
    window.openGridAt(program.path(name));
    reactivate(window);
    // Focus may arrive after the window is active again, so this waits for it; typing must start
    // from cell 0.
    QTRY_COMPARE(focusedCell(window), 0);

    const QStringList answers = ipuzAnswers();
    // Cell 5 should hold "I" (row 0, index 5 of the letters), so the "x" typed in its place is the
    // single error that the check then counts.
    typeAnswers(window, answers, {{5, QStringLiteral("x")}});
    QTest::mouseClick(testing::ui(window).Command1, Qt::LeftButton);
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("1 Erreur(s)"));

    // The answerer has to be ready before the click, because a modal box runs its own event loop
    // and the click may not return until the box is closed.
    ModalAnswerer question({answerYes()});
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QVERIFY(question.wait());
    // The texts are taken with the wrong letter still in place, so the resumed grid must bring
    // back what was typed and not the solution. The "x" has become a capital.
    const QStringList saved = cosTexts(window);
    QCOMPARE(saved.at(5), QStringLiteral("X"));

    // Stopping and starting leaves the second window nothing but the files on disk to resume from.
    // `window` belongs to the first run and is not used past this point.
    program.stop();
    MainWindow& again = program.start();
    UnexpectedModals none;
    QTest::mouseClick(testing::ui(again).Command3, Qt::LeftButton);
    QCOMPARE(none.seen(), QStringList());
    QCOMPARE(testing::ui(again).Label1->text(), program.path(name));
    QCOMPARE(cosTexts(again), saved);
    QCOMPARE(testing::ui(again).List1->item(0)->text(), QStringLiteral("H1...Quatre lettres"));
}

void TestOpenPath::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("fixture");  // under tests/data; empty: no file at all
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    // The texts are compared exactly, so the space at the end counts, as does the one that opens
    // the text of the grid file cut short.
    const QString openError = QStringLiteral("Erreur,Vérifiez si vos fichiers 'Grille().grd' n'ont pas été modifiés ou déplacés. ");
    // Looks like a plain space but is a different character, so it is joined in by name: a plain
    // space typed inside the guillemets or before the colon would make the comparison fail.
    const QString nbsp(QChar(0x00A0));
    // With no fixture nothing is copied, and the window is given a path where no file exists.
    QTest::newRow("missing") << QString() << QStringLiteral("Absente.grd") << openError << QStringLiteral("ErreurFile");
    QTest::newRow("grid file cut short") << QStringLiteral("window_200_fields.grd") << QStringLiteral("Courte.grd")
                                         << QStringLiteral(" Erreur d'affichage, vérifier votre grille.(Grille(n).grd).! ,.")
                                         << QStringLiteral("ErreurCd5");
    // The refused ipuz files share one title and their texts give the file's name; the two grid
    // file errors have a title each and fixed texts.
    QTest::newRow("ipuz of 15 x 15") << QStringLiteral("ipuz/size_15.ipuz") << QStringLiteral("Grande.ipuz")
        << QStringLiteral("La grille «") + nbsp + QStringLiteral("Grande.ipuz") + nbsp + QStringLiteral("» n'a pas 14")
               + nbsp + QStringLiteral("lignes de 14") + nbsp + QStringLiteral("cases") + nbsp
               + QStringLiteral(": Cruciverbe ne lit que les grilles de 14") + nbsp + QStringLiteral("×") + nbsp
               + QStringLiteral("14.")
        << QStringLiteral("Ouvrir une grille");
    QTest::newRow("ipuz without solution") << QStringLiteral("ipuz/no_solution.ipuz") << QStringLiteral("Sans.ipuz")
        << QStringLiteral("La grille «") + nbsp + QStringLiteral("Sans.ipuz") + nbsp
               + QStringLiteral("» ne donne pas toute sa solution") + nbsp
               + QStringLiteral(": sans elle, Cruciverbe ne pourrait pas la contrôler.")
        << QStringLiteral("Ouvrir une grille");
    QTest::newRow("damaged ipuz") << QStringLiteral("ipuz/damaged.ipuz") << QStringLiteral("Abîmée.ipuz")
        << QStringLiteral("Le fichier «") + nbsp + QStringLiteral("Abîmée.ipuz") + nbsp
               + QStringLiteral("» n'est pas une grille ipuz lisible") + nbsp + QStringLiteral(": il est abîmé ou incomplet.")
        << QStringLiteral("Ouvrir une grille");
    QTest::newRow("a sudoku") << QStringLiteral("ipuz/sudoku.ipuz") << QStringLiteral("Sudoku.ipuz")
        << QStringLiteral("Le fichier «") + nbsp + QStringLiteral("Sudoku.ipuz") + nbsp
               + QStringLiteral("» n'est pas une grille de mots croisés.")
        << QStringLiteral("Ouvrir une grille");
}

void TestOpenPath::refusedFileChangesNothing()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Program program({QStringLiteral("window_grid.grd=Grille1.grd")});
    QTemporaryDir elsewhere;
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(dataPath(fixture), elsewhere.filePath(name)));
    MainWindow& window = program.start();

    // openGridAt shows the error box itself, so the answer is prepared first. wait() must then
    // succeed before at(0) is read, as that entry describes the box that was answered.
    ModalAnswerer answerer({okay()});
    window.openGridAt(elsewhere.filePath(name));
    QVERIFY(answerer.wait());
    QCOMPARE(answerer.at(0).text, text);
    QCOMPARE(answerer.at(0).title, title);
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    // Recorded while the box was up: the pointer must be an arrow at that moment, not just after
    // the box has closed.
    QVERIFY(answerer.at(0).arrowCursor);
    // Dir1 must still be on the program's folder: the refused path lies in another one, and a
    // window that changed folder before reading the file would fail here.
    verifyAsAtStart(window, program);
}

QTEST_MAIN(TestOpenPath)
#include "test_open_path.moc"
