// Creating a grid on the real window: Créer, the name question, the written file, opening it.
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "commands/create_grid.h"
#include "grid/grid_file.h"
#include "commands/texts.h"
#include "window/widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringEncoder>

using testing::ModalAnswerer;
using testing::ModalSeen;
using testing::Program;

namespace {

// The fixture is copied in under this name, so each test starts with one openable grid in the
// program directory; a test that saves a new grid then finds two names in the list.
const QString kExisting = QStringLiteral("Existe.grd");
const QString kFixture = QStringLiteral("progress_grid.grd=Existe.grd");

QByteArray windows1252(const QString& text)
{
    // This encoding takes one byte per character, so é becomes the single byte E9 where UTF-8
    // would give two. Byte comparisons against the golden files depend on that.
    QStringEncoder encode("windows-1252");
    return encode(text);
}

// The editor's text as the program writes it: CR LF line ends, Windows-1252.
QByteArray editorBytes(MainWindow& window)
{
    // toPlainText() separates lines with a bare LF whatever the source text used, so the CR has to
    // be put back before comparing with file bytes.
    return windows1252(testing::ui(window).Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// Without a window manager nothing gives the activation back once a box has gone.
void reactivate(MainWindow& window)
{
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so tests
    // that go on typing need this wait. A timeout only warns, and the test then fails at its own
    // check.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("The window did not become active again");
}

// Clicks Créer with `answers` lined up in the order the boxes should appear, and returns the boxes
// actually met. A missing box only gives a warning here, so callers compare the size of the result
// with what they expected.
QList<ModalSeen> clickCreate(MainWindow& window, const QList<testing::ModalAnswer>& answers)
{
    // The answers must be in place before the click: the boxes are modal and hold up the code that
    // opened them until somebody replies.
    ModalAnswerer boxes(answers);
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    if (!boxes.wait())
        qWarning("Créer: only %d of %d boxes appeared", int(boxes.seen().size()), int(answers.size()));
    reactivate(window);
    return boxes.seen();
}

// Créer, accepting `name`, then the instructions.
bool createNamed(MainWindow& window, const QString& name)
{
    return clickCreate(window, {testing::typeInput(name), testing::okay()}).size() == 2;
}

// Installs no box handling of its own. A test that expects a box on saving creates its
// ModalAnswerer before this call, and one that forbids boxes creates its UnexpectedModals before
// it.
void clickSave(MainWindow& window)
{
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
}

// Clicks creation cell `index` and types `text` from there, as an author does.
void typeInGrid(MainWindow& window, int index, const QString& text)
{
    // One click is enough for a whole text, because the focus moves on by itself after each
    // character: "ab$" from cell 0 fills cells 0, 1 and 2 and leaves the focus on cell 3.
    QTest::mouseClick(testing::casCell(window, index), Qt::LeftButton);
    testing::typeText(text);
}

// Puts the cursor at the end of editor line `line` (0-based) and types `text`; with
// `replace`, the line's text is selected first and replaced.
void editLine(MainWindow& window, int line, const QString& text, bool replace = false)
{
    QPlainTextEdit* editor = testing::ui(window).Text1;
    // The click gives the editor the keyboard focus that typeText needs. Where the cursor lands
    // doesn't matter, since Ctrl+Home moves it next.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    // Down moves by displayed lines, so the count matches `line` only as long as no line above the
    // target is wrapped.
    for (int i = 0; i < line; ++i)
        QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_End);
    // The cursor is at the line's end here, so Shift+Home selects back to its start and the first
    // typed character replaces the selection. Without `replace` the text is appended.
    if (replace)
        QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    testing::typeText(text);
}

// Dir1 to the parent directory and back, which lists the program directory's files anew.
void reopenProgramDirectory(MainWindow& window, const Program& program)
{
    // QFileInfo::dir() gives the parent even when the path is itself a directory, so the first
    // step goes to the parent's name and the second comes back by the directory's own name.
    const QFileInfo directory(program.dir());
    testing::openDirectory(window, directory.dir().dirName());
    testing::openDirectory(window, directory.fileName());
}

// Names only, hidden and system entries included, so that a partial or temporary file left by a
// save shows up as a difference. Changed contents don't show here; tests compare bytes for that.
QStringList entries(const Program& program)
{
    return QDir(program.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The end-to-end grid: letters running through the alphabet, black cells every 9th cell.
bool endToEndBlack(int index)
{
    // Black cells are 4, 13, 22 and so on. With 14 cells to a row, the first row has them in
    // columns 4 and 13 and the second in column 8, so they fall in different columns from row to
    // row.
    return index % 9 == 4;
}
QChar endToEndLetter(int index)
{
    // Letters follow the cell index, not the count of white cells: 25 gives Z, 26 gives A again,
    // and the letter of a black cell is skipped, so D in cell 3 is followed by F in cell 5.
    return QChar(u'A' + index % 26);
}

}  // namespace

// Qt Test runs the private slots as tests, in declaration order; a slot ending in _data only
// supplies rows to the test of the same name. Each test builds its own Program, so no grid file or
// window state passes from one to the next.
class TestCreateGrid : public QObject
{
    Q_OBJECT

private slots:
    void editorStartsWithTemplate();
    void createShowsEditorAndAsksName();
    void saveWritesGridFile();
    void nameMissingAtSave_data();
    void nameMissingAtSave();
    void refusedNames_data();
    void refusedNames();
    void commaInDefinitionSurvivesRoundTrip();
    void openingGridEndsCreation();
    void checkIsOffWhileCreating();
    void saveIntoReadOnlyDirectory();
    void createSaveOpenAndSolve();
};

void TestCreateGrid::editorStartsWithTemplate()
{
    const QByteArray golden = testing::readBytes(testing::dataPath(QStringLiteral("creation_template")));
    QCOMPARE(golden.count("\r\n"), 30);
    QCOMPARE(windows1252(grid::definitionsTemplate()), golden);

    Program program({kFixture});
    MainWindow& window = program.start();
    // The editor holds the template from the start, while still hidden; Créer only has to show it.
    QVERIFY(!testing::ui(window).Text1->isVisible());
    QCOMPARE(editorBytes(window), golden);
}

void TestCreateGrid::createShowsEditorAndAsksName()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    // A grid is opened first so that the lists have something in them; otherwise the empty lists
    // checked after Créer would prove nothing.
    testing::openGrid(window, kExisting);
    QVERIFY(testing::ui(window).List1->count() > 0);

    // okay() on the name question accepts the proposed value unchanged, which is why Label11 ends
    // up with Grille52.grd below.
    const QList<ModalSeen> seen = clickCreate(window, {testing::okay(), testing::okay()});
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(0).isInput);
    QCOMPARE(seen.at(0).title, QStringLiteral("Nouvelle Grille"));
    QCOMPARE(seen.at(0).inputLabel,
             QStringLiteral("Veuillez rentrer un Nom  de grille INEXISTANT avec l'extension (.grd) , (par exemple : Grille52.grd)"));
    QCOMPARE(seen.at(0).inputValue, QStringLiteral("Grille52.grd"));
    QCOMPARE(seen.at(1).text,
             QStringLiteral(" Remplissez COMPLETEMENT la grille ,TOUTES les définitions , le NIVEAU en fin de texte , "
                            "suivi de  ENREGISTRER . (Le signe ($) affichera les cases noires.) En cas de difficulté ,voyez l'aide."));
    QCOMPARE(seen.at(1).title, QStringLiteral("Créer"));
    QCOMPARE(seen.at(1).icon, QMessageBox::Warning);

    QVERIFY(testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Text1->isVisible());
    QVERIFY(!testing::ui(window).Cadre2->isVisible());
    QVERIFY(!testing::ui(window).Command1->isEnabled());
    QVERIFY(!testing::ui(window).Command3->isEnabled());
    QCOMPARE(testing::ui(window).List1->count(), 0);
    QCOMPARE(testing::ui(window).List2->count(), 0);
    QCOMPARE(testing::ui(window).Label11->text(), program.path(QStringLiteral("Grille52.grd")));
    // Answering the question only reserves the name in the window; nothing reaches the disk until
    // the save.
    QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("Grille52.grd"))));
}

