// Damaged grid files and progress files: opening, checking and resuming each show the
// program's own message (or read what can be read), end in bounded time, and change no file.
#include "as_nobody.h"
#include "support/controls.h"
#include "damaged_files.h"
#include "grid/progress_file.h"
#include "support/modal.h"
#include "support/program.h"
#include "window/main_window.h"
#include "commands/texts.h"
#include "window/widgets.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

using badfiles::Shape;

namespace {

// A damaged file must not keep the user waiting: even a 50 MB one reads in under a second.
constexpr qint64 kBoundMs = 3000;

const QString kGrid = QStringLiteral("grille.grd");
const QString kLevel = QStringLiteral("Niveau : 3 / 10 {Essai}");
const QString kFirstAcross = QStringLiteral("H1... Définition 1");

// bad_intact.grd with its first across definition replaced by `line`.
QByteArray intactGridWithFirstAcross(const QByteArray& line)
{
    QByteArray bytes = badfiles::fixture(QStringLiteral("bad_intact.grd"));
    const QByteArray first = "H1... D\xe9" "finition 1\r\n";
    return bytes.replace(bytes.indexOf(first), first.size(), line + "\r\n");
}

// bad_intact.memots with its line `index` (0 the path, 1 the file name) replaced by `line`.
QByteArray intactProgressWithLine(int index, const QByteArray& line)
{
    QByteArray bytes = badfiles::fixture(QStringLiteral("bad_intact.memots"));
    qsizetype start = 0;
    for (int i = 0; i < index; ++i)
        start = bytes.indexOf('\n', start) + 1;
    return bytes.replace(start, bytes.indexOf('\r', start) - start, line);
}

// A message box as the tests compare it.
QString box(const QString& title, const QString& text)
{
    return title + QStringLiteral(" | ") + text;
}

// What an operation did: the boxes it showed, and how long until the window had shown the
// result (a text too long to lay out freezes it there).
struct Outcome
{
    QStringList boxes;
    qint64 ms = 0;
};

// Runs `action`, answering every box with OK; spare answers close any box a row does not
// expect, so that it fails instead of hanging on it.
template <typename Action>
Outcome run(MainWindow& window, Action action)
{
    Outcome outcome;
    testing::ModalAnswerer answerer(QList<testing::ModalAnswer>(4, testing::okay()), 120000);
    QElapsedTimer clock;
    clock.start();
    action();
    QTest::qWait(100);  // a box or a layout that the action only posted happens here
    window.repaint();
    outcome.ms = clock.elapsed();
    for (const testing::ModalSeen& seen : answerer.seen()) {
        outcome.boxes.append(box(seen.title, seen.text));
        if (seen.icon != QMessageBox::Critical)
            outcome.boxes.last() += QStringLiteral(" (not the error icon)");
    }
    return outcome;
}

QStringList cellTexts(MainWindow& window)
{
    QStringList texts;
    for (int i = 0; i < grid::kCellCount; ++i)
        texts.append(testing::cosCell(window, i)->text());
    return texts;
}

}  // namespace

// A row that needs a file without read permission runs as uid 65534 when the tests run as
// root, who would read it anyway.
#define RERUN_UNREADABLE_AS_NOBODY(shape)                                   \
    if ((shape) == badfiles::Unreadable && badfiles::isRoot()) {            \
        const badfiles::Rerun rerun = badfiles::rerunAsNobody();            \
        if (!rerun.ran)                                                     \
            QSKIP(qPrintable(rerun.whyNot));                                \
        QVERIFY2(rerun.passed, "the row failed as uid 65534 (output above)"); \
        return;                                                             \
    }

class TestBadFiles : public QObject
{
    Q_OBJECT

private slots:
    void openDamagedGrid_data();
    void openDamagedGrid();
    void checkAgainstDamagedGrid_data();
    void checkAgainstDamagedGrid();
    void resumeDamagedProgress_data();
    void resumeDamagedProgress();

private:
    void gridDamages();
};

