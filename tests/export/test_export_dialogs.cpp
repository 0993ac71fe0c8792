// The print and export commands on the real window: their dialogs, what they propose, and
// the file or the printed pages they make.
#include "export_helpers.h"
#include "support/controls.h"

#include "support/modal.h"
#include "support/program.h"
#include "window/export_actions.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

using testing::ModalAnswer;
using testing::ModalAnswerer;

namespace {

// Runs the print and export commands with scripted answers to their modal dialogs, then reads back
// the file they made. A test lists its answers in the order the dialogs should open and gives them
// to a ModalAnswerer before it calls the command. The answers note what they find in a Shown, then
// accept or reject the dialog. The test calls wait() before it compares the Shown, and reads the
// PDF or JSON last. The Shown must outlive the answerer, because the answers keep its address.
const QString kGrid = QStringLiteral("Grille01.grd");

// What the dialogs showed, as the answers below found them.
struct Shown
{
    // Filled in the order the dialogs open, so one comparison checks which dialogs came, their
    // order and their number.
    QStringList dialogs;        // "objectName | title" of each
    QStringList choices;        // the check boxes' texts
    // Stays false until choose() has seen its dialog, so a row that expects true also fails when
    // the dialog never came.
    bool lettersEnabled = false;
    QString directory;          // where the file dialog opened
    QString proposed;           // the file name it proposed
};

// Answers the options dialog: notes the texts of the boxes and whether the letters can be chosen,
// ticks as asked and accepts. The lambda copies the pointer, not the Shown, so what it notes is
// there for the test to read.
ModalAnswer choose(Shown* shown, bool letters, bool solution)
{
    return [=](QWidget* modal) {
        shown->dialogs.append(modal->objectName() + QStringLiteral(" | ") + modal->windowTitle());
        auto* withLetters = modal->findChild<QCheckBox*>(QStringLiteral("ChkLettres"));
        auto* withSolution = modal->findChild<QCheckBox*>(QStringLiteral("ChkSolution"));
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A dialog without both boxes is not the options dialog. It is rejected so that the
        // command can end, and its name, noted above, then shows up in the comparison of dialogs.
        if (!withLetters || !withSolution || !dialog) {
            if (dialog)
                dialog->reject();
            return;
        }
        shown->choices = QStringList{withLetters->text(), withSolution->text()};
        shown->lettersEnabled = withLetters->isEnabled();
        // setChecked() would also change a disabled box, which a user cannot do. With nothing
        // typed the box keeps the state the dialog gave it, even when the row asks for the
        // letters.
        if (withLetters->isEnabled())
            withLetters->setChecked(letters);
        withSolution->setChecked(solution);
        dialog->accept();
    };
}

// Answers the file dialog with `path`, or cancels it when `path` is empty.
ModalAnswer saveAs(Shown* shown, const QString& path)
{
    return [=](QWidget* modal) {
        shown->dialogs.append(modal->objectName() + QStringLiteral(" | ") + modal->windowTitle());
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        // Directory and proposed name are read before the path is typed below, which would replace
        // the proposal.
        shown->directory = dialog->directory().absolutePath();
        // value(0) gives an empty string when nothing is selected, so a missing proposal fails the
        // comparison instead of stopping on an index.
        shown->proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed in as a user does: selectFile() leaves a focused name box alone.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // This name box belongs to Qt's own file dialog; a dialog without it cannot be typed into
        // and is cancelled.
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual, so QFileDialog's version still runs.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own, which checks the name
    };
}

// Rejects whatever dialog it is given, so it can stand at any step of a command; the name it notes
// tells which step was reached.
ModalAnswer cancel(Shown* shown)
{
    return [=](QWidget* modal) {
        shown->dialogs.append(modal->objectName() + QStringLiteral(" | ") + modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    };
}

// Accepts a print dialog only. Another dialog in its place is rejected, so the command does not
// carry on from a step the test did not expect.
ModalAnswer print(Shown* shown)
{
    return [=](QWidget* modal) {
        shown->dialogs.append(modal->objectName() + QStringLiteral(" | ") + modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            qobject_cast<QPrintDialog*>(modal) ? dialog->accept() : dialog->reject();
    };
}

// One entry for each cell of the grid, holding the solution's letter in the first `count` cells
// and an empty string in black cells and after them. `count` counts cells, black ones included: 40
// covers two rows of 14 and 12 cells of the third.
QStringList typedLetters(int count)
{
    const QStringList answers = exporttest::shippedGrid(kGrid).answers;
    QStringList letters;
    for (int i = 0; i < grid::kCellCount; ++i)
        letters.append(i < count && answers.value(i) != grid::blackMarker() ? answers.value(i) : QString());
    return letters;
}

// Joins the cells into the word that squeezed() leaves of a page: a row "$RIANTE$BOMBER" becomes
// "RIANTEBOMBER". Empty cells add nothing.
QString lettersOf(const QStringList& cells)
{
    return cells.join(QString()).remove(grid::blackMarker());
}

// The grid shown in a program directory that holds it, as the window's models give it.
struct Fixture
{
    testing::Program program;
    ExportSource source;

    // `typed` is the number of cells filled as typedLetters() counts them, so 0 stands for a grid
    // nobody has started. The last field of the source is the directory where the file dialogs are
    // expected to open.
    explicit Fixture(int typed)
    {
        QFile::copy(QDir(exporttest::shippedDirectory()).filePath(kGrid), program.path(kGrid));
        source = ExportSource{exporttest::puzzleOf(kGrid), typedLetters(typed), kGrid, program.dir()};
    }
    // Sorted by name, so two listings are equal when no file has come or gone between them.
    QStringList files() const { return QDir(program.dir()).entryList(QDir::Files, QDir::Name); }
};

// Must build the same "objectName | title" text as the answers above, since the two are compared
// as strings.
QString dialog(const QString& objectName, const QString& title)
{
    return objectName + QStringLiteral(" | ") + title;
}

}  // namespace

// Each test builds its own Fixture, so none relies on files that another left behind.
class TestExportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void exportPdf_data();
    void exportPdf();
    void exportIpuz();
    void printOnAPdfPrinter();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void menuEntriesExportTheGridShown();
};

// `typed` is how many cells are filled; `letters` and `solution` are the ticks the answer asks
// for.
void TestExportDialogs::exportPdf_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("solution");
    QTest::newRow("letters and solution") << 40 << true << true;
    QTest::newRow("grid alone") << 40 << false << false;
    // Nothing of the solver's to print: the first choice cannot be made.
    QTest::newRow("nothing typed yet") << 0 << true << true;
}