void TestCreateGrid::saveWritesGridFile()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    QCOMPARE(clickCreate(window, {testing::okay(), testing::okay()}).size(), 2);
    // Covers a plain letter, a black cell and an accented letter in cells 0 to 3. Cell 27 is the
    // end of the second row (14 to 27) and cell 195 the end of the fourteenth, so row ends are
    // exercised too.
    typeInGrid(window, 0, QStringLiteral("cr$é"));
    typeInGrid(window, 27, QStringLiteral("$"));
    typeInGrid(window, 195, QStringLiteral("z"));
    editLine(window, 3, QStringLiteral(" Infinitif"));
    editLine(window, 29, QStringLiteral("Niveau : 5 / 10 {Hélène}"), true);
    // Taken before the save, to be compared with what the editor shows when the next creation
    // begins.
    const QString edited = testing::ui(window).Text1->toPlainText();

    {
        testing::UnexpectedModals none;
        clickSave(window);
        QCOMPARE(none.seen(), QStringList());
    }
    QCOMPARE(testing::readBytes(program.path(QStringLiteral("Grille52.grd"))),
             testing::readBytes(testing::dataPath(QStringLiteral("creation_written.grd"))));
    QVERIFY(!testing::ui(window).Text1->isVisible());
    QVERIFY(!testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Image2->isVisible());
    // Written into the directory listed, it shows in the file list, chosen, once listed again.
    testing::waitForListing(window);
    // currentItem() is null when nothing is chosen. QVERIFY leaves the test in that case, before
    // the next line would dereference it.
    QVERIFY(testing::ui(window).File1->currentItem());
    QCOMPARE(testing::ui(window).File1->currentItem()->text(), QStringLiteral("Grille52.grd"));
    QCOMPARE(testing::ui(window).File1->count(), 2);

    // The next grid starts from this one's definitions, in an empty grid.
    QCOMPARE(clickCreate(window, {testing::cancelInput()}).size(), 1);
    QVERIFY(testing::ui(window).Text1->isVisible());
    QCOMPARE(testing::ui(window).Text1->toPlainText(), edited);
    for (int i = 0; i < grid::kCellCount; ++i) {
        QVERIFY(testing::casCell(window, i)->text().isEmpty());
        QVERIFY(testing::casCell(window, i)->isWhite());
    }
}

