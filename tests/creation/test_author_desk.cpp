// The author's desk on the real window: the suggestions and possible letters of the current
// slot, "Remplir" in its worker thread, "Vérifier la grille", and a missing word list.
#include "support/creating.h"
#include "support/modal.h"
#include "support/controls.h"
#include "support/program.h"

#include "authoring/grid_check.h"
#include "authoring/slots.h"
#include "authoring/word_list.h"
#include "authoring/word_list_file.h"
#include "commands/texts.h"
#include "window/author_desk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QSet>

using testing::Program;

namespace {

QString deskData(const QString& name)
{
    return testing::dataPath(QStringLiteral("creation_desk/") + name);
}

// The list made at build time, or an empty path when it was not.
QString realListPath()
{
    const QString path = QStringLiteral(CRUCIVERBE_WORD_LIST_FILE);
    return QFileInfo::exists(path) ? path : QString();
}

// The word list's place in the program's own folder. A test that needs a list puts it here before
// the first Créer, because it is read then and kept for the rest of the run.
QString listIn(const Program& program)
{
    return program.path(authoring::wordListFileName());
}

using namespace testing::creating;

// The desk's controls, found by their names.
struct Desk
{
    // Looks every control up once and keeps plain pointers, which the window goes on owning. Build
    // it only after the first Créer: until then the window has no desk to find. It can be kept
    // across later steps, since the same controls are updated in place.
    explicit Desk(MainWindow& w)
        : desk(w.findChild<AuthorDesk*>(QStringLiteral("BureauAuteur"))),
          listState(named<QLabel>(w, "EtatListe")), title(named<QLabel>(w, "TitreSuggestions")),
          count(named<QLabel>(w, "NombreMots")), suggestions(named<QListView>(w, "Suggestions")),
          letters(named<QLabel>(w, "LettresPossibles")), fill(named<QPushButton>(w, "Remplir")),
          cancel(named<QPushButton>(w, "AnnulerRemplir")), progress(named<QProgressBar>(w, "ProgressionRemplir")),
          message(named<QLabel>(w, "MessageRemplir")), rare(named<QCheckBox>(w, "FormesRares")),
          extra(named<QPushButton>(w, "ListeEnPlus")), remove(named<QPushButton>(w, "RetirerListe")),
          extraName(named<QLabel>(w, "NomListeEnPlus")), check(named<QPushButton>(w, "VerifierGrille")),
          findings(named<QListWidget>(w, "Constats")), demand(named<QComboBox>(w, "Exigence")),
          otherFill(named<QPushButton>(w, "AutreRemplissage"))
    {
    }

    AuthorDesk* desk;
    // Shows the load error and the notice that the aids are off when the list can't be read.
    QLabel* listState;
    QLabel* title;
    QLabel* count;
    QListView* suggestions;
    // One sentence about the current cell: the letters that fit, that none does, or that it is
    // black. Before a cell is chosen it asks for one.
    QLabel* letters;
    QPushButton* fill;
    QPushButton* cancel;
    QProgressBar* progress;
    // Outcome of the last added list or fill: words read, cells written, the blocking slot or the
    // interruption.
    QLabel* message;
    QCheckBox* rare;
    QPushButton* extra;
    QPushButton* remove;
    QLabel* extraName;
    QPushButton* check;
    // Each row carries its kind and its cell as item data, so tests needn't parse the French
    // sentence.
    QListWidget* findings;
    QComboBox* demand;
    // Disabled before the first fill and enabled once one has completed.
    QPushButton* otherFill;
};

// A label as the author reads it: paths may carry invisible break points.
QString shown(const QLabel* label)
{
    // U+200B is the zero-width space. Without removing it, a message holding a path would differ
    // from the expected text while looking the same. text() returns a copy, so the label keeps its
    // break points.
    return label->text().remove(QChar(0x200B));
}

// "CAP COL": the words of a test row.
QStringList wordsOf(const char* spaced)
{
    // Read as Latin-1, so the rows keep to unaccented capitals. An empty string gives an empty
    // list.
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Every creation cell black but `whites`, set as a command sets them.
void blackenAllBut(MainWindow& window, const QList<int>& whites)
{
    // White cells are left as they are rather than emptied, so this belongs before any typing.
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (!whites.contains(i))
            testing::casCell(window, i)->setText(grid::blackMarker());
    }
}

// Cell indexes of a rectangle, with top and left counted from 0, row by row. Rows are 14 cells
// wide, so block(2, 3, 1, 4) gives 31, 32, 33 and 34. rowText and the letter loops depend on this
// order.
QList<int> block(int top, int left, int rows, int columns)
{
    QList<int> cells;
    for (int row = top; row < top + rows; ++row) {
        for (int column = left; column < left + columns; ++column)
            cells.append(grid::indexAt(row, column));
    }
    return cells;
}

// Any grid: without one the window starts with an error box.
const QString kGrid = QStringLiteral("progress_grid.grd");

// The small list's playground: rows 1 to 3, columns A to E, white; the rest black.
const QList<int> kPlayground = block(0, 0, 3, 5);

// Steps apart by ";": "click I" clicks creation cell I, "type X" types X where the focus is,
// "mode" clicks Command6, "rare" clicks « Autoriser les formes rares ».
void runSteps(MainWindow& window, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting on spaces means a "type" step can't type a space; "click" and "type" need
        // exactly one argument.
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        const QString& verb = words.at(0);
        // The check box is clicked 4 pixels from its left edge, on its indicator, because the
        // middle of a wide box may lie beyond the part that reacts. An unknown verb fails the test
        // but returns only from this helper, so the caller still runs on.
        if (verb == QStringLiteral("click"))
            QTest::mouseClick(testing::casCell(window, words.at(1).toInt()), Qt::LeftButton);
        else if (verb == QStringLiteral("type"))
            testing::typeText(words.at(1));
        else if (verb == QStringLiteral("mode"))
            QTest::mouseClick(testing::ui(window).Command6, Qt::LeftButton);
        else if (verb == QStringLiteral("rare"))
            QTest::mouseClick(Desk(window).rare, Qt::LeftButton, {}, QPoint(4, Desk(window).rare->height() / 2));
        else
            QFAIL(qPrintable(step));
    }
    settle();
}

