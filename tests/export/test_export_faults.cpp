// A PDF or ipuz export into a directory that cannot be written, or onto a full disk, leaves
// nothing behind and says what went wrong, where, and "Erreur N°" with the fault's number.
#include "export_helpers.h"
#include "support/controls.h"

#include "badfiles/save_faults.h"
#include "badfiles/damaged_files.h"
#include "support/modal.h"
#include "support/program.h"
#include "window/export_actions.h"
#include "commands/texts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>


namespace {

using badfiles::Fault;
using badfiles::FaultInjector;

// Exports into a directory where saving must fail, then checks the error box and that the
// directory is as it was. The order of steps matters: the grid is copied and the window started
// while the directory can still be written, then the fault is applied, the directory
// fingerprinted, the export run and the directory fingerprinted again before the fault is lifted.
// A row started as root does none of this itself but takes the result of a rerun.
enum class Format { Pdf, Ipuz };

// Ticks the solution when the box is there and accepts the dialog either way, so the export goes
// on to the file name.
testing::ModalAnswer acceptChoices()
{
    return [](QWidget* modal) {
        if (auto* solution = modal->findChild<QCheckBox*>(QStringLiteral("ChkSolution")))
            solution->setChecked(true);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    };
}

// The path is copied into the lambda, which runs later, when the dialog opens. accept() is called
// through a QDialog pointer because QFileDialog makes its own protected.
testing::ModalAnswer saveAs(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A dialog other than the file dialog is rejected, so the command can end and the test
        // fails on its checks.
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

// Test columns and QFETCH need types known to Qt's meta-type system. The macro specialises a Qt
// template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Format)

class TestExportFaults : public QObject
{
    Q_OBJECT

private slots:
    void failedSave_data();
    void failedSave();
};

// The number and the reason depend on the fault alone: both formats must give the same message for
// the same fault.
void TestExportFaults::failedSave_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");
    const QString denied = QStringLiteral("Vous n'avez pas le droit d'écrire dans ce dossier.");
    const QString full = QStringLiteral("Le disque est plein.");
    QTest::newRow("PDF, directory cannot be written") << Format::Pdf << Fault::ReadOnlyDirectory << 70 << denied;
    QTest::newRow("PDF, disk full") << Format::Pdf << Fault::DiskFull << 61 << full;
    QTest::newRow("ipuz, directory cannot be written") << Format::Ipuz << Fault::ReadOnlyDirectory << 70 << denied;
    QTest::newRow("ipuz, disk full") << Format::Ipuz << Fault::DiskFull << 61 << full;
}

// Root writes into any directory and ext4 keeps blocks for root: every row runs as uid 65534.
void TestExportFaults::failedSave()
{
    QFETCH(Format, format);
    QFETCH(Fault, fault);
    QFETCH(int, number);
    QFETCH(QString, reason);
    if (badfiles::isRoot()) {
        const badfiles::Rerun rerun = badfiles::rerunForFault(fault);
        // A rerun that could not start says nothing about the export, so the row is skipped, not
        // failed.
        if (!rerun.ran)
            QSKIP(qPrintable(rerun.whyNot));
        QVERIFY2(rerun.passed, "the row failed as uid 65534 (output above)");
        return;
    }

    const QString gridName = QStringLiteral("Grille01.grd");
    testing::Program program;
    // Has to come before the fault, which would make this copy fail as well.
    QVERIFY(QFile::copy(QDir(exporttest::shippedDirectory()).filePath(gridName), program.path(gridName)));
    MainWindow& window = program.start();
    const ExportSource source{exporttest::puzzleOf(gridName), {}, gridName, program.dir()};
    const QString path = program.path(format == Format::Pdf ? QStringLiteral("Grille01.pdf") : QStringLiteral("Grille01.ipuz"));

    FaultInjector injector(fault, program.dir());
    QString whyNot;
    if (!injector.apply(&whyNot))
        QSKIP(qPrintable(whyNot));
    // Taken with the fault already in place, so whatever the injector itself changes in the
    // directory is in both fingerprints.
    const QMap<QString, QString> before = badfiles::fingerprint(program.dir());
    QList<testing::ModalAnswer> answers;
    // Only a PDF asks for choices first; the answers must match the dialogs in number and order.
    if (format == Format::Pdf)
        answers.append(acceptChoices());
    answers << saveAs(path) << testing::okay();
    testing::ModalAnswerer answerer(answers, 10000);
    if (format == Format::Pdf)
        exportPdf(&window, source);
    else
        exportIpuz(&window, source);
    QVERIFY(answerer.wait());
    // Taken before the fault is lifted, for the same reason: lifting it may change the directory.
    const QMap<QString, QString> after = badfiles::fingerprint(program.dir());
    injector.lift();

    // The error box comes after the dialogs that led to it, so it is the last one seen.
    const testing::ModalSeen box = answerer.seen().last();
    // arg() fills the three places in one pass, so a path that holds a percent sign and a digit is
    // not filled in again. For a denied directory the box ends with "(Erreur N°70)".
    QCOMPARE(box.text, QStringLiteral("Le fichier n'a pas pu être écrit\u00A0:\n«\u00A0%1\u00A0»\n%2\n"
                                      "Choisissez un autre dossier. (Erreur N°%3)")
                           .arg(path, reason, QString::number(number)));
    QCOMPARE(box.title, texts::applicationTitle());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(after, before);  // no export, not even a part of one
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestExportFaults)
#include "test_export_faults.moc"