// The command is called as ::exportPdf because, inside this class, the plain name means the test
// itself.
void TestExportDialogs::exportPdf()
{
    QFETCH(int, typed);
    QFETCH(bool, letters);
    QFETCH(bool, solution);
    Fixture fixture(typed);
    MainWindow& window = fixture.program.start();
    testing::UnexpectedModalGuard guard;
    // The space and the accent check that the name typed in the dialog reaches the disk unchanged.
    const QString path = fixture.program.path(QStringLiteral("mes mots croisés.pdf"));
    Shown shown;
    ModalAnswerer answerer({choose(&shown, letters, solution), saveAs(&shown, path)});
    ::exportPdf(&window, fixture.source);
    QVERIFY(answerer.wait());

    QCOMPARE(shown.dialogs, (QStringList{dialog(QStringLiteral("DlgOptionsImpression"), texts::exportPdfTitle()),
                                         dialog(QStringLiteral("DlgExportPdf"), texts::exportPdfTitle())}));
    QCOMPARE(shown.choices, (QStringList{texts::printWithLetters(), texts::printWithSolution()}));
    QCOMPARE(shown.lettersEnabled, typed > 0);
    QCOMPARE(shown.directory, QDir(fixture.program.dir()).absolutePath());
    QCOMPARE(shown.proposed, QStringLiteral("Grille01.pdf"));
    QVERIFY2(guard.unanswered().isEmpty(), qPrintable(guard.unanswered().join(QLatin1Char('\n'))));

    // The solution takes a page of its own, so ticking it gives 2 pages instead of 1. A PDF that
    // pdfinfo cannot read gives -1 and fails too.
    QCOMPARE(exporttest::pdfPageCount(path), solution ? 2 : 1);
    const QString page = exporttest::pdfPageText(path, 1);
    // Pins the raw line of the grid file, from which the heading checked next is derived: "Niveau
    // : 2 / 10 {…}" is printed as "Niveau 2/10 — …", without spaces round the slash or braces.
    QCOMPARE(fixture.source.puzzle.level, QStringLiteral("Niveau : 2 / 10 {Margot Damier}"));
    QVERIFY(exporttest::flattened(page).contains(QStringLiteral("Niveau 2/10 — Margot Damier")));
    // Always taken from 40 cells, even in the row that types none: typedLetters(0) would give an
    // empty string, which every page contains, and the check below could not tell the letters were
    // absent.
    const QString firstLetters = lettersOf(typedLetters(40).mid(0, 40));
    // The letters must be there when asked for and typed, and absent otherwise: "grid alone" has
    // 40 cells filled but leaves the box unticked.
    QCOMPARE(exporttest::squeezed(page).contains(firstLetters), letters && typed > 0);
}