QString rowText(MainWindow& window, const QList<int>& cells)
{
    // Cells are joined without separators, so an empty one leaves no trace: A, empty, B reads
    // "AB". A black cell shows as its marker.
    QString text;
    for (int cell : cells)
        text += testing::casCell(window, cell)->text();
    return text;
}

// The current cell as the authoring state records it, empty when there is none. It is separate
// from the keyboard focus, which is why tests that care compare both.
std::optional<int> focusCell(MainWindow& window)
{
    return window.game().authoring().focusCell();
}

// Clicks the first finding of `kind` in Constats.
void clickFinding(MainWindow& window, authoring::Finding::Kind kind)
{
    QListWidget* list = Desk(window).findings;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(AuthorDesk::kKindRole).toInt() == int(kind)) {
            // Scrolling comes first: the item's rectangle is relative to the viewport, and a row
            // outside it could not be clicked.
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            return;
        }
    }
    // Ends only this helper. The test is marked as failed, yet the caller's next lines still run.
    QFAIL("no such finding");
}

}  // namespace

// Drives the desk as an author would, with mouse and keys on the real window. Tests start alike:
// put a word list in the program's folder, start it, enter creation, blacken the cells that are
// not wanted, then run steps and read the desk's labels. Most use a small list whose words are
// known, so results can be written out exactly. The fill, its cancelling and the long suggestion
// list need the real French list and are skipped when it was not built. Results are often checked
// twice, in the visible cells and in the draft behind them.
class TestAuthorDesk : public QObject
{
    Q_OBJECT

private slots:
    void suggestions_data();
    void suggestions();
    void writeSuggestion_data();
    void writeSuggestion();
    void feasibleLetters_data();
    void feasibleLetters();
    void extraList();
    void fill();
    void everyWordReachable();
    void cancelFill();
    void blockingSlot_data();
    void blockingSlot();
    void checkGrid();
    void missingList_data();
    void missingList();
    void listReadOnceWhenFirstNeeded();
};

