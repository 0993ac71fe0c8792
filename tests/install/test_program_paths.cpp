// Where the program looks for its grids and help once installed, and where "Memots" goes
// for a portable copy and for a system install.
#include "grid/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using grid::ProgressPlace;

// The tests lay out small directory trees and compare the paths that grid::program_paths functions
// return, together with what those calls create on disk. Where the user's data directory matters,
// a test first points XDG_DATA_HOME into its own temporary tree. The variable stays set for the
// process, so a new test of that kind has to set it again before its first call.
class TestProgramPaths : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot once, before the others. If it fails, the remaining tests are not run.
    void initTestCase();
    void programDirectory_data();
    void programDirectory();
    void progressBesideTheProgram();
    void progressInUserDataDirectory_data();
    void progressInUserDataDirectory();
    void gridsBesideTheProgram();
    void gridsInUserDataDirectory();

private:
    // Shared by the progress tests and gridsBesideTheProgram(), which use different names under it
    // so that one does not find the files of another. It is deleted with the test object.
    QTemporaryDir m_root;
};

void TestProgramPaths::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The names the program gives itself in main(), on which AppDataLocation depends.
    grid::setApplicationNames();
}

namespace {

// "a b c": the relative paths a, b and c.
QStringList paths(const char* list)
{
    // Skipping empty parts makes paths("") an empty list. Otherwise it would hold one empty path,
    // and the "bin without its data" row would try to create a file there.
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

void TestProgramPaths::programDirectory_data()
{
    QTest::addColumn<QStringList>("directories");  // made under a fresh root
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("executableDirectory");
    QTest::addColumn<QString>("expected");

    // The data directory is found next to the executable's directory: from usr/bin up to usr and
    // down to share/cruciverbe. The row with usr/games takes the same way.
    QTest::newRow("installed, data beside bin")
        << paths("usr/bin usr/share/cruciverbe") << paths("usr/share/cruciverbe/Grille.hlp")
        << QStringLiteral("usr/bin") << QStringLiteral("usr/share/cruciverbe");
    QTest::newRow("installed, data beside games")
        << paths("usr/games usr/share/cruciverbe") << paths("usr/share/cruciverbe/Grille01.grd")
        << QStringLiteral("usr/games") << QStringLiteral("usr/share/cruciverbe");
    // No share/cruciverbe stands beside build, so the executable's own directory is the answer.
    QTest::newRow("build tree, data beside the executable")
        << paths("build") << paths("build/Grille.hlp build/Grille01.grd")
        << QStringLiteral("build") << QStringLiteral("build");
    // A share directory alone is not enough. Without cruciverbe in it the result falls back to the
    // executable's directory.
    QTest::newRow("bin without its data")
        << paths("opt/bin opt/share") << paths("") << QStringLiteral("opt/bin") << QStringLiteral("opt/bin");
    // The name exists but is a plain file, and that must lead to the same fallback as no entry.
    QTest::newRow("share/cruciverbe is a file")
        << paths("x/bin x/share") << paths("x/share/cruciverbe") << QStringLiteral("x/bin") << QStringLiteral("x/bin");
}

void TestProgramPaths::programDirectory()
{
    QFETCH(QStringList, directories);
    QFETCH(QStringList, files);
    QFETCH(QString, executableDirectory);
    QFETCH(QString, expected);

    // A fresh tree for each row, so that a share/cruciverbe made for one row cannot be found by
    // the next.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QDir root(tree.path());
    // Directories come first, because opening a QFile for writing does not create the missing
    // parents of its path.
    for (const QString& directory : directories)
        QVERIFY(root.mkpath(directory));
    for (const QString& file : files) {
        QFile made(root.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // The paths are compared as text, so a result that still contained "bin/.." would fail even
    // though it named the same directory.
    QCOMPARE(grid::programDirectoryFor(root.filePath(executableDirectory)), root.filePath(expected));
}

void TestProgramPaths::progressBesideTheProgram()
{
    // This directory is named but not made, so the check at the end shows that the portable choice
    // creates nothing in the user's data directory.
    const QString data = QDir(m_root.path()).filePath(QStringLiteral("untouched data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    // The program directory does not exist either: the location is worked out from the path alone.
    // Its name has blanks and an accent, which must come through unchanged.
    const QString program = QDir(m_root.path()).filePath(QStringLiteral("Mes grilles é"));
    QCOMPARE(grid::progressFileLocation(program, ProgressPlace::ProgramDirectory),
             QDir(program).filePath(QStringLiteral("Memots")));
    QVERIFY(!QFileInfo::exists(data));
}

void TestProgramPaths::progressInUserDataDirectory_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<bool>("exists");

    // Neither home nor .local exists under the root, so the call has to create the whole chain of
    // directories.
    QTest::newRow("missing, with a missing parent") << QStringLiteral("home/.local/share") << false;
    QTest::newRow("already there") << QStringLiteral("kept") << true;
}

void TestProgramPaths::progressInUserDataDirectory()
{
    QFETCH(QString, dataHome);
    QFETCH(bool, exists);

    const QString data = QDir(m_root.path()).filePath(dataHome);
    // Qt builds AppDataLocation from XDG_DATA_HOME and the names set in initTestCase(), which is
    // why those have to be set first.
    const QString expectedDirectory = QDir(data).filePath(QStringLiteral("Cruciverbe"));
    if (exists) {
        QVERIFY(QDir().mkpath(expectedDirectory));
        QFile earlier(QDir(expectedDirectory).filePath(QStringLiteral("Memots")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // "saved before" is 12 bytes long; a shorter count would mean an incomplete file and a
        // misleading comparison later.
        QCOMPARE(earlier.write("saved before"), 12);
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QString program = QDir(m_root.path()).filePath(QStringLiteral("read-only program"));

    // Asking for the location is also what creates the directory; the next checks rely on that
    // effect. The program directory must not appear.
    const QString location = grid::progressFileLocation(program, ProgressPlace::UserDataDirectory);
    QCOMPARE(location, QDir(expectedDirectory).filePath(QStringLiteral("Memots")));
    QVERIFY(QFileInfo(expectedDirectory).isDir());
    QVERIFY(!QFileInfo::exists(program));
    // Resuming reads what an earlier run saved there.
    if (exists) {
        QFile earlier(location);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("saved before"));
    }
}

void TestProgramPaths::gridsBesideTheProgram()
{
    const QString data = QDir(m_root.path()).filePath(QStringLiteral("untouched grids"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QString program = QDir(m_root.path()).filePath(QStringLiteral("portable"));
    QCOMPARE(grid::gridDirectory(program, ProgressPlace::ProgramDirectory), program);
    QVERIFY(!QFileInfo::exists(data));
}

// The shipped grids are copied once, the user's own file of a shipped name kept; other files
// of the program stay where they are.
void TestProgramPaths::gridsInUserDataDirectory()
{
    // A tree of its own rather than m_root, because the test needs a program directory with known
    // files and a user directory that starts out missing.
    QTemporaryDir root;
    const QDir program(root.filePath(QStringLiteral("usr/share/cruciverbe")));
    QVERIFY(QDir().mkpath(program.path()));
    // Succeeds only if the file opens and takes the whole content. The QFile closes on return, so
    // the bytes are written out before a later line reads them.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Two grids and two other files. The content starts with "shipped", so a copy can be told from
    // the user's own text.
    for (const char* name : {"Grille01.grd", "Grille02.grd", "Grille.hlp", "mots-francais.dat"})
        QVERIFY(write(program.filePath(QString::fromLatin1(name)), QByteArray("shipped ") + name));
    const QString data = root.filePath(QStringLiteral("home/.local/share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QDir user(QDir(data).filePath(QStringLiteral("Cruciverbe")));

    // The first call creates the user directory and copies into it. Of the four files the two .grd
    // ones arrive, and entryList() sorts them by name, which makes the comparison exact.
    QCOMPARE(grid::gridDirectory(program.path(), ProgressPlace::UserDataDirectory), user.path());
    QCOMPARE(user.entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("Grille01.grd"), QStringLiteral("Grille02.grd")}));
    // The copies have to be writable whatever the rights of the shipped files, since the user
    // works on them in place.
    QVERIFY(QFileInfo(user.filePath(QStringLiteral("Grille01.grd"))).isWritable());

    // Prepares the two cases of a second call: Grille02.grd exists with other content and must
    // stay, Grille01.grd is gone and must be copied again.
    QVERIFY(write(user.filePath(QStringLiteral("Grille02.grd")), "the user's own"));
    QVERIFY(QFile::remove(user.filePath(QStringLiteral("Grille01.grd"))));
    QCOMPARE(grid::gridDirectory(program.path(), ProgressPlace::UserDataDirectory), user.path());
    QFile kept(user.filePath(QStringLiteral("Grille02.grd")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own"));
    QVERIFY(QFileInfo::exists(user.filePath(QStringLiteral("Grille01.grd"))));
}

QTEST_GUILESS_MAIN(TestProgramPaths)
#include "test_program_paths.moc"
