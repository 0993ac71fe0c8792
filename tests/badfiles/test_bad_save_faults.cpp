// Faults while saving: a full disk and a directory that cannot be written leave the old
// "Memots" and every grid file whole, and "Erreur N°" gives the fault's number.
#include "as_nobody.h"
#include "support/controls.h"
#include "damaged_files.h"
#include "grid/progress_file.h"
#include "support/modal.h"
#include "support/program.h"
#include "window/main_window.h"
#include "commands/texts.h"
#include "window/widgets.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

enum class Fault { ReadOnlyDirectory, DiskFull };

// Set in the child that runs on a small file system: its mount point.
const char* const kSmallDiskVariable = "CRUCIVERBE_SMALL_DISK";

// Makes writes fail the way the fault does until it is lifted, and says how it did it.
class FaultInjector
{
public:
    FaultInjector(Fault fault, const QString& directory) : m_fault(fault), m_directory(directory) {}
    ~FaultInjector() { lift(); }

    // False with a reason when this fault cannot be made here.
    bool apply(QString* whyNot)
    {
        if (m_fault == Fault::ReadOnlyDirectory) {
            m_applied = QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            *whyNot = QStringLiteral("cannot take the write permission away");
            return m_applied;
        }
        const QString smallDisk = qEnvironmentVariable(kSmallDiskVariable);
        if (!smallDisk.isEmpty()) {
            // Fill the small file system to its last block.
            m_filler.setFileName(QDir(smallDisk).filePath(QStringLiteral("filler")));
            if (!m_filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                *whyNot = QStringLiteral("cannot fill the small file system");
                return false;
            }
            const QByteArray block(4096, 'x');
            while (m_filler.write(block) == block.size()) {
            }
            for (int tail = 2048; tail > 0; tail /= 2) {
                while (m_filler.write(block.left(tail)) == tail) {
                }
            }
            qInfo("full disk: a %s file system filled up", QStorageInfo(smallDisk).fileSystemType().constData());
            m_applied = true;
            return true;
        }
        // No small file system to fill: a file size limit makes writes fail as a full disk
        // does (EFBIG instead of ENOSPC), and SIGXFSZ must not end the test.
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0) {
            *whyNot = QStringLiteral("getrlimit(RLIMIT_FSIZE) failed");
            return false;
        }
        rlimit limit = m_oldLimit;
        limit.rlim_cur = 64;
        qInfo("full disk: a file size limit (no small file system could be mounted)");
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        m_limited = m_applied;
        *whyNot = QStringLiteral("setrlimit(RLIMIT_FSIZE) failed");
        return m_applied;
    }

    void lift()
    {
        if (!m_applied)
            return;
        m_applied = false;
        if (m_fault == Fault::ReadOnlyDirectory)
            QFile::setPermissions(m_directory,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_filler.isOpen()) {
            m_filler.close();
            m_filler.remove();
        }
        if (m_limited)
            setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    }

private:
    Fault m_fault;
    QString m_directory;
    QFile m_filler;
    rlimit m_oldLimit {};
    bool m_limited = false;
    bool m_applied = false;
};

QString failureBox(int number)
{
    return texts::applicationTitle() + QStringLiteral(" | ") + texts::saveFailed(number);
}

QStringList boxTexts(const testing::ModalAnswerer& answerer)
{
    QStringList boxes;
    for (const testing::ModalSeen& seen : answerer.seen())
        boxes.append(seen.title + QStringLiteral(" | ") + seen.text);
    return boxes;
}

}  // namespace

Q_DECLARE_METATYPE(Fault)

// Every row runs as uid 65534: root writes into any directory, and ext4 keeps blocks for root.
#define RUN_AS_NOBODY(fault)                                                                   \
    if (badfiles::isRoot()) {                                                                  \
        const badfiles::Rerun rerun = rerunForFault(fault);                                    \
        if (!rerun.ran)                                                                        \
            QSKIP(qPrintable(rerun.whyNot));                                                   \
        QVERIFY2(rerun.passed, "the row failed as uid 65534 (output above)");                  \
        return;                                                                                \
    }

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void saveProgress_data();
    void saveProgress();
    void saveNewGrid_data();
    void saveNewGrid();