void TestAuthorDesk::suggestions_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("words");  // in the list's order: the common ones first

    // Only the words whose letters each start a word down: DOSER, LIGNE, PORTE, AMOUR and
    // PENSE have one that none starts.
    const QStringList fiveLetters = wordsOf("CABLE CADRE CANNE CASER");
    QTest::newRow("row, empty") << "click 0" << "Ligne 1, de A à E" << "4 mots" << fiveLetters;
    QTest::newRow("letters typed narrow it") << "click 0; type ca" << "Ligne 1, de A à E" << "4 mots"
                                             << wordsOf("CABLE CADRE CANNE CASER");
    // Cell 28 is 2 x 14 + 0, the first of row 3. Here the crossing words end in the row instead of
    // starting there, so PENSE is possible, while PORTE, which also fits the typed PO, is ruled
    // out in the next row.
    QTest::newRow("another row") << "click 28; type p" << "Ligne 3, de A à E" << "1 mot" << wordsOf("PENSE");
    QTest::newRow("a crossing rules a word out") << "click 28; type po" << "Ligne 3, de A à E" << "aucun mot"
                                                 << QStringList();
    QTest::newRow("no word fits") << "click 0; type cz" << "Ligne 1, de A à E" << "aucun mot" << QStringList();
    QTest::newRow("rare forms left out") << "click 0; type car" << "Ligne 1, de A à E" << "aucun mot" << QStringList();
    // The same letters as the row before: only the ticked box brings CARRE in.
    QTest::newRow("rare forms allowed") << "rare; click 0; type car" << "Ligne 1, de A à E" << "1 mot"
                                        << wordsOf("CARRE");
    // Words down must also agree with the words across. Cell 2 is the third letter of row 1, where
    // B comes from CABLE and D from CADRE, which leaves room for BON and DOS.
    QTest::newRow("vertical mode: the column") << "mode; click 2" << "Colonne C, de 1 à 3" << "2 mots"
                                               << wordsOf("BON DOS");
    QTest::newRow("vertical letters") << "mode; click 0; type c" << "Colonne A, de 1 à 3" << "1 mot"
                                      << wordsOf("CAP");
    // A second click on Command6 leaves vertical mode for one in which the desk follows the row
    // again.
    QTest::newRow("empty mode: the row") << "mode; mode; click 0" << "Ligne 1, de A à E" << "4 mots" << fiveLetters;
    // The focus stays in cell 0; changing the mode alone must swap the row's words for the
    // column's.
    QTest::newRow("mode changed after") << "click 0; mode" << "Colonne A, de 1 à 3" << "1 mot" << wordsOf("CAP");
    // Cell 4 is the last white one of row 1, and typing moves the focus on to cell 5, which is
    // black.
    QTest::newRow("black cell: no word") << "click 4; type e" << "Suggestions" << "pas de mot ici" << QStringList();
}

void TestAuthorDesk::suggestions()
{
    QFETCH(QString, steps);
    QFETCH(QString, title);
    QFETCH(QString, count);
    QFETCH(QStringList, words);

    Program program({kGrid});
    // Must come before creation starts, or the desk would find no list to read.
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, kPlayground);
    runSteps(window, steps);

    const Desk d(window);
    QVERIFY(d.desk && d.desk->isVisible());
    QCOMPARE(d.title->text(), title);
    QCOMPARE(d.count->text(), count);
    // Compares the order too, not only the set of words.
    QCOMPARE(itemTexts(d.suggestions), words);
}

void TestAuthorDesk::writeSuggestion_data()
{
    QTest::addColumn<bool>("enter");  // Enter on the word rather than a double-click
    QTest::newRow("double-click") << false;
    QTest::newRow("Enter") << true;
}

void TestAuthorDesk::writeSuggestion()
{
    QFETCH(bool, enter);

    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, kPlayground);
    // One letter is typed so that the focus moves from cell 0 to cell 1, the cell it must return
    // to once the word is written.
    runSteps(window, QStringLiteral("click 0; type c"));
    const Desk d(window);
    QCOMPARE(d.count->text(), QStringLiteral("4 mots"));

    // Asks for all exact matches (-1), so a word listed twice would fail the size check below.
    const QModelIndexList found = d.suggestions->model()->match(d.suggestions->model()->index(0, 0), Qt::DisplayRole,
                                                                QStringLiteral("CANNE"), -1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const QPoint at = d.suggestions->visualRect(found.first()).center();
    // Makes the word current first, which Enter needs to know what to write.
    QTest::mouseClick(d.suggestions->viewport(), Qt::LeftButton, {}, at);
    if (enter)
        QTest::keyClick(d.suggestions, Qt::Key_Return);
    else
        QTest::mouseDClick(d.suggestions->viewport(), Qt::LeftButton, {}, at);
    settle();

    const QList<int> row1 = block(0, 0, 1, 5);
    QCOMPARE(rowText(window, row1), QStringLiteral("CANNE"));
    // The cells could show the word while the draft behind them did not hold it, so both are read.
    QString drafted;
    for (int cell : row1)
        drafted += window.game().authoring().text(cell);
    QCOMPARE(drafted, QStringLiteral("CANNE"));
    QCOMPARE(rowText(window, block(1, 0, 1, 5)), QString());  // the rows around stay as they were
    // With all five letters in place, only CANNE itself still fits.
    QCOMPARE(d.count->text(), QStringLiteral("1 mot"));
    // The author types on in the grid, from the cell he was in.
    QCOMPARE(QApplication::focusWidget(), testing::casCell(window, 1));
}

