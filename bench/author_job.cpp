// The author's whole job, timed: a 14 x 14 grid with Grille02's 30 black cells made on the real
// window with clicks and keys, filled, its bottom-right 5 x 5 corner refilled, saved. Beside it
// the same two fills by Qxw's batch filler (`qxw -b -d WORDS DECK`) on the words our fill uses.
// Run under a display: bench/author_job BUILD_DIR/mots-francais.dat [/usr/games/qxw]
#include "qxw_peer.h"
#include "support/controls.h"
#include "support/modal.h"

#include "authoring/word_list.h"
#include "window/author_desk.h"
#include "window/cell.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Converts from nanoseconds rather than taking the timer's whole milliseconds, so short steps keep
// their fraction: 1,500,000 ns gives 1.5.
double elapsed(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The widths match the header that main prints: a nine-character number followed by " ms" fills
// the header's twelve-character last column.
void line(const char* step, const char* actions, double milliseconds)
{
    std::printf("  %-34s %-34s %9.1f ms\n", step, actions, milliseconds);
}

// Rows and columns count from 0, so 9 to 13 on a 14 x 14 grid is the 5 x 5 corner. The drag in
// main selects the same cells from (9, 9) to (13, 13); the two must change together, or kept
// letters would be reported as changed.
bool inCorner(grid::CellIndex cell)
{
    return grid::rowOf(cell) >= 9 && grid::columnOf(cell) >= 9;
}

// The Qxw deck of `draft`'s slots, each light's letters outside the corner given as its pattern
// when `keepOutside`; the words come back one "W<n> WORD" line per light, in the deck's order.
QString writeDeck(const QString& path, const authoring::Draft& draft, bool keepOutside)
{
    QByteArray deck;
    for (const authoring::Slot& slot : authoring::slotsOf(draft)) {
        QStringList cells;
        QString pattern;
        // A cell is named by its index padded to three digits, so 7 becomes c007. A cell shared by
        // an across and a down slot gets the same name in both lines, which is how the deck
        // expresses the crossing.
        for (const grid::CellIndex cell : slot.cells) {
            cells.append(QStringLiteral("c%1").arg(cell, 3, 10, QLatin1Char('0')));
            const QString text = authoring::cellText(draft, cell);
            pattern += keepOutside && !inCorner(cell) && text.size() == 1 ? text : QStringLiteral("?");
        }
        deck += cells.join(QLatin1Char(' ')).toLatin1();
        if (keepOutside)
            deck += " =" + pattern.toLatin1();
        deck += '\n';
    }
    QFile file(path);
    // A failed open and a short write both end in a null path. On success the file is closed as it
    // goes out of scope, so the deck is on disk before the caller hands its path to Qxw.
    if (!file.open(QIODevice::WriteOnly) || file.write(deck) != deck.size())
        return QString();
    return path;
}

}  // namespace