void TestCreateGrid::nameMissingAtSave_data()
{
    QTest::addColumn<QString>("createAnswer");  // "-" cancels
    QTest::addColumn<QString>("takenMeanwhile");  // a file that appears before the save
    QTest::addColumn<QString>("saveAnswer");    // "-" cancels
    QTest::addColumn<QString>("written");       // the file the save writes, if any

    // Cancelling and accepting an empty name both leave the grid unnamed, so the question comes
    // back at the save. In the last two rows the name was free at Créer and is taken by the time
    // of the save.
    QTest::newRow("cancelled, cancelled again") << "-" << "" << "-" << "";
    QTest::newRow("emptied, cancelled again") << "" << "" << "-" << "";
    QTest::newRow("cancelled, then named") << "-" << "" << "Tardive.grd" << "Tardive.grd";
    QTest::newRow("name taken since, cancelled") << "Prise.grd" << "Prise.grd" << "-" << "";
    QTest::newRow("name taken since, renamed") << "Prise.grd" << "Prise.grd" << "Autre.grd" << "Autre.grd";
}

void TestCreateGrid::nameMissingAtSave()
{
    QFETCH(QString, createAnswer);
    QFETCH(QString, takenMeanwhile);
    QFETCH(QString, saveAnswer);
    QFETCH(QString, written);
    const auto answer = [](const QString& text) {
        return text == QStringLiteral("-") ? testing::cancelInput() : testing::typeInput(text);
    };

    Program program({kFixture});
    MainWindow& window = program.start();
    // The instructions box follows only when a name was given, so a named row needs two answers
    // and an unnamed one needs one.
    const bool named = createAnswer != QStringLiteral("-") && !createAnswer.isEmpty();
    QList<testing::ModalAnswer> createAnswers{answer(createAnswer)};
    if (named)
        createAnswers.append(testing::okay());
    QCOMPARE(clickCreate(window, createAnswers).size(), createAnswers.size());
    // Without a name the label keeps its initial caption, "Label11". The check after the save
    // makes sure that this caption is never used as a file name.
    if (!named)
        QCOMPARE(testing::ui(window).Label11->text(), QStringLiteral("Label11"));
    typeInGrid(window, 0, QStringLiteral("a"));
    const QByteArray taken("pas une grille\r\n");
    // The file appears only after Créer has accepted the name, so the clash can be noticed at the
    // save alone.
    if (!takenMeanwhile.isEmpty())
        QVERIFY(testing::writeBytes(program.path(takenMeanwhile), taken));
    // Listed after the planted file was written, so that a successful save adds exactly one entry
    // to this list.
    const QStringList before = entries(program);

    ModalAnswerer question({answer(saveAnswer)});
    clickSave(window);
    QVERIFY(question.wait());
    QVERIFY(question.at(0).isInput);
    QCOMPARE(question.at(0).title, QStringLiteral("Nouvelle Grille"));
    QCOMPARE(question.at(0).inputLabel, texts::createPrompt());

    // The file that took the name must keep its own bytes, whether the user cancels or chooses
    // another name.
    if (!takenMeanwhile.isEmpty())
        QCOMPARE(testing::readBytes(program.path(takenMeanwhile)), taken);
    QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("Label11"))));
    // Without a name nothing is written and the creation stays open, so the author loses no work.
    if (written.isEmpty()) {
        QCOMPARE(entries(program), before);
        QVERIFY(testing::ui(window).cadre1->isVisible());
        QVERIFY(testing::ui(window).Text1->isVisible());
    } else {
        QCOMPARE(entries(program).size(), before.size() + 1);
        // The typed "a" is stored in upper case, and 13 commas separate the 14 cells of the first
        // row, the other 13 being empty.
        QVERIFY(testing::readBytes(program.path(written)).startsWith("A,,,,,,,,,,,,,\r\n"));
        QCOMPARE(testing::ui(window).Label11->text(), program.path(written));
        QVERIFY(!testing::ui(window).cadre1->isVisible());
    }
}