void TestAuthorDesk::feasibleLetters_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("letters");

    // C1 is the third letter of a five-letter row word and the first of a three-letter column word.
    // Across, CABLE, CADRE, CANNE and CASER are listed; down, BON and DOS.
    QTest::newRow("both slots open") << "click 2" << "Lettres possibles en ligne 1, colonne C : BD";
    // An L in D1 leaves CABLE as the only word across, hence B alone.
    QTest::newRow("a letter across") << "click 3; type l; click 2" << "Lettres possibles en ligne 1, colonne C : B";
    // Cell 30 is C3, the end of the column word. An S there leaves DOS, hence D alone.
    QTest::newRow("a letter down") << "click 30; type s; click 2" << "Lettres possibles en ligne 1, colonne C : D";
    // The typed D doesn't narrow the result: the letters are worked out as if the cell itself were
    // empty, so the author sees what could replace it.
    QTest::newRow("its own letter counts") << "click 2; type d; click 2" << "Lettres possibles en ligne 1, colonne C : BD";
    // No five-letter word of the list begins with X, so the row word is impossible whatever C1
    // holds.
    QTest::newRow("none fits") << "click 0; type x; click 2"
                               << "Aucune lettre ne convient en ligne 1, colonne C : un mot qui la traverse est impossible.";
    QTest::newRow("black cell") << "click 4; type e" << "La case en ligne 1, colonne F est noire.";
}

void TestAuthorDesk::feasibleLetters()
{
    QFETCH(QString, steps);
    QFETCH(QString, letters);

    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, kPlayground);
    const Desk d(window);
    settle();
    // Read before any step, while no cell has been chosen.
    QCOMPARE(d.letters->text(), texts::deskPickCell());
    runSteps(window, steps);
    QCOMPARE(d.letters->text(), letters);
}

void TestAuthorDesk::extraList()
{
    Program program({kGrid});
    writeSmallList(program);
    const QString extra = program.path(QStringLiteral("mes mots.txt"));
    // Mixed case on purpose, as the words come back in capitals. The hyphenated line isn't
    // counted, which makes two words out of three lines.
    QVERIFY(testing::writeBytes(extra, QStringLiteral("Canal\ncabas\nchou-fleur\n").toUtf8()));
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, kPlayground);
    const Desk d(window);
    QVERIFY(!d.remove->isEnabled());
    QVERIFY(!d.extraName->isVisible());

    QString title;
    // Set up before the click, because the file dialog is modal and the click doesn't return until
    // it is answered.
    testing::ModalAnswerer choose({testing::chooseFile(extra, &title)});
    QTest::mouseClick(d.extra, Qt::LeftButton);
    QVERIFY(choose.wait());
    reactivate(window);
    waitForList(window);
    QCOMPARE(title, texts::deskExtraListTitle());
    QVERIFY(d.extraName->isVisible());
    QCOMPARE(d.extraName->text(), QStringLiteral("En plus : « mes mots.txt »"));
    QVERIFY(d.message->isVisible());
    QCOMPARE(d.message->text(), QStringLiteral("«\u00A0mes mots.txt\u00A0»\u00A0: 2 mots, dont 2 nouveaux."));

    runSteps(window, QStringLiteral("click 0; type c"));
    QCOMPARE(d.count->text(), QStringLiteral("6 mots"));
    // The author's own words come first, ahead of the common ones: 2 + 4 = 6.
    QCOMPARE(itemTexts(d.suggestions), (wordsOf("CABAS CANAL CABLE CADRE CANNE CASER")));

    QVERIFY(d.remove->isEnabled());
    QTest::mouseClick(d.remove, Qt::LeftButton);
    settle();
    // The suggestions of the current slot shrink back at once, without another click in the grid.
    QCOMPARE(d.count->text(), QStringLiteral("4 mots"));
    QVERIFY(!d.extraName->isVisible());
    QVERIFY(!d.remove->isEnabled());
}