// Only the file dialog opens here; an ipuz export asks for no print options, so saveAs() is the
// sole answer.
void TestExportDialogs::exportIpuz()
{
    Fixture fixture(40);
    MainWindow& window = fixture.program.start();
    testing::UnexpectedModalGuard guard;
    const QString path = fixture.program.path(QStringLiteral("pour la tablette.ipuz"));
    Shown shown;
    ModalAnswerer answerer({saveAs(&shown, path)});
    ::exportIpuz(&window, fixture.source);
    QVERIFY(answerer.wait());

    QCOMPARE(shown.dialogs, QStringList{dialog(QStringLiteral("DlgExportIpuz"), texts::exportIpuzTitle())});
    QCOMPARE(shown.directory, QDir(fixture.program.dir()).absolutePath());
    QCOMPARE(shown.proposed, QStringLiteral("Grille01.ipuz"));
    QVERIFY2(guard.unanswered().isEmpty(), qPrintable(guard.unanswered().join(QLatin1Char('\n'))));
    const QJsonObject ipuz = QJsonDocument::fromJson(testing::readBytes(path)).object();
    QCOMPARE(ipuz.value(QStringLiteral("title")).toString(), QStringLiteral("Grille01"));
    // Row 0, column 1 is cell 1, the first white one, since the grid begins with a black cell.
    QCOMPARE(ipuz.value(QStringLiteral("saved"))[0][1].toString(), fixture.source.letters.at(1));
}