// The damages of a grid file, and what opening and checking then give: the operation's
// failure (opens false, checkError its number), or what the readable part shows.
void TestBadFiles::gridDamages()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("firstAcross");  // how the first across definition begins
    QTest::addColumn<int>("checkError");
    QTest::addColumn<QString>("checkResult");

    const QString bravo = texts::checkBravo();
    const auto fixture = badfiles::fixture;
    const QByteArray big = badfiles::fiftyMegabyteLine();

    QTest::newRow("empty") << badfiles::AsFile << QByteArray("") << false << QString() << 62 << QString();
    QTest::newRow("binary noise") << badfiles::AsFile << fixture(QStringLiteral("bad_noise.bin")) << false << QString()
                                  << 62 << QString();
    QTest::newRow("NUL bytes") << badfiles::AsFile << QByteArray(1022, '\0') << false << QString() << 62 << QString();
    // Past the bound of a grid file: refused before it is read.
    QTest::newRow("50 MB single line") << badfiles::AsFile << big << false << QString() << 57 << QString();
    QTest::newRow("only 195 fields") << badfiles::AsFile << fixture(QStringLiteral("bad_195_fields.grd")) << false
                                     << QString() << 62 << QString();
    // The quote opened at row 2 runs to its line end: that row's 14 cells make one field, and
    // every later answer moves 13 places on, so all but the first row's 14 cells are wrong.
    QTest::newRow("unbalanced quotes") << badfiles::AsFile << fixture(QStringLiteral("bad_unbalanced_quotes.grd"))
                                       << false << QString() << 0 << texts::checkErrors(196 - 14);
    QTest::newRow("lone CR line ends") << badfiles::AsFile << fixture(QStringLiteral("bad_lone_cr.grd")) << true
                                       << kFirstAcross << 0 << bravo;
    QTest::newRow("undefined Windows-1252 bytes")
        << badfiles::AsFile << fixture(QStringLiteral("bad_undefined_1252.grd")) << true
        << QStringLiteral("H1... \u0081\u008D\u008F\u0090\u009D") << 0 << bravo;
    // Opened whole or shown in part, but never frozen while laid out.
    QTest::newRow("1 MB definition") << badfiles::AsFile << intactGridWithFirstAcross(QByteArray(1000 * 1000, 'A'))
                                     << true << QString(80, QLatin1Char('A')) << 0 << bravo;
    QTest::newRow("50 MB definition") << badfiles::AsFile << intactGridWithFirstAcross(big) << false << QString()
                                      << 57 << QString();
    QTest::newRow("directory named like the grid") << badfiles::AsDirectory << QByteArray() << false << QString()
                                                   << 75 << QString();
    QTest::newRow("no read permission") << badfiles::Unreadable << fixture(QStringLiteral("bad_intact.grd")) << false
                                        << QString() << 70 << QString();
    QTest::newRow("FIFO") << badfiles::AsFifo << QByteArray() << false << QString() << 75 << QString();
    QTest::newRow("link to /dev/zero") << badfiles::AsDevZero << QByteArray() << false << QString() << 75 << QString();
}

void TestBadFiles::openDamagedGrid_data()
{
    gridDamages();
}

void TestBadFiles::openDamagedGrid()
{
    QFETCH(Shape, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(QString, firstAcross);
    RERUN_UNREADABLE_AS_NOBODY(shape);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    // Damaged once the file list shows the grid, so that a directory still stands under its name.
    QVERIFY(badfiles::damage(program.path(kGrid), shape, bytes));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());

    const Outcome outcome = run(window, [&] { testing::openGrid(window, kGrid); });

    if (opens) {
        QCOMPARE(outcome.boxes, QStringList());
        QCOMPARE(testing::ui(window).List1->count(), 15);
        QCOMPARE(testing::ui(window).List1->item(0)->text().left(firstAcross.size()), firstAcross);
        QCOMPARE(testing::ui(window).Label8->text(), kLevel);
    } else {
        QCOMPARE(outcome.boxes, QStringList{box(texts::loadErrorTitle(), texts::loadError())});
    }
    QVERIFY2(outcome.ms < kBoundMs, qPrintable(QStringLiteral("took %1 ms").arg(outcome.ms)));
    QCOMPARE(badfiles::fingerprint(program.dir()), before);
}

void TestBadFiles::checkAgainstDamagedGrid_data()
{
    gridDamages();
}

void TestBadFiles::checkAgainstDamagedGrid()
{
    QFETCH(Shape, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(int, checkError);
    QFETCH(QString, checkResult);
    RERUN_UNREADABLE_AS_NOBODY(shape);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    QCOMPARE(run(window, [&] { testing::openGrid(window, kGrid); }).boxes, QStringList());
    // Every answer right: against the intact grid the check would say "Bravo".
    for (int i = 0; i < grid::kCellCount; ++i)
        testing::cosCell(window, i)->setText(badfiles::answerOf(i));
    // The grid file is damaged on disk after the grid was opened.
    QVERIFY(badfiles::damage(program.path(kGrid), shape, bytes));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());

    const Outcome outcome = run(window, [&] { QTest::mouseClick(testing::ui(window).Command1, Qt::LeftButton); });

    if (checkError) {
        QCOMPARE(outcome.boxes, QStringList{box(texts::checkFailedTitle(), texts::checkFailed(checkError))});
        QVERIFY(!testing::ui(window).Label6->isVisible());
    } else {
        QCOMPARE(outcome.boxes, QStringList());
        QVERIFY(testing::ui(window).Label6->isVisible());
        QCOMPARE(testing::ui(window).Label6->text(), checkResult);
    }
    QVERIFY2(outcome.ms < kBoundMs, qPrintable(QStringLiteral("took %1 ms").arg(outcome.ms)));
    QCOMPARE(badfiles::fingerprint(program.dir()), before);
}