void TestAuthorDesk::fill()
{
    if (realListPath().isEmpty())
        QSKIP("The French word list was not built (wfrench and hunspell-fr missing)");
    Program program({kGrid});
    QVERIFY(QFile::copy(realListPath(), listIn(program)));
    // A second copy loaded by the test itself, so the filled words are judged independently of the
    // desk.
    const authoring::WordListLoad words = authoring::WordList::load(realListPath());
    QVERIFY2(words.ok(), qPrintable(words.error));
    MainWindow& window = program.start();
    startCreating(window);

    // A shipped grid's black cells, and a few letters of the author's typed in.
    const QByteArray file = testing::readBytes(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids/Grille01.grd"));
    const QList<QByteArray> lines = file.split('\n');
    QList<int> whites;
    for (int row = 0; row < grid::kRows; ++row) {
        // Trimming drops a carriage return at the end of the line, which would otherwise stick to
        // the last field and hide a "$" there.
        const QList<QByteArray> fields = lines.value(row).trimmed().split(',');
        for (int column = 0; column < grid::kColumns; ++column) {
            if (fields.value(column) != "$")
                whites.append(grid::indexAt(row, column));
        }
    }
    QVERIFY(whites.size() > 150);
    blackenAllBut(window, whites);
    // These cells must be white in the grid used: each letter is typed at its index, R in 1, A in
    // 3, R in 43, C in 100 and R in 150.
    const QList<int> fixedCells{1, 3, 43, 100, 150};
    const QString fixedLetters = QStringLiteral("RARCR");
    for (int k = 0; k < fixedCells.size(); ++k)
        runSteps(window, QStringLiteral("click %1; type %2").arg(fixedCells.at(k)).arg(fixedLetters.at(k).toLower()));
    const QStringList before = window.game().authoring().grid().texts();

    const Desk d(window);
    QCOMPARE(d.demand->currentText(), QStringLiteral("Mots courants"));
    QCOMPARE(d.demand->count(), 3);
    // There is nothing to differ from until a first fill is done.
    QVERIFY(!d.otherFill->isEnabled());
    QTest::mouseClick(d.fill, Qt::LeftButton);
    // Waits with the event loop running, which the worker's result needs to reach the window.
    QTRY_VERIFY_WITH_TIMEOUT(!d.desk->isFilling(), 30000);
    settle();

    const QStringList after = window.game().authoring().grid().texts();
    int written = 0;
    for (int i = 0; i < grid::kCellCount; ++i) {
        // What the grid shows is what the draft holds.
        QCOMPARE(testing::casCell(window, i)->text(), after.at(i));
        // Three kinds of cells: black ones stay black, the author's letters stay his, and empty
        // ones that got a letter are counted for the message.
        if (!whites.contains(i)) {
            QCOMPARE(after.at(i), grid::blackMarker());
            QVERIFY(testing::casCell(window, i)->isBlack());
        } else if (fixedCells.contains(i)) {
            QCOMPARE(after.at(i), QString(fixedLetters.at(fixedCells.indexOf(i))));
        } else if (before.at(i).isEmpty() && !after.at(i).isEmpty()) {
            ++written;
        }
    }
    QCOMPARE(d.message->text(), texts::deskFilled(written));
    QSet<QString> used;
    const authoring::Draft filled = window.game().authoring().grid();
    const std::vector<authoring::Slot> slotList = authoring::slotsOf(filled);
    QVERIFY(slotList.size() > 50);
    for (const authoring::Slot& slot : slotList) {
        const QString word = QString::fromStdString(authoring::patternOf(filled, slot));
        const std::optional<int> rank = words.list.rankOf(word);
        // Every slot must hold a listed word better ranked than the rare conjugations, as the rare
        // forms were not allowed. This also catches a slot left incomplete.
        QVERIFY2(rank && *rank < authoring::kRareConjugation, qPrintable(word));
        QVERIFY2(!used.contains(word), qPrintable(word));
        used.insert(word);
    }
    QVERIFY(testing::ui(window).cadre1->isEnabled());
    QVERIFY(d.fill->isEnabled());

    // « Autre remplissage »: the same cells again, the author's letters kept, with at most
    // half of the words.
    QVERIFY(d.otherFill->isEnabled());
    QTest::mouseClick(d.otherFill, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d.desk->isFilling(), 30000);
    settle();
    const authoring::Draft again = window.game().authoring().grid();
    for (int k = 0; k < fixedCells.size(); ++k)
        QCOMPARE(again.cell(fixedCells.at(k)).letter, QString(fixedLetters.at(k)));
    int shared = 0;
    for (const authoring::Slot& slot : authoring::slotsOf(again)) {
        const QString word = QString::fromStdString(authoring::patternOf(again, slot));
        // The second fill is held only to listed words, without the limit on rank.
        QVERIFY2(words.list.contains(word), qPrintable(word));
        shared += used.contains(word) ? 1 : 0;
    }
    // Doubling avoids a rounded half: with 61 slots, 30 shared words pass (60) and 31 fail (62).
    // The slot count of the first fill still applies, since the black cells haven't changed.
    QVERIFY2(shared * 2 <= int(slotList.size()), qPrintable(QString::number(shared) + d.message->text()));
}

void TestAuthorDesk::everyWordReachable()
{
    if (realListPath().isEmpty())
        QSKIP("The French word list was not built (wfrench and hunspell-fr missing)");
    Program program({kGrid});
    QVERIFY(QFile::copy(realListPath(), listIn(program)));
    MainWindow& window = program.start();
    startCreating(window);
    // A single white row has no crossing words, so nothing but the length limits the suggestions.
    blackenAllBut(window, block(0, 0, 1, 5));
    runSteps(window, QStringLiteral("click 0"));
    settle();
    const Desk d(window);
    // Thousands of five-letter words: the view takes them in turns, down to the last.
    const int count = QLocale(QLocale::French).toInt(d.count->text().section(QLatin1Char(' '), 0, -2));
    // The last word of the label is cut off and the rest read as a French number. An unreadable
    // number gives 0 and fails here.
    QVERIFY2(count > 1000, qPrintable(d.count->text()));
    QAbstractItemModel* model = d.suggestions->model();
    // Rows are handed to the view in batches, so at first the model holds fewer than the label
    // announces.
    QVERIFY(model->rowCount() < count);
    d.suggestions->scrollToBottom();
    // Drains the remaining batches, so that rowCount() can be compared with the full count.
    while (model->canFetchMore({}))
        model->fetchMore({});
    QCOMPARE(model->rowCount(), count);
    const QModelIndex last = model->index(count - 1, 0);
    QCOMPARE(last.data().toString().size(), 5);
    // Best known first; the score shown on demand.
    const int first = model->index(0, 0).data(Qt::UserRole).toInt();
    // Compares the two ends of the list only; the order in between isn't checked.
    QVERIFY(first >= last.data(Qt::UserRole).toInt());
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), texts::deskWordScore(first));
}