void TestCreateGrid::refusedNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");

    QTest::newRow("existing name") << "Existe.grd" << true;
    // Refused although no file is called plain "Existe": the name is completed to Existe.grd
    // before it is compared with the files present. The last row shows the same completion on a
    // free name.
    QTest::newRow("existing name without .grd") << "Existe" << true;
    QTest::newRow("slash") << "sous/Neuve.grd" << true;
    QTest::newRow("backslash") << "sous\\Neuve.grd" << true;
    QTest::newRow("without .grd") << "Neuve" << false;
}

void TestCreateGrid::refusedNames()
{
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    Program program({kFixture});
    const QByteArray existing = testing::readBytes(program.path(kExisting));
    MainWindow& window = program.start();

    // An accepted name brings two boxes: question, instructions. A refused one brings four:
    // question, error, question again, instructions. Every row ends with the name Neuve.grd, typed
    // with or without the extension.
    QList<testing::ModalAnswer> answers{testing::typeInput(answer)};
    if (refused)
        answers << testing::okay() << testing::typeInput(QStringLiteral("Neuve.grd"));
    answers << testing::okay();
    const QList<ModalSeen> seen = clickCreate(window, answers);
    QCOMPARE(seen.size(), answers.size());
    if (refused) {
        QCOMPARE(seen.at(1).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(1).text.contains(answer), qPrintable(seen.at(1).text));
        QVERIFY(seen.at(2).isInput);
        QCOMPARE(seen.at(2).inputLabel, texts::createPrompt());
        // The question comes back holding the refused text, so the user can correct it instead of
        // starting over.
        QCOMPARE(seen.at(2).inputValue, answer);
    }
    QCOMPARE(seen.last().title, QStringLiteral("Créer"));
    QCOMPARE(testing::ui(window).Label11->text(), program.path(QStringLiteral("Neuve.grd")));

    testing::UnexpectedModals none;
    clickSave(window);
    QCOMPARE(none.seen(), QStringList());
    QVERIFY(QFileInfo::exists(program.path(QStringLiteral("Neuve.grd"))));
    QCOMPARE(testing::readBytes(program.path(kExisting)), existing);
    // "sous" does not exist beforehand; a refused path must not have created it either.
    QVERIFY(!QFileInfo::exists(program.path(QStringLiteral("sous"))));
}

void TestCreateGrid::commaInDefinitionSurvivesRoundTrip()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    QVERIFY(createNamed(window, QStringLiteral("Virgule.grd")));
    editLine(window, 1, QStringLiteral(", suite"));
    clickSave(window);
    // Commas separate the fields of the file, so a definition that contains one is written between
    // quotes. H3, which has none, stays unquoted.
    QVERIFY(testing::readBytes(program.path(QStringLiteral("Virgule.grd"))).contains("\r\n\"H2...Exemple, suite\"\r\nH3..."));

    reopenProgramDirectory(window, program);
    testing::UnexpectedModals none;
    testing::openGrid(window, QStringLiteral("Virgule.grd"));
    QCOMPARE(none.seen(), QStringList());
    // Had the comma split H2 in two, every later field would have moved by one: item 2 would read
    // " suite" instead of H3, and the level would no longer land in Label8.
    QCOMPARE(testing::ui(window).List1->count(), 15);
    QCOMPARE(testing::ui(window).List1->item(1)->text(), QStringLiteral("H2...Exemple, suite"));
    QCOMPARE(testing::ui(window).List1->item(2)->text().left(5), QStringLiteral("H3..."));
    QCOMPARE(testing::ui(window).List1->item(14)->text(), QString(73, QLatin1Char('.')));
    QCOMPARE(testing::ui(window).List2->count(), 14);
    QCOMPARE(testing::ui(window).List2->item(13)->text(), QStringLiteral("N..."));
    QCOMPARE(testing::ui(window).Label8->text(), QStringLiteral("Niveau :    / 10 {Auteur}"));
}

