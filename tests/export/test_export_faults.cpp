// A PDF or ipuz export into a directory that cannot be written, or onto a full disk, leaves
// nothing behind and says "Erreur N°" with the fault's number.
#include "export_helpers.h"
#include "support/controls.h"

#include "badfiles/as_nobody.h"
#include "badfiles/damaged_files.h"
#include "support/modal.h"
#include "support/program.h"
#include "window/export_actions.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

enum class Fault { ReadOnlyDirectory, DiskFull };
enum class Format { Pdf, Ipuz };

// Set in the child that runs on a small file system: its mount point.
const char* const kSmallDiskVariable = "CRUCIVERBE_SMALL_DISK";

// Makes writes into `directory` fail the way the fault does, until it is lifted.
class FaultInjector
{
public:
    FaultInjector(Fault fault, const QString& directory) : m_fault(fault), m_directory(directory) {}
    ~FaultInjector() { lift(); }

    // False with a reason when this fault cannot be made here.
    bool apply(QString* whyNot)
    {
        if (m_fault == Fault::ReadOnlyDirectory) {
            *whyNot = QStringLiteral("cannot take the write permission away");
            m_applied = QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return m_applied;
        }
        const QString smallDisk = qEnvironmentVariable(kSmallDiskVariable);
        if (!smallDisk.isEmpty()) {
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
        // No small file system: a file size limit fails the writes as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        *whyNot = QStringLiteral("cannot limit the file size");
        if (getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0)
            return false;
        rlimit limit = m_oldLimit;
        limit.rlim_cur = 64;
        qInfo("full disk: a file size limit (no small file system could be mounted)");
        m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        m_applied = m_limited;
        return m_applied;
    }

    void lift()
    {
        if (!m_applied)
            return;
        m_applied = false;
        if (m_fault == Fault::ReadOnlyDirectory)
            QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

// A full disk is a small file system mounted for the child alone (tmpfs, or an ext4 image);
// without either, the child falls back to a file size limit.
badfiles::Rerun rerunForFault(Fault fault)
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

testing::ModalAnswer acceptChoices()
{
    return [](QWidget* modal) {
        if (auto* solution = modal->findChild<QCheckBox*>(QStringLiteral("ChkSolution")))
            solution->setChecked(true);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    };
}

testing::ModalAnswer saveAs(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!qobject_cast<QFileDialog*>(modal) || !name) {
            if (dialog)
                dialog->reject();
            return;
        }
        name->setText(path);
        dialog->accept();
    };
}

}  // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Format)

class TestExportFaults : public QObject
{
    Q_OBJECT

private slots:
    void failedSave_data();
    void failedSave();
};

void TestExportFaults::failedSave_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::newRow("PDF, directory cannot be written") << Format::Pdf << Fault::ReadOnlyDirectory << 70;
    QTest::newRow("PDF, disk full") << Format::Pdf << Fault::DiskFull << 61;
    QTest::newRow("ipuz, directory cannot be written") << Format::Ipuz << Fault::ReadOnlyDirectory << 70;
    QTest::newRow("ipuz, disk full") << Format::Ipuz << Fault::DiskFull << 61;
}

// Root writes into any directory and ext4 keeps blocks for root: every row runs as uid 65534.
void TestExportFaults::failedSave()
{
    QFETCH(Format, format);
    QFETCH(Fault, fault);
    QFETCH(int, number);
    if (badfiles::isRoot()) {
        const badfiles::Rerun rerun = rerunForFault(fault);
        if (!rerun.ran)
            QSKIP(qPrintable(rerun.whyNot));
        QVERIFY2(rerun.passed, "the row failed as uid 65534 (output above)");
        return;
    }

    const QString gridName = QStringLiteral("Grille01.grd");
    testing::Program program;
    QVERIFY(QFile::copy(QDir(exporttest::shippedDirectory()).filePath(gridName), program.path(gridName)));
    MainWindow& window = program.start();
    const ExportSource source{exporttest::puzzleOf(gridName), {}, gridName, program.dir()};
    const QString path = program.path(format == Format::Pdf ? QStringLiteral("Grille01.pdf") : QStringLiteral("Grille01.ipuz"));

    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    QList<testing::ModalAnswer> answers;
    if (format == Format::Pdf)
        answers.append(acceptChoices());
    answers << saveAs(path) << testing::okay();
    testing::ModalAnswerer answerer(answers, 10000);
    if (format == Format::Pdf)
        exportPdf(&window, source);
    else
        exportIpuz(&window, source);
    QVERIFY(answerer.wait());
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    injector.lift();

    const testing::ModalSeen box = answerer.seen().last();
    QCOMPARE(box.text, texts::saveFailed(number));
    QCOMPARE(box.title, texts::applicationTitle());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(after, before);  // no export, not even a part of one
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestExportFaults)
#include "test_export_faults.moc"