void TestAuthorDesk::cancelFill()
{
    if (realListPath().isEmpty())
        QSKIP("The French word list was not built (wfrench and hunspell-fr missing)");
    Program program({kGrid});
    QVERIFY(QFile::copy(realListPath(), listIn(program)));
    MainWindow& window = program.start();
    startCreating(window);
    // Long runs everywhere: the fill searches for many seconds.
    const QList<int> blacks{5, 30, 50, 77, 100, 123, 150, 170};
    for (int cell : blacks)
        testing::casCell(window, cell)->setText(grid::blackMarker());
    const QStringList before = window.game().authoring().grid().texts();

    const Desk d(window);
    QVERIFY(!d.cancel->isEnabled());
    QTest::mouseClick(d.fill, Qt::LeftButton);
    // Read straight after the click, with no waiting: the state and the buttons must change before
    // the worker has had time to finish.
    QVERIFY(d.desk->isFilling());
    QVERIFY(!d.fill->isEnabled());
    QVERIFY(d.cancel->isEnabled());
    QVERIFY(d.progress->isVisible());
    QCOMPARE(d.message->text(), texts::deskFilling());
    // No typing races with the fill: the grid takes none meanwhile.
    QVERIFY(!testing::ui(window).cadre1->isEnabled());
    QTest::keyClick(testing::casCell(window, 0), 'a');
    QCOMPARE(window.game().authoring().text(0), QString());
    QTest::qWait(300);
    // Cancelling a fill that had already ended would prove nothing, hence a failure with its own
    // message.
    QVERIFY2(d.desk->isFilling(), "the fill ended before it could be cancelled");

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(d.cancel, Qt::LeftButton);
    // The wait allows 5 seconds, but the real limit is the 2 seconds measured next; the longer
    // wait lets a slow stop fail on its time.
    QTRY_VERIFY_WITH_TIMEOUT(!d.desk->isFilling(), 5000);
    QVERIFY(clock.elapsed() < 2000);
    // A cancelled fill writes nothing, not even the words it had found so far.
    QCOMPARE(window.game().authoring().grid().texts(), before);
    QVERIFY(d.message->text() != texts::deskFilling());
    QVERIFY(d.message->text().contains(QStringLiteral("interrompu")));
    QVERIFY(!d.progress->isVisible());
    QVERIFY(testing::ui(window).cadre1->isEnabled());
    QVERIFY(d.fill->isEnabled());
    QVERIFY(!d.cancel->isEnabled());
}