void TestCreateGrid::openingGridEndsCreation()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    QVERIFY(createNamed(window, QStringLiteral("Essai.grd")));
    typeInGrid(window, 0, QStringLiteral("ab"));

    testing::openGrid(window, kExisting);
    QVERIFY(!testing::ui(window).cadre1->isVisible());
    QVERIFY(!testing::ui(window).Text1->isVisible());
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    QVERIFY(testing::ui(window).Command1->isEnabled());
    QVERIFY(testing::ui(window).Command3->isEnabled());
    // The letters typed for the unsaved grid must be gone, not left behind in the creation cells.
    QCOMPARE(testing::casCell(window, 0)->text(), QString());
    QCOMPARE(testing::casCell(window, 1)->text(), QString());
    QCOMPARE(testing::ui(window).List1->count(), 15);
}

// With a solved grid behind it, a check would read that grid's answers over the grid being
// created: its button, its icon, its menu entry and Ctrl+C all leave the new grid alone.
void TestCreateGrid::checkIsOffWhileCreating()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    testing::openGrid(window, kExisting);
    const grid::FieldsRead answers = grid::readGridFile(program.path(kExisting), grid::kCellCount);
    QVERIFY(answers.ok());
    // The file's first fields are the answers, one per cell. Copying them in makes the opened grid
    // fully solved, so a check that ran by mistake would have a result to show.
    for (int i = 0; i < grid::kCellCount; ++i)
        testing::cosCell(window, i)->setText(answers.fields.at(i));
    // Confirms that the entry was enabled beforehand; otherwise finding it disabled during the
    // creation would say nothing.
    QVERIFY(testing::ui(window).MnuControl->isEnabled());
    QVERIFY(createNamed(window, QStringLiteral("Essai.grd")));
    typeInGrid(window, 0, QStringLiteral("ab$"));
    QVERIFY(!testing::ui(window).MnuControl->isEnabled());

    {
        testing::UnexpectedModals none;
        // Three typed characters have moved the focus to cell 3, so Ctrl+C goes where an author's
        // key press would. The check also rules out a null focus widget on the next line.
        QVERIFY(QApplication::focusWidget() == testing::casCell(window, 3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QTest::mouseClick(testing::ui(window).Picture5, Qt::LeftButton);
        QTest::mouseClick(testing::ui(window).Command1, Qt::LeftButton);
        // Lets the event loop run for a moment, so that a box opened with a delay would still be
        // caught.
        QTest::qWait(100);
        QCOMPARE(none.seen(), QStringList());
    }
    QVERIFY(!testing::ui(window).Label6->isVisible());
    QCOMPARE(window.game().authoring().grid().texts().mid(0, 4),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), grid::blackMarker(), QString()}));
    QVERIFY(testing::casCell(window, 2)->isBlack());
    // Starts at 4 because the texts of cells 0 to 3 have just been compared. An answer from the
    // solved grid would show up in the cells that follow.
    for (int i = 4; i < grid::kCellCount; ++i)
        QVERIFY2(testing::casCell(window, i)->text().isEmpty() && testing::casCell(window, i)->isWhite(), qPrintable(QString::number(i)));

    // Opening a grid ends the creation and gives the check back.
    testing::openGrid(window, kExisting);
    QVERIFY(testing::ui(window).MnuControl->isEnabled());
    QVERIFY(testing::ui(window).Command1->isEnabled());
}