private:
    void faults();
    static badfiles::Rerun rerunForFault(Fault fault);
};

void TestSaveFaults::faults()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::newRow("directory cannot be written") << Fault::ReadOnlyDirectory << 70;
    QTest::newRow("disk full") << Fault::DiskFull << 61;
}

// A full disk is a small file system mounted for the child alone: tmpfs, or else an ext4
// image on a loop device; without either, the child falls back to a file size limit.
badfiles::Rerun TestSaveFaults::rerunForFault(Fault fault)
{
    if (fault != Fault::DiskFull)
        return badfiles::rerunAsNobody();
    QTemporaryDir mountPoint;
    QProcessEnvironment small;
    small.insert(QLatin1String(kSmallDiskVariable), mountPoint.path());
    for (badfiles::SmallDisk disk : {badfiles::SmallDisk::Tmpfs, badfiles::SmallDisk::LoopImage}) {
        const badfiles::Rerun rerun = badfiles::rerunAsNobody(disk, mountPoint.path(), small);
        if (rerun.ran)
            return rerun;
    }
    return badfiles::rerunAsNobody();
}

void TestSaveFaults::saveProgress_data()
{
    faults();
}

void TestSaveFaults::saveProgress()
{
    QFETCH(Fault, fault);
    QFETCH(int, number);
    RUN_AS_NOBODY(fault);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    testing::openGrid(window, QStringLiteral("grille.grd"));
    // Other letters than the old progress holds, so that a save would change it.
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (!testing::cosCell(window, i)->isBlack())
            testing::cosCell(window, i)->setText(QStringLiteral("Z"));
    }

    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    testing::ModalAnswerer answerer({testing::answerYes(), testing::okay(), testing::okay()}, 10000);
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QTest::qWait(100);
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    injector.lift();

    QCOMPARE(answerer.at(0).title, texts::saveQuestionTitle());
    QCOMPARE(boxTexts(answerer).mid(1), QStringList{failureBox(number)});
    QCOMPARE(answerer.at(1).icon, QMessageBox::Critical);
    QCOMPARE(after, before);
    QCOMPARE(testing::readBytes(program.path(grid::progressFileName())),
             badfiles::fixture(QStringLiteral("bad_intact.memots")));
}

void TestSaveFaults::saveNewGrid_data()
{
    faults();
}

void TestSaveFaults::saveNewGrid()
{
    QFETCH(Fault, fault);
    QFETCH(int, number);
    RUN_AS_NOBODY(fault);

    testing::Program program({QStringLiteral("bad_intact.grd=grille.grd"), QStringLiteral("bad_intact.memots=Memots")});
    MainWindow& window = program.start();
    {
        testing::ModalAnswerer answerer({testing::typeInput(QStringLiteral("Nouvelle.grd")), testing::okay()});
        QTest::mouseClick(testing::ui(window).Command7, Qt::LeftButton);
        QVERIFY(answerer.wait());
    }
    for (int i = 0; i < grid::kCellCount; ++i)
        testing::casCell(window, i)->setText(badfiles::answerOf(i));

    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    testing::ModalAnswerer answerer({testing::okay(), testing::okay()}, 10000);
    QTest::mouseClick(testing::ui(window).Cmd3, Qt::LeftButton);
    QTest::qWait(100);
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    injector.lift();

    QCOMPARE(boxTexts(answerer), QStringList{failureBox(number)});
    QCOMPARE(answerer.at(0).icon, QMessageBox::Critical);
    QCOMPARE(after, before);  // no new grid, not even a part of one
    // The author's work stays on screen, to be saved elsewhere.
    QVERIFY(testing::ui(window).cadre1->isVisible());
    QVERIFY(testing::ui(window).Text1->isVisible());
    QCOMPARE(testing::casCell(window, 0)->text(), badfiles::answerOf(0));
}

QTEST_MAIN(TestSaveFaults)
#include "test_bad_save_faults.moc"
