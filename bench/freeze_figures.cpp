/*
 * Performs a series of user actions on a real main window and returns, for each, the longest time
 * the GUI thread went without a beat, beside a floor. beatDuring does the measuring: it starts a
 * heartbeat, runs the action, turns the event loop until the result is there and a little longer,
 * then reads the gaps. freezeFigures first writes the files the actions need, then measures the
 * start of a second window if one is asked for, then goes through its steps on the given window.
 * The order of the steps matters: the fill, for one, needs the word list that the first « Créer »
 * reads.
 */
#include "freeze_figures.h"

#include "grid_files.h"
#include "heartbeat.h"
#include "timing.h"
#include "authoring/word_list_file.h"
#include "grid/grid.h"
#include "window/author_desk.h"
#include "window/cell.h"
#include "window/directory_list.h"
#include "window/main_window.h"
#include "support/controls.h"
#include "support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

#include <functional>

#include <unistd.h>

namespace bench {

namespace {

constexpr double kFreezeLimitMs = 50;
// What the action leaves queued (its repaint) counts: the heartbeat runs on this long after.
constexpr qint64 kAfterNs = 200'000'000;
// Counted from just before the action, so the time spent inside the action itself is part of it.
constexpr qint64 kTimeoutNs = 120'000'000'000;

// Answers the first modal box that shows with `answer`.
class ModalAnswer : public QObject
{
public:
    // Create it before the click that opens the box: a modal box may run its own event loop inside
    // that click, and this timer still fires there, while code after the click would wait for the
    // box to close.
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopped before answering, because the answer may itself turn the event loop, and
                // another tick would then answer a second time.
                m_poll.stop();
                m_answer(modal);
            }
        });
        m_poll.start(10);
    }

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
};

// All times in it are milliseconds.
struct Gap
{
    double longest = 0;
    QList<double> longGaps;
    bool timedOut = false;
    double took = 0;  // ms from the action to its result
};

// The action runs on the GUI thread between two beats, so whatever it blocks shows as one long
// gap. `done` is asked after each batch of events until it first says yes, then no more: a result
// that later changes does not move the end.
Gap beatDuring(const std::function<void()>& action, const std::function<bool()>& done)
{
    Heartbeat heartbeat;
    heartbeat.start();
    const qint64 start = monotonicNanoseconds();
    action();
    Gap gap;
    qint64 finished = 0;
    for (;;) {
        // May sleep until an event comes; the heartbeat's timer wakes it, so `done` and the time
        // limit are still looked at when the window itself has nothing to do.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 now = monotonicNanoseconds();
        if (!finished && done())
            finished = now;
        // An action whose result is seen at 120 ms keeps the loop going until just after 320 ms,
        // yet `took` stays 120.
        if (finished && now - finished > kAfterNs)
            break;
        if (now - start > kTimeoutNs) {
            gap.timedOut = true;
            break;
        }
    }
    heartbeat.stop();
    gap.longest = heartbeat.longestGap();
    gap.longGaps = heartbeat.longGaps();
    gap.took = double(finished - start) / 1e6;
    return gap;
}

// A second window built on `directory` of `count` grids, shown as the program shows it: the gap
// from its show() until its first grid is chosen in File1 (the construction is the start-up's).
Gap startOn(const QString& directory, int count)
{
    // Built before the heartbeat starts, which keeps the construction out of the gap. The window
    // is destroyed on return, so a memory reading taken after the call no longer includes a live
    // second window.
    MainWindow started(directory);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        started.setGeometry(screen->availableGeometry());
    const testing::Controls ui = testing::ui(started);
    // The list's count alone is not enough: the start ends when the first row is the current one
    // as well.
    return beatDuring([&] { started.showMaximized(); },
                      [&] { return ui.File1->count() == count && ui.File1->currentRow() == 0; });
}