void TestCreateGrid::saveIntoReadOnlyDirectory()
{
    // Root may write whatever the permission bits say, so the save would succeed. The test is run
    // again by name as another user, and that run's exit code decides the result here.
    if (testing::runningAsRoot()) {
        if (!testing::setprivAvailable())
            QSKIP("Running as root, which writes into read-only directories, and setpriv is missing to run as another user");
        const testing::UnprivilegedRun run = testing::runUnprivileged(QStringLiteral("saveIntoReadOnlyDirectory"));
        QVERIFY2(run.started && run.exitCode == 0, qPrintable(run.output));
        return;
    }
    Program program({kFixture});
    MainWindow& window = program.start();
    QVERIFY(createNamed(window, QStringLiteral("Essai.grd")));
    typeInGrid(window, 0, QStringLiteral("ab"));
    const QStringList before = entries(program);

    const QFileDevice::Permissions writable = QFile(program.dir()).permissions();
    // Read and execute remain, so the directory can still be entered and listed, but no file can
    // be created in it.
    QVERIFY(QFile(program.dir()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ModalAnswerer box({testing::okay()});
    clickSave(window);
    const bool answered = box.wait();
    // Done before the first QVERIFY after the save, since a failing QVERIFY returns at once and
    // would leave the directory read-only.
    QFile(program.dir()).setPermissions(writable);  // so that the directory can be removed
    QVERIFY(answered);
    QCOMPARE(box.at(0).title, QStringLiteral("Cruciverbe"));
    QCOMPARE(box.at(0).icon, QMessageBox::Critical);
    // The failed save leaves no partial file behind, and the creation stays open with its letters
    // so that it can be saved again.
    QCOMPARE(entries(program), before);
    QVERIFY(testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Text1->isVisible());
    QCOMPARE(testing::casCell(window, 1)->text(), QStringLiteral("B"));
    QCOMPARE(box.at(0).text, QStringLiteral("Erreur N°70"));
}

void TestCreateGrid::createSaveOpenAndSolve()
{
    Program program({kFixture});
    MainWindow& window = program.start();
    QVERIFY(createNamed(window, QStringLiteral("Essai.grd")));
    QString authored;
    QString answers;
    // `authored` has one character per cell and begins "abcd$fgh"; `answers` has the white cells
    // only and begins "ABCDFGH", because typing a solution passes over black cells.
    for (int i = 0; i < grid::kCellCount; ++i) {
        authored += endToEndBlack(i) ? QStringLiteral("$") : QString(endToEndLetter(i).toLower());
        if (!endToEndBlack(i))
            answers += endToEndLetter(i);
    }
    typeInGrid(window, 0, authored);
    editLine(window, 29, QStringLiteral("Niveau : 2 / 10 {Essai}"), true);
    clickSave(window);
    QVERIFY(QFileInfo::exists(program.path(QStringLiteral("Essai.grd"))));

    reopenProgramDirectory(window, program);
    // Lives until the end of the test, so it covers the opening, the typing and the check alike.
    testing::UnexpectedModals none;
    testing::openGrid(window, QStringLiteral("Essai.grd"));
    QCOMPARE(none.seen(), QStringList());
    for (int i = 0; i < grid::kCellCount; ++i) {
        // A newly opened grid shows its black cells but keeps the answers hidden, so white cells
        // must be empty.
        QVERIFY2(testing::cosCell(window, i)->isBlack() == endToEndBlack(i), qPrintable(QString::number(i)));
        QVERIFY2(testing::cosCell(window, i)->text() == (endToEndBlack(i) ? grid::blackMarker() : QString()),
                 qPrintable(QString::number(i)));
    }
    QCOMPARE(testing::ui(window).List1->count(), 15);
    QCOMPARE(testing::ui(window).List1->item(1)->text(), QStringLiteral("H2...Exemple"));
    QCOMPARE(testing::ui(window).List2->count(), 14);
    QCOMPARE(testing::ui(window).List2->item(0)->text(), QStringLiteral("A..."));
    QCOMPARE(testing::ui(window).Label8->text(), QStringLiteral("Niveau : 2 / 10 {Essai}"));

    // No cell is clicked first: opening the grid has to leave the focus on the first cell. Typing
    // in lower case also checks the conversion to capitals.
    testing::typeText(answers.toLower());
    for (int i = 0; i < grid::kCellCount; ++i) {
        const QString expected = endToEndBlack(i) ? grid::blackMarker() : QString(endToEndLetter(i));
        QVERIFY2(testing::cosCell(window, i)->text() == expected, qPrintable(QString::number(i)));
    }
    QTest::mouseClick(testing::ui(window).Command1, Qt::LeftButton);
    QCOMPARE(none.seen(), QStringList());
    QVERIFY(testing::ui(window).Label6->isVisible());
    QCOMPARE(testing::ui(window).Label6->text(), QStringLiteral("Bravo, Aucune Erreur."));
}

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class
// for the test to link.
QTEST_MAIN(TestCreateGrid)
#include "test_create_grid.moc"