// The damages of "Memots", and what resuming gives: the boxes shown (the grid named by a
// damaged file may fail to load first), and the saved cells when the resume succeeds.
void TestBadFiles::resumeDamagedProgress_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("fileName");  // how the file name shown begins
    QTest::addColumn<QStringList>("cells");

    const auto fixture = badfiles::fixture;
    const auto failed = [](int number) { return box(texts::resumeFailedTitle(number), texts::resumeFailed()); };
    const QString loadFailed = box(texts::loadErrorTitle(), texts::loadError());
    const QStringList intact = badfiles::intactProgressCells();
    QStringList undefined = intact;
    for (int i = 0; i < 5; ++i)
        undefined[i] = QStringLiteral("\u0081\u008D\u008F\u0090\u009D").mid(i, 1);
    const QByteArray big = badfiles::fiftyMegabyteLine();

    QTest::newRow("empty") << badfiles::AsFile << QByteArray("") << QStringList{failed(62)} << QString()
                           << QStringList();
    // The noise has a path and a file name field, but names no grid, and too few cells.
    QTest::newRow("binary noise") << badfiles::AsFile << fixture(QStringLiteral("bad_noise.bin"))
                                  << QStringList{loadFailed, failed(62)} << QString() << QStringList();
    QTest::newRow("NUL bytes") << badfiles::AsFile << QByteArray(465, '\0') << QStringList{failed(62)} << QString()
                               << QStringList();
    QTest::newRow("50 MB single line") << badfiles::AsFile << big << QStringList{failed(57)} << QString()
                                       << QStringList();
    QTest::newRow("only 195 fields") << badfiles::AsFile << fixture(QStringLiteral("bad_195_fields.memots"))
                                     << QStringList{failed(62)} << QString() << QStringList();
    // Every line opens a quote it never closes: each still ends with its line.
    QTest::newRow("unbalanced quotes") << badfiles::AsFile << fixture(QStringLiteral("bad_unbalanced_quotes.memots"))
                                       << QStringList() << kGrid << intact;
    QTest::newRow("lone CR line ends") << badfiles::AsFile << fixture(QStringLiteral("bad_lone_cr.memots"))
                                       << QStringList() << kGrid << intact;
    QTest::newRow("undefined Windows-1252 bytes")
        << badfiles::AsFile << fixture(QStringLiteral("bad_undefined_1252.memots")) << QStringList() << kGrid
        << undefined;
    QTest::newRow("1 MB file name") << badfiles::AsFile << intactProgressWithLine(1, QByteArray(1000 * 1000, 'A'))
                                    << QStringList() << QString(80, QLatin1Char('A')) << intact;
    QTest::newRow("50 MB file name") << badfiles::AsFile << intactProgressWithLine(1, big)
                                     << QStringList{failed(57)} << QString() << QStringList();
    // No grid can have so long a path: the saved letters come back on a grid without
    // definitions.
    QTest::newRow("path too long for the system") << badfiles::AsFile
                                                  << intactProgressWithLine(0, QByteArray(64 * 1024, 'A'))
                                                  << QStringList{loadFailed} << kGrid << intact;
    QTest::newRow("directory named Memots") << badfiles::AsDirectory << QByteArray() << QStringList{failed(75)}
                                            << QString() << QStringList();
    QTest::newRow("no read permission") << badfiles::Unreadable << fixture(QStringLiteral("bad_intact.memots"))
                                        << QStringList{failed(70)} << QString() << QStringList();
    QTest::newRow("FIFO") << badfiles::AsFifo << QByteArray() << QStringList{failed(75)} << QString() << QStringList();
    QTest::newRow("link to /dev/zero") << badfiles::AsDevZero << QByteArray() << QStringList{failed(75)} << QString()
                                       << QStringList();
}

void TestBadFiles::resumeDamagedProgress()
{
    QFETCH(Shape, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, boxes);
    QFETCH(QString, fileName);
    QFETCH(QStringList, cells);
    RERUN_UNREADABLE_AS_NOBODY(shape);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd")});
    QVERIFY(badfiles::damage(program.path(grid::progressFileName()), shape, bytes));
    MainWindow& window = program.start();
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());

    const Outcome outcome = run(window, [&] { QTest::mouseClick(testing::ui(window).Command3, Qt::LeftButton); });
    QCOMPARE(outcome.boxes, boxes);

    const bool resumed = cells.size() == grid::kCellCount;
    QCOMPARE(testing::ui(window).Cadre2->isVisible(), resumed);
    if (resumed) {
        QCOMPARE(testing::ui(window).Label9->text().left(fileName.size()), fileName);
        QCOMPARE(cellTexts(window), cells);
    }
    QVERIFY2(outcome.ms < kBoundMs, qPrintable(QStringLiteral("took %1 ms").arg(outcome.ms)));
    QCOMPARE(badfiles::fingerprint(program.dir()), before);
}

QTEST_MAIN(TestBadFiles)
#include "test_bad_files.moc"