void TestAuthorDesk::blockingSlot_data()
{
    QTest::addColumn<QList<int>>("whites");  // the only white cells: one slot
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("first");

    // The slot is cells 31 to 34. Typing QZ fills 31 and 32 and leaves the focus in 33, so a
    // return to 31 can be seen.
    QTest::newRow("row") << block(2, 3, 1, 4) << "click 31; type qz" << "ligne 3, de D à G" << 31;
    // In vertical mode the slot is 19, 33, 47 and 61, 14 apart; the focus is in 47 after ZQ.
    QTest::newRow("column") << block(1, 5, 4, 1) << "mode; click 19; type zq" << "colonne F, de 2 à 5" << 19;
}

void TestAuthorDesk::blockingSlot()
{
    QFETCH(QList<int>, whites);
    QFETCH(QString, steps);
    QFETCH(QString, place);
    QFETCH(int, first);

    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    blackenAllBut(window, whites);
    runSteps(window, steps);
    const QStringList before = window.game().authoring().grid().texts();
    // Without this, the focus check after the fill could pass although nothing had moved.
    QVERIFY(focusCell(window) != first);

    const Desk d(window);
    QTest::mouseClick(d.fill, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d.desk->isFilling(), 10000);
    settle();
    const QStringList lines = d.message->text().split(QLatin1Char('\n'));
    // The first line says the grid can't be filled, the second names the slot to blame.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("Cette grille ne peut pas être remplie")), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), texts::deskBlockingSlot(place));
    QCOMPARE(focusCell(window), first);
    QCOMPARE(QApplication::focusWidget(), testing::casCell(window, first));
    // A failed fill leaves the author's letters and the empty cells as they were.
    QCOMPARE(window.game().authoring().grid().texts(), before);
}

void TestAuthorDesk::checkGrid()
{
    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    startCreating(window);
    // Row 1: CAP twice; row 3: a word the list lacks.
    const QList<int> cells{0, 1, 2, 4, 5, 6, 28, 29, 30};
    blackenAllBut(window, cells);
    const QString letters = QStringLiteral("CAPCAPXYZ");
    // Pairs letters with cells by position: CAP in 0 to 2, CAP in 4 to 6, XYZ in 28 to 30. Cell 3
    // stays black and separates the two words of row 1.
    for (int k = 0; k < cells.size(); ++k)
        testing::casCell(window, cells.at(k))->setText(letters.at(k));
    // H1 gives its second answer away, H3 has two definitions for one word, no level.
    testing::ui(window).Text1->setPlainText(QString::fromUtf8(testing::readBytes(deskData(QStringLiteral("definitions.txt")))));

    const Desk d(window);
    QTest::mouseClick(d.check, Qt::LeftButton);
    using Kind = authoring::Finding::Kind;
    QList<QPair<int, int>> found;  // kind, cell
    for (int row = 0; row < d.findings->count(); ++row) {
        const QListWidgetItem* item = d.findings->item(row);
        QVERIFY(!item->text().isEmpty());
        found.append({item->data(AuthorDesk::kKindRole).toInt(), item->data(AuthorDesk::kCellRole).toInt()});
    }
    // The order counts as well. A repeated word is reported at its second place, cell 4, not at
    // cell 0, and -1 stands for a finding that concerns no cell.
    const QList<QPair<int, int>> expected{{int(Kind::Repeated), 4},
                                          {int(Kind::NotAWord), 28},
                                          {int(Kind::AnswerInDefinition), 4},
                                          {int(Kind::DefinitionCount), 28},
                                          {int(Kind::MissingLevel), -1}};
    QCOMPARE(found, expected);
    QVERIFY(d.findings->item(1)->text().contains(QStringLiteral("XYZ")));

    clickFinding(window, Kind::NotAWord);
    QCOMPARE(focusCell(window), 28);
    QCOMPARE(QApplication::focusWidget(), testing::casCell(window, 28));
    settle();
    // Clicking a finding also moves the suggestions to its slot, which ends at C because cell 31
    // is black.
    QCOMPARE(d.title->text(), QStringLiteral("Ligne 3, de A à C"));
    clickFinding(window, Kind::Repeated);
    QCOMPARE(focusCell(window), 4);
    QCOMPARE(QApplication::focusWidget(), testing::casCell(window, 4));
    // The level line has no cell: the focus stays.
    clickFinding(window, Kind::MissingLevel);
    QCOMPARE(focusCell(window), 4);
}