// No printer here: the print dialog prints to a PDF file, which shows what a printer gets.
void TestExportDialogs::printOnAPdfPrinter()
{
    Fixture fixture(40);
    MainWindow& window = fixture.program.start();
    testing::UnexpectedModalGuard guard;
    const QString path = fixture.program.path(QStringLiteral("imprimé.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Set before the command runs, so that accepting the print dialog writes the file at `path`.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Shown shown;
    ModalAnswerer answerer({choose(&shown, true, true), print(&shown)});
    printGrid(&window, fixture.source, &printer);
    QVERIFY(answerer.wait());

    QCOMPARE(shown.dialogs, (QStringList{dialog(QStringLiteral("DlgOptionsImpression"), texts::printTitle()),
                                         dialog(QStringLiteral("DlgImprimer"), texts::printTitle())}));
    QVERIFY2(guard.unanswered().isEmpty(), qPrintable(guard.unanswered().join(QLatin1Char('\n'))));
    // The test never sets a page layout, so these two lines check what the printer holds once the
    // command is done.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(exporttest::pdfPageCount(path), 2);
    const QString page = exporttest::flattened(exporttest::pdfPageText(path, 1));
    QVERIFY(page.contains(QFileInfo(kGrid).completeBaseName()));
    // The line above would also hold if "Grille01.grd" were printed, so the full file name must be
    // ruled out separately.
    QVERIFY(!page.contains(kGrid));
    QVERIFY(page.contains(QStringLiteral("Niveau 2/10 — Margot Damier")));
    QVERIFY(exporttest::squeezed(exporttest::pdfPageText(path, 1)).contains(lettersOf(fixture.source.letters.mid(0, 40))));
}

// Each row cancels one dialog of one command: "PDF: file name" accepts the choices, then cancels
// the file dialog.
void TestExportDialogs::cancelWritesNothing_data()
{
    QTest::addColumn<int>("command");  // 0 print, 1 PDF, 2 ipuz
    QTest::addColumn<int>("answered");  // dialogs answered before the one cancelled
    QTest::newRow("print: choices") << 0 << 0;
    QTest::newRow("print: print dialog") << 0 << 1;
    QTest::newRow("PDF: choices") << 1 << 0;
    QTest::newRow("PDF: file name") << 1 << 1;
    QTest::newRow("ipuz: file name") << 2 << 0;
}

void TestExportDialogs::cancelWritesNothing()
{
    QFETCH(int, command);
    QFETCH(int, answered);
    Fixture fixture(40);
    MainWindow& window = fixture.program.start();
    testing::UnexpectedModalGuard guard;
    // Listed once the window has started, so files the program may write on starting do not count
    // as a change.
    const QStringList before = fixture.files();
    // Lies in the program directory, so that a page printed in spite of the cancel would show in
    // files().
    const QString printed = fixture.program.path(QStringLiteral("imprimé.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);

    Shown shown;
    QList<ModalAnswer> answers;
    // The options dialog is the only one that can come before the cancelled one, so one choose()
    // is enough.
    if (answered > 0)
        answers.append(choose(&shown, true, true));
    answers.append(cancel(&shown));
    ModalAnswerer answerer(answers);
    if (command == 0)
        printGrid(&window, fixture.source, &printer);
    else if (command == 1)
        ::exportPdf(&window, fixture.source);
    else
        ::exportIpuz(&window, fixture.source);
    QVERIFY(answerer.wait());
    // Leaves time for a late dialog or file to appear before the checks below say there is none.
    QTest::qWait(100);

    // The answered dialogs plus the cancelled one: cancelling the print dialog gives 1 + 1 = 2,
    // and another dialog after it would make 3.
    QCOMPARE(shown.dialogs.size(), answered + 1);
    QVERIFY2(guard.unanswered().isEmpty(), qPrintable(guard.unanswered().join(QLatin1Char('\n'))));
    QCOMPARE(fixture.files(), before);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestExportDialogs)
#include "test_export_dialogs.moc"

// The "Fichier" entries act on the grid being solved, as the window's models hold it: off
// until a grid is shown, Ctrl+P winning over a focused cell, the letters typed so far saved.
void TestExportDialogs::menuEntriesExportTheGridShown()
{
    Fixture fixture(0);
    MainWindow& window = fixture.program.start();
    const QStringList names{QStringLiteral("MnuImprimer"), QStringLiteral("MnuExportPdf"),
                            QStringLiteral("MnuExportIpuz")};
    for (const QString& name : names) {
        QAction* entry = window.findChild<QAction*>(name);
        QVERIFY2(entry, qPrintable(name));
        QVERIFY2(!entry->isEnabled(), qPrintable(name));
    }
    QCOMPARE(window.findChild<QAction*>(names.at(0))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    testing::openGrid(window, kGrid);
    for (const QString& name : names)
        QVERIFY2(window.findChild<QAction*>(name)->isEnabled(), qPrintable(name));
    const QStringList answers = fixture.source.puzzle.answers;
    // Black cells hold "$" and do not match, so this is the first white cell: 1 in a grid that
    // begins "$RIANTE".
    const int first = int(answers.indexOf(QRegularExpression(QStringLiteral("^[A-Z]$"))));
    QVERIFY(first >= 0);
    // Typed in lower case, while the checks at the end expect the capital of the solution. The
    // letter goes to the focused cell, which must be the first white one once the grid is open.
    testing::typeText(answers.at(first).toLower());

    Shown shown;
    {
        // The block ends this answerer before the next is built, so the two never wait for dialogs
        // at the same time.
        ModalAnswerer answerer({cancel(&shown)});
        // Sent to the focused cell rather than to the window, so the shortcut has to win over the
        // cell's own handling of keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(answerer.wait());
    }
    QCOMPARE(shown.dialogs, QStringList{dialog(QStringLiteral("DlgOptionsImpression"), texts::printTitle())});

    const QString path = fixture.program.path(QStringLiteral("depuis le menu.ipuz"));
    ModalAnswerer answerer({saveAs(&shown, path)});
    window.findChild<QAction*>(names.at(2))->trigger();
    QVERIFY(answerer.wait());
    const QJsonObject ipuz = QJsonDocument::fromJson(testing::readBytes(path)).object();
    QCOMPARE(ipuz.value(QStringLiteral("title")).toString(), QStringLiteral("Grille01"));
    // Turns the cell's index into a row and a column: with 14 columns, cell 1 is row 0, column 1.
    const int row = first / grid::kColumns;
    const int column = first % grid::kColumns;
    QCOMPARE(ipuz.value(QStringLiteral("saved"))[row][column].toString(), answers.at(first));
    QCOMPARE(ipuz.value(QStringLiteral("solution"))[row][column].toString(), answers.at(first));
}