// Runs the steps in order on one window, each starting from the grid the previous one left.
// Returns 2 when the word list argument is absent or the window is not exposed; otherwise 0, even
// when a printed step says NOT, so the text has to be read to judge a run.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Points Qt's standard writable locations at test directories, so the run does not touch the
    // user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: author_job WORD_LIST [QXW]\n");
        return 2;
    }
    // Absolute: the window makes its program directory the current one.
    const QString listPath = QFileInfo(arguments.at(1)).absoluteFilePath();
    // Serves as the window's directory and as Qxw's working directory. It is deleted with its
    // contents when main returns, so nothing saved here outlasts the run.
    QTemporaryDir directory;
    QFile::copy(listPath, directory.filePath(authoring::wordListFileName()));
    QFile::copy(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids/Grille02.grd"), directory.filePath(QStringLiteral("Grille02.grd")));
    // An unreadable file gives empty bytes, and blacks then stays empty.
    const QByteArray layout = [] {
        QFile file(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids/Grille02.grd"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QList<grid::CellIndex> blacks;
    const QList<QByteArray> rows = layout.split('\n');
    for (int row = 0; row < grid::kRows; ++row) {
        // value() yields an empty field for a missing row or column instead of reading out of
        // range. trimmed() drops a carriage return, without which a black cell at the end of a row
        // would read "$\r" and be missed.
        const QList<QByteArray> fields = rows.value(row).trimmed().split(',');
        for (int column = 0; column < grid::kColumns; ++column) {
            if (fields.value(column) == "$")
                blacks.append(grid::indexAt(row, column));
        }
    }

    MainWindow window(directory.path());
    window.resize(1280, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    std::printf("Cruciverbe, the real window (%lld black cells)\n", qlonglong(blacks.size()));
    std::printf("  %-34s %-34s %12s\n", "step", "what the author does", "program time");

    QElapsedTimer timer;
    timer.start();
    {
        // The answers are set up before the click, because a modal dialog opened by the click
        // handler would keep mouseClick from returning. The time is read after the block, so it
        // includes the wait for both answers.
        testing::ModalAnswerer name({testing::typeInput(QStringLiteral("Travail.grd")), testing::okay()});
        QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
        name.wait();
    }
    line("Créer, name, instructions", "1 click, a name, 2 Enter", elapsed(timer));

    timer.restart();
    for (const grid::CellIndex cell : blacks) {
        QTest::mouseClick(testing::casCell(window, cell), Qt::LeftButton);
        QTest::keyClick(testing::casCell(window, cell), '$');
    }
    // Runs the events still queued, such as repaints, before the clock is read, so that work
    // counts in the step.
    QCoreApplication::processEvents();
    line("the black cells", "30 clicks and 30 \"$\"", elapsed(timer));

    auto* desk = window.findChild<AuthorDesk*>();
    // Looked up by object name, as the two actions are further down; renaming any of them in the
    // window breaks this program and not its build.
    auto* fill = window.findChild<QPushButton*>(QStringLiteral("Remplir"));
    timer.restart();
    QTest::mouseClick(fill, Qt::LeftButton);
    // Events keep being processed until the desk reports the end of the fill, so the figure covers
    // the whole fill and not just the click.
    while (desk->isFilling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double filled = elapsed(timer);
    // A copy taken before the refill. It is the reference for the corner comparison and for each
    // undo, and later supplies the letters of Qxw's corner deck.
    const authoring::Draft first = window.game().authoring().grid();
    const QStringList firstTexts = first.texts();
    const bool complete = std::none_of(firstTexts.begin(), firstTexts.end(), [](const QString& text) { return text.isEmpty(); });
    line(complete ? "Remplir (grid filled)" : "Remplir (NOT filled)", "1 click", filled);

    timer.restart();
    GridCell* from = testing::casCell(window, grid::indexAt(9, 9));
    GridCell* to = testing::casCell(window, grid::indexAt(13, 13));
    QTest::mousePress(from, Qt::LeftButton);
    // Sent to the cell that took the press, as Qt does while a button is held. A move has no
    // changed button, so that argument is NoButton, while the held left button goes in the next
    // one. The global point is the centre of cell (13, 13).
    QMouseEvent move(QEvent::MouseMove, to->rect().center(), to->mapToGlobal(to->rect().center()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(from, &move);
    QTest::mouseRelease(from, Qt::LeftButton);
    QTest::mouseClick(fill, Qt::LeftButton);
    while (desk->isFilling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const authoring::Draft second = window.game().authoring().grid();
    int changed = 0;
    bool outsideKept = true;
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i) {
        // Both branches are cast to void to give the conditional one type. A corner cell that
        // receives the same letter again is not counted, so the count can be lower than the number
        // of letters refilled.
        if (second.cell(i) != first.cell(i))
            inCorner(i) ? void(++changed) : void(outsideKept = false);
    }
    line(outsideKept ? "corner selected and refilled" : "corner refilled, OUTSIDE CHANGED", "1 drag, 1 click", elapsed(timer));
    std::printf("  %-34s %d letters of the corner changed\n", "", changed);

    // Undo and redo of the refill, each one step of the history, taken back and made again in
    // rounds: the first of each as the author meets it, then the median and slowest of all.
    auto* undo = window.findChild<QAction*>(QStringLiteral("MnuAnnuler"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("MnuRetablir"));
    // Odd, so the median is a true middle: index 21 / 2 = 10 has ten rounds on either side.
    constexpr int kRounds = 21;
    constexpr double kUndoTargetMs = 5.0;
    std::vector<double> undone;
    std::vector<double> redone;
    bool back = true;
    bool again = true;
    // Undo is followed by redo in each round, so a round begins and ends with the refill in place,
    // and the save below works on that grid.
    for (int round = 0; round < kRounds; ++round) {
        timer.restart();
        undo->trigger();
        QCoreApplication::processEvents();
        undone.push_back(elapsed(timer));
        // Compared after the time is taken, so the comparison is not part of the figure. One
        // failed round keeps the flag false for good.
        back = back && window.game().authoring().grid() == first;
        timer.restart();
        redo->trigger();
        QCoreApplication::processEvents();
        redone.push_back(elapsed(timer));
        again = again && window.game().authoring().grid() == second;
    }
    line(back ? "Ctrl+Z: the refill taken back" : "Ctrl+Z (NOT taken back)", "Ctrl+Z", undone.front());
    line(again ? "Ctrl+Y: made again" : "Ctrl+Y (NOT made again)", "Ctrl+Y", redone.front());
    // Takes its list by value and sorts the copy. The list must not be empty, since at() would
    // throw.
    const auto spread = [](std::vector<double> times) {
        std::sort(times.begin(), times.end());
        return std::make_pair(times.at(times.size() / 2), times.back());
    };
    const auto [undoMedian, undoSlowest] = spread(undone);
    const auto [redoMedian, redoSlowest] = spread(redone);
    std::printf("  %-34s undo median %.2f ms, slowest %.2f; redo median %.2f ms, slowest %.2f (%d rounds)\n", "",
                undoMedian, undoSlowest, redoMedian, redoSlowest, kRounds);
    // Judged on the slowest round, not the median, and missed as well if any undo failed to
    // restore the first fill.
    std::printf("  %-34s undo of a Remplir: target <= %.0f ms %s\n", "", kUndoTargetMs,
                back && undoSlowest <= kUndoTargetMs ? "met" : "MISSED");

    timer.restart();
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Success means that a file exists under the name typed at creation; its contents are not
    // read.
    const bool saved = QFile::exists(directory.filePath(QStringLiteral("Travail.grd")));
    line(saved ? "Enregistrer (file written)" : "Enregistrer (NOT written)", "1 click", elapsed(timer));

    const QString qxwProgram = arguments.value(2, QStringLiteral("/usr/games/qxw"));
    bench::QxwPeer qxw(qxwProgram, directory.path());
    // A missing Qxw is not an error: the window's own figures are already printed, and only the
    // comparison is left out.
    if (!qxw.available()) {
        std::printf("Qxw: %s not found\n", qPrintable(qxwProgram));
        return 0;
    }
    // The words a default fill may use: ranks 0 to 3.
    const authoring::WordListLoad list = authoring::WordList::load(listPath);
    QStringList words;
    for (const authoring::Word& word : list.list.words()) {
        if (word.rank <= authoring::kHeadwordInflected)
            words.append(QString::fromStdString(word.letters));
    }
    const QString wordsPath = qxw.writeWords(QStringLiteral("mots-courants.txt"), words);
    // Holds the black cells alone, so the first deck describes a grid without letters, while the
    // second is written from the finished first fill.
    authoring::Draft empty;
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i)
        empty.cell(i).black = blacks.contains(i);
    std::printf("Qxw batch filler, %lld words (process times, start-up and dictionary included)\n", qlonglong(words.size()));
    const bench::QxwRun whole = qxw.run(wordsPath, writeDeck(directory.filePath(QStringLiteral("tout.qxd")), empty, false), 60);
    line(whole.filled ? "fill the grid" : "fill the grid (NOT filled)", "-b -d WORDS DECK", whole.milliseconds);
    // The corner refilled around our first fill's letters, as the same job asks of it.
    const bench::QxwRun corner = qxw.run(wordsPath, writeDeck(directory.filePath(QStringLiteral("coin.qxd")), first, true), 60);
    line(corner.filled ? "refill the corner" : "refill the corner (NOT filled)", "a deck with the letters kept", corner.milliseconds);
    return 0;
}