void TestAuthorDesk::missingList_data()
{
    QTest::addColumn<QByteArray>("bytes");  // the list file's bytes; none: no file
    QTest::newRow("missing") << QByteArray();
    // The length is given because the bytes contain zeros, where a plain C string would stop.
    QTest::newRow("damaged") << QByteArray("CRUCMOTS\x01\x00\x00\x00 not a word list", 29);
}

void TestAuthorDesk::missingList()
{
    QFETCH(QByteArray, bytes);

    Program program({kGrid});
    if (!bytes.isEmpty())
        QVERIFY(testing::writeBytes(listIn(program), bytes));
    // The test loads the same path itself to learn the exact message the desk must show, whichever
    // way the list is unusable.
    const QString error = authoring::WordList::load(listIn(program)).error;
    QVERIFY(!error.isEmpty());
    MainWindow& window = program.start();
    // Two dialogs follow the click, one asking for the grid's name and one to accept, so both
    // answers are queued beforehand.
    testing::ModalAnswerer create({testing::typeInput(QStringLiteral("Sans.grd")), testing::okay()});
    QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
    QVERIFY(create.wait());
    reactivate(window);
    waitForList(window);

    const Desk d(window);
    QVERIFY(d.listState->isVisible());
    QCOMPARE(shown(d.listState), error + QLatin1Char('\n') + texts::deskAidsOff());
    // The element type is spelled out because the controls have different classes and none could
    // be deduced from the braces.
    for (QWidget* aid : std::initializer_list<QWidget*>{d.suggestions, d.fill, d.rare, d.extra})
        QVERIFY2(!aid->isEnabled(), qPrintable(aid->objectName()));

    // The grid, the check of the definitions and saving work without the list.
    runSteps(window, QStringLiteral("click 0; type a$b"));
    // Typing $ blackens a cell and moves on like a letter, so A, $ and B land in cells 0, 1 and 2.
    QCOMPARE(rowText(window, {0, 1, 2}), QStringLiteral("A$B"));
    QVERIFY(testing::casCell(window, 1)->isBlack());
    // Both labels stay empty rather than claim that no word or letter fits.
    QCOMPARE(d.count->text(), QString());
    QCOMPARE(d.letters->text(), QString());
    QVERIFY(d.check->isEnabled());
    QTest::mouseClick(d.check, Qt::LeftButton);
    QVERIFY(d.findings->count() > 0);
    const int last = d.findings->count() - 1;
    QCOMPARE(d.findings->item(last)->data(AuthorDesk::kKindRole).toInt(), int(authoring::Finding::Kind::MissingLevel));
    for (int row = 0; row < d.findings->count(); ++row) {
        const int kind = d.findings->item(row)->data(AuthorDesk::kKindRole).toInt();
        // Findings about the words themselves are absent without a list, while the missing level
        // is still reported, as the last one.
        QVERIFY(kind != int(authoring::Finding::Kind::NotAWord) && kind != int(authoring::Finding::Kind::Incomplete));
    }
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    // The saved file starts with the cells in reading order, the black one written as $.
    QVERIFY(testing::readBytes(program.path(QStringLiteral("Sans.grd"))).startsWith("A,$,B,"));
}

void TestAuthorDesk::listReadOnceWhenFirstNeeded()
{
    Program program({kGrid});
    writeSmallList(program);
    MainWindow& window = program.start();
    // Not at start-up: the desk and its list come with the first Créer.
    QVERIFY(!window.findChild<AuthorDesk*>());
    startCreating(window);
    // This pointer is kept through the next grids, so the later checks concern the same desk.
    AuthorDesk* desk = window.findChild<AuthorDesk*>();
    QVERIFY(desk && desk->hasWordList() && desk->isVisible());

    // Once per run: the list read first serves the next grids, even with its file gone.
    QVERIFY(QFile::remove(listIn(program)));
    // Opening a grid to solve it hides the desk without destroying it.
    testing::openGrid(window, kGrid);
    QVERIFY(testing::ui(window).Cadre2->isVisible());
    QVERIFY(!desk->isVisible());
    startCreating(window);
    QCOMPARE(window.findChildren<AuthorDesk*>().size(), 1);
    QVERIFY(desk->isVisible());
    blackenAllBut(window, kPlayground);
    runSteps(window, QStringLiteral("click 0"));
    // With the file removed, these words can only come from the list kept in memory.
    QCOMPARE(Desk(window).count->text(), QStringLiteral("4 mots"));
}

QTEST_MAIN(TestAuthorDesk)
#include "test_author_desk.moc"