// The process's resident memory now, in MiB.
double residentMegabytes()
{
    // The second field of statm is the number of resident pages: 25,600 pages of 4,096 bytes make
    // 100 MiB. A file that cannot be read gives 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The fixed seed gives the same list on each run. Words have 3 to 12 letters and may repeat; with
// the line end they average 8.5 bytes, so the 10 bytes reserved for each normally spare the buffer
// from growing.
bool writeWords(const QString& path, int count, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QRandomGenerator random(26);
    QByteArray text;
    text.reserve(count * 10);
    for (int i = 0; i < count; ++i) {
        const int length = 3 + int(random.bounded(10));
        for (int k = 0; k < length; ++k)
            text.append(char('a' + random.bounded(26)));
        text.append('\n');
    }
    // QSaveFile puts the file in place at commit(), so a failed write leaves no half-written list
    // under that name.
    if (file.write(text) != text.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

QList<Figure> freezeFigures(MainWindow& window, const FreezeSetup& setup, QStringList* details, QString* error)
{
    const QString listCopy = QDir(setup.programDirectory).filePath(authoring::wordListFileName());
    // QFile::copy does not overwrite, so a list left by an earlier run must go first. There may be
    // none, hence the result is not looked at.
    QFile::remove(listCopy);
    if (!QFile::copy(QStringLiteral(CRUCIVERBE_WORD_LIST_FILE), listCopy)) {
        *error = QStringLiteral("cannot copy the word list %1").arg(QStringLiteral(CRUCIVERBE_WORD_LIST_FILE));
        return {};
    }
    if (!QDir().mkpath(setup.hugeDirectory) || !writeGridFiles(setup.hugeDirectory, setup.hugeCount, error)
        || !writeWords(setup.extraList, setup.extraWords, error))
        return {};

    details->append(QStringLiteral("freezes (a 5 ms timer on the GUI thread, from the action until 200 ms after its "
                                   "result):"));
    const testing::Controls ui = testing::ui(window);
    QList<bool> blacks;
    QFile pattern(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/bench/noires24.txt"));
    if (pattern.open(QIODevice::ReadOnly)) {
        // Line ends and any other characters are skipped; what counts is the order of the marks,
        // row after row.
        for (const char c : pattern.readAll()) {
            if (c == '#' || c == '.')
                blacks.append(c == '#');
        }
    }
    // A file that could not be opened leaves the list empty and ends here too.
    if (blacks.size() != grid::kCellCount) {
        *error = QStringLiteral("cannot read %1").arg(pattern.fileName());
        return {};
    }
    // Looked up again at each call, since the desk may not exist yet when the steps are set up.
    // The conditions below test the pointer before using it.
    const auto desk = [&window] { return window.findChild<AuthorDesk*>(QStringLiteral("BureauAuteur")); };
    const auto button = [&window](const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); };

    // `verify` gives an empty text when the result is right, otherwise the problem to report. It
    // is asked after `done` was met, not after a time-out.
    struct Step
    {
        QString name;
        std::function<void()> action;
        std::function<bool()> done;
        std::function<QString()> verify;
    };
    const QList<Step> steps = {
        {QStringLiteral("enter %1 grids (Dir1)").arg(setup.hugeCount),
         [&] { ui.Dir1->setPath(setup.hugeDirectory); },
         [&] { return ui.File1->count() == setup.hugeCount; },
         [] { return QString(); }},
        // Apart from the first « Créer »: the window drops the 50,000 names in the same turn.
        {QStringLiteral("leave the %1 grids (Dir1)").arg(setup.hugeCount),
         [&] { ui.Dir1->setPath(setup.programDirectory); },
         [&] { return ui.File1->count() == setup.programCount; },
         [] { return QString(); }},
        {QStringLiteral("first Créer (the word list read)"),
         [&] {
             // Declines the box that this « Créer » may bring up; the step then waits for the desk
             // to have its list and for the frame to be visible.
             new ModalAnswer([](QWidget* modal) {
                 if (auto* dialog = qobject_cast<QDialog*>(modal))
                     dialog->reject();
             });
             ui.Command7->click();
         },
         [&] { return desk() && desk()->hasWordList() && ui.cadre1->isVisible(); },
         [] { return QString(); }},
        {QStringLiteral("Remplir (noires24.txt)"),
         [&] {
             // Lays the pattern and lets its events run before the fill starts. This belongs to
             // the action, so the time it takes counts in the gap.
             for (int i = 0; i < grid::kCellCount; ++i)
                 testing::casCell(window, i)->setText(blacks.value(i) ? grid::blackMarker() : QString());
             QCoreApplication::processEvents();
             button("Remplir")->click();
         },
         [&] { return desk() && !desk()->isFilling(); },
         [&] { return testing::casCell(window, 0)->text().isEmpty() ? QStringLiteral("the fill wrote nothing") : QString(); }},
        {QStringLiteral("add a list of %1 words").arg(setup.extraWords),
         [&] {
             // Set up before the click, for the file dialog that the button opens.
             new ModalAnswer(testing::chooseFile(setup.extraList));
             button("ListeEnPlus")->click();
         },
         [&] {
             // The label with the added list's name becoming visible is the sign that the list is
             // in.
             auto* shown = window.findChild<QLabel*>(QStringLiteral("NomListeEnPlus"));
             return shown && shown->isVisible();
         },
         [] { return QString(); }},
    };

    QList<Figure> figures;
    // The plus sign is added by hand, a negative difference bringing its own: from 120.0 to 95.5
    // MiB prints (-24.5).
    const auto detail = [&details](const QString& name, const Gap& gap, double before, double after) {
        QStringList longGaps;
        for (double ms : gap.longGaps)
            longGaps.append(QString::number(ms, 'f', 1));
        details->append(QStringLiteral("  %1: done in %2 ms, resident memory %3 MiB (%4%5); gaps of 30 ms or more: %6")
                            .arg(name)
                            .arg(gap.took, 0, 'f', 1)
                            .arg(after, 0, 'f', 1)
                            .arg(after >= before ? QStringLiteral("+") : QString())
                            .arg(after - before, 0, 'f', 1)
                            .arg(longGaps.isEmpty() ? QStringLiteral("none") : longGaps.join(QLatin1String(", "))));
    };
    // Comes before the steps, while the given window still shows its few grids. An empty directory
    // name leaves this figure out.
    if (!setup.startDirectory.isEmpty()) {
        const QString name = QStringLiteral("start on %1 grids").arg(setup.startCount);
        const double before = residentMegabytes();
        const Gap gap = startOn(setup.startDirectory, setup.startCount);
        const double after = residentMegabytes();
        // The floor is a start too, on the few grids of the program directory: what remains
        // between the two comes from the number of grids.
        const Gap floor = startOn(setup.programDirectory, setup.programCount);
        QDir::setCurrent(setup.programDirectory);  // as the window's own listings leave it
        Figure figure;
        figure.name = QStringLiteral("GUI gap: %1").arg(name);
        figure.floorName = QStringLiteral("the same on %1 grids").arg(setup.programCount);
        figure.unit = QStringLiteral("ms");
        figure.measured = gap.longest;
        figure.floor = floor.longest;
        figure.target = Figure::Target::MaxMilliseconds;
        figure.limit = kFreezeLimitMs;
        // One time-out spoils the figure, whichever of the two starts it struck, because the
        // comparison needs both.
        figure.problem = gap.timedOut || floor.timedOut ? QStringLiteral("it never ended") : QString();
        figures.append(figure);
        detail(name, gap, before, after);
    }
    for (const Step& step : steps) {
        // Memory is read outside beatDuring, before and after, so that reading it adds nothing to
        // the gap.
        const double before = residentMegabytes();
        const Gap gap = beatDuring(step.action, step.done);
        const double after = residentMegabytes();
        // The floor: the same window idle as long.
        const Gap idle = beatDuring([] {}, [start = monotonicNanoseconds(), took = gap.took] {
            // `start` was taken when this lambda was made, just before the idle beats began. A
            // step done in 800 ms is thus set against 800 ms of idling, and both have the same 200
            // ms added at the end.
            return double(monotonicNanoseconds() - start) / 1e6 >= took;
        });
        Figure figure;
        figure.name = QStringLiteral("GUI gap: %1").arg(step.name);
        figure.floorName = QStringLiteral("the idle window's gap");
        figure.unit = QStringLiteral("ms");
        figure.measured = gap.longest;
        figure.floor = idle.longest;
        figure.target = Figure::Target::MaxMilliseconds;
        figure.limit = kFreezeLimitMs;
        figure.problem = gap.timedOut ? QStringLiteral("it never ended") : step.verify();
        figures.append(figure);
        detail(step.name, gap, before, after);
    }
    return figures;
}

}  // namespace bench
