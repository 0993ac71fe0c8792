// Reading and writing grid files: exact bytes, round trips, short files and file errors.
#include "../support/hostile_files.h"
#include "fixtures.h"
#include "grid/grid_file.h"
#include "grid/grid_file_names.h"
#include "grid/ipuz_file.h"
#include "grid/progress_file.h"
#include "grid/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using fixtures::dataPath;
using fixtures::fileBytes;

Q_DECLARE_METATYPE(hostile::Kind)

using FieldSpots = QMap<int, QString>;  // field index -> the value expected there

namespace {

// The cells of the fixtures: "$" in every seventh cell, letters A..Z elsewhere.
QString plainCell(int index)
{
    return index % 7 == 3 ? grid::blackMarker() : QString(QChar(u'A' + index % 26));
}

QStringList plainCells()
{
    QStringList cells;
    for (int index = 0; index < grid::kCellCount; ++index)
        cells.append(plainCell(index));
    return cells;
}

// The cells behind grid_written.grd: empty cells at a row's start, middle and end, a comma,
// a blank and a letter outside ASCII.
QStringList writtenCells()
{
    QStringList cells = plainCells();
    for (int index : {0, 15, 16, 27, 28})
        cells[index].clear();
    cells[30] = QStringLiteral(",");
    cells[33] = QStringLiteral(" ");
    cells[35] = QStringLiteral("É");
    cells[195] = grid::blackMarker();
    return cells;
}

// The 30 definition lines behind grid_written.grd; two of them hold a comma.
QStringList writtenDefinitionLines()
{
    QStringList lines = {
        QStringLiteral("H1... Organe vital... Mois"),
        QStringLiteral("H2... Prénom"),
        QStringLiteral("H3... Roi d'Italie, Auteur de Fables"),
        QStringLiteral("H4... Infinitif"),
        QStringLiteral("H5... Cœur de l'été"),
        QStringLiteral("H6... Note"),
        QStringLiteral("H7... Article"),
        QStringLiteral("H8... Ville engloutie"),
        QStringLiteral("H9... Possessif"),
        QStringLiteral("H10... Fleuve"),
        QStringLiteral("H11... Pronom"),
        QStringLiteral("H12... Métal"),
        QStringLiteral("H13... Saison"),
        QStringLiteral("H14... Négation"),
        QString(73, QLatin1Char('.')),
    };
    for (char column = 'A'; column <= 'N'; ++column)
        lines.append(QStringLiteral("%1... Colonne %1").arg(QLatin1Char(column)));
    lines[15 + 4] = QStringLiteral("E... Rivière, Île");
    lines.append(QStringLiteral("Niveau : 7 / 10 {Jean Dupont}"));
    return lines;
}

// The editor's text: LF, a lone CR and CR LF between lines, and a final line break.
QString writtenDefinitions()
{
    const QStringList lines = writtenDefinitionLines();
    return lines.at(0) + QLatin1Char('\n') + lines.at(1) + QLatin1Char('\r')
        + lines.mid(2).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QStringList dirEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Caps the size of the files this process writes, the way a nearly full disk does: writes
// past the cap come back short. SIGXFSZ would end the process, so it is ignored meanwhile.
class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

}  // namespace

class TestGridFile : public QObject
{
    Q_OBJECT

private slots:
    void bytesMatchGoldenFile();
    void goldenFileReadsBack();
    void writeReplacesWholeFile();
    void shortFiles_data();
    void shortFiles();
    void fileErrors_data();
    void fileErrors();
    void gridFilesAreListedAsQDirListsThem();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void saveIntoMissingDirectoryLeavesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
};

void TestGridFile::bytesMatchGoldenFile()
{
    const QByteArray golden = fileBytes(dataPath(QStringLiteral("grid_written.grd")));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(grid::gridFileBytes(writtenCells(), writtenDefinitions()), golden);
}

// Cells holding "," and definitions holding a comma come back whole, in their places.
void TestGridFile::goldenFileReadsBack()
{
    const grid::FieldsRead read = grid::readGridFile(dataPath(QStringLiteral("grid_written.grd")));
    QCOMPARE(grid::errorNumber(read.error), 0);
    QCOMPARE(read.fields.size(), grid::kGridFieldCount);
    QCOMPARE(read.fields.mid(0, grid::kCellCount), writtenCells());
    QCOMPARE(read.fields.mid(grid::kCellCount), writtenDefinitionLines());
}

void TestGridFile::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Grille, 52.grd"));

    QCOMPARE(grid::writeGridFile(path, writtenCells(), writtenDefinitions()), grid::FileError::None);
    QCOMPARE(fileBytes(path), fileBytes(dataPath(QStringLiteral("grid_written.grd"))));

    // A shorter grid over a longer one leaves no tail of the old file and no stray file.
    const QString definitions = QStringLiteral("Niveau : 2 / 10 {Moi}\r\n");
    QCOMPARE(grid::writeGridFile(path, plainCells(), definitions), grid::FileError::None);
    QCOMPARE(fileBytes(path), grid::gridFileBytes(plainCells(), definitions));
    QCOMPARE(dirEntries(dir.path()), QStringList{QStringLiteral("Grille, 52.grd")});

    const grid::FieldsRead read = grid::readGridFile(path, grid::kCellCount + 1);
    QVERIFY(read.ok());
    QCOMPARE(read.fields.mid(0, grid::kCellCount), plainCells());
    QCOMPARE(read.fields.last(), QStringLiteral("Niveau : 2 / 10 {Moi}"));
}

void TestGridFile::shortFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<int>("fieldsRead");
    QTest::addColumn<FieldSpots>("spots");

    const QString level = QStringLiteral("Niveau : 7 / 10 {Jean Dupont}");
    const QString firstRow = QStringLiteral("H1... Organe vital... Mois");
    const QString lastColumn = QStringLiteral("N... Colonne N");

    // Row 3 has 13 cells: its last field is the first cell of row 4 and so on; the empty
    // line after the level line becomes the level line.
    QTest::newRow("short row, open")
        << QStringLiteral("grid_short_row.grd") << grid::kGridFieldCount << 0 << 226
        << FieldSpots{{40, plainCell(40)}, {41, plainCell(42)}, {194, plainCell(195)},
                      {195, firstRow}, {224, level}, {225, QString()}};
    QTest::newRow("short row, check")
        << QStringLiteral("grid_short_row.grd") << grid::kCellCount << 0 << 196
        << FieldSpots{{41, plainCell(42)}, {195, firstRow}};
    QTest::newRow("no level line, open")
        << QStringLiteral("grid_225_fields.grd") << grid::kGridFieldCount << 62 << 225
        << FieldSpots{{195, plainCell(195)}, {196, firstRow}, {224, lastColumn}};
    QTest::newRow("no level line, check")
        << QStringLiteral("grid_225_fields.grd") << grid::kCellCount << 0 << 196
        << FieldSpots{{195, plainCell(195)}};
    QTest::newRow("195 cells, check")
        << QStringLiteral("grid_195_fields.grd") << grid::kCellCount << 62 << 195
        << FieldSpots{{0, plainCell(0)}, {194, plainCell(194)}};
    QTest::newRow("empty file")
        << QStringLiteral("grid_empty.grd") << grid::kCellCount << 62 << 0 << FieldSpots{};
}

void TestGridFile::shortFiles()
{
    QFETCH(QString, file);
    QFETCH(int, fieldCount);
    QFETCH(int, errorNumber);
    QFETCH(int, fieldsRead);
    QFETCH(FieldSpots, spots);

    const grid::FieldsRead read = grid::readGridFile(dataPath(file), fieldCount);
    QCOMPARE(grid::errorNumber(read.error), errorNumber);
    QCOMPARE(read.fields.size(), fieldsRead);
    for (auto spot = spots.cbegin(); spot != spots.cend(); ++spot)
        QCOMPARE(read.fields.value(spot.key()), spot.value());
}

void TestGridFile::fileErrors_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("errorNumber");

    // "Grille1.grd" is a directory in the test's folder.
    QTest::newRow("read missing file") << false << QStringLiteral("Grille2.grd") << 53;
    QTest::newRow("read directory named like the file") << false << QStringLiteral("Grille1.grd") << 75;
    QTest::newRow("read in missing directory") << false << QStringLiteral("absent/Grille2.grd") << 76;
    QTest::newRow("write directory named like the file") << true << QStringLiteral("Grille1.grd") << 75;
    QTest::newRow("write in missing directory") << true << QStringLiteral("absent/Grille2.grd") << 76;
}

void TestGridFile::fileErrors()
{
    QFETCH(bool, writing);
    QFETCH(QString, relativePath);
    QFETCH(int, errorNumber);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Grille1.grd")));
    const QString path = dir.filePath(relativePath);

    const grid::FileError error = writing
        ? grid::writeGridFile(path, plainCells(), QString())
        : grid::readGridFile(path).error;
    QCOMPARE(grid::errorNumber(error), errorNumber);
    QCOMPARE(dirEntries(dir.path()), QStringList{QStringLiteral("Grille1.grd")});
    QCOMPARE(dirEntries(dir.filePath(QStringLiteral("Grille1.grd"))), QStringList());
}

// What QDir lists, in its order, and the name it leaves out for not being UTF-8.
void TestGridFile::gridFilesAreListedAsQDirListsThem()
{
    QTemporaryDir dir;
    QDir directory(dir.path());
    for (const QString& name : {u"b.grd"_s, u"C.grd"_s, u"été.grd"_s, u"Zèbre.GRD"_s, u"a.grd"_s, u".cachée.grd"_s,
                                u"notes.txt"_s, u"grd"_s}) {
        QFile file(directory.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(directory.mkdir(u"dossier.grd"_s));
    QVERIFY(QFile::link(directory.filePath(u"b.grd"_s), directory.filePath(u"lien.grd"_s)));
    QVERIFY(QFile::link(directory.filePath(u"absent"_s), directory.filePath(u"cassé.grd"_s)));
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/latin1_\xe9t\xe9.grd";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);

    const QStringList byQDir = directory.entryList({u"*.grd"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    QStringList unopenable;
    for (const grid::ListedGridFile& file : grid::listDirectoryEntries(dir.path()).grids) {
        names.append(file.name);
        if (!file.openable)
            unopenable.append(file.name);
    }
    QCOMPARE(unopenable, QStringList{u"latin1_été.grd"_s});
    names.removeOne(u"latin1_été.grd"_s);
    QCOMPARE(names, byQDir);
    QCOMPARE(byQDir.size(), 6);

    // The subdirectories from the same reading, as QDir lists them: links to directories
    // in, hidden ones out.
    QVERIFY(directory.mkdir(u"Zèbre"_s));
    QVERIFY(directory.mkdir(u"alpha"_s));
    QVERIFY(directory.mkdir(u".cachés"_s));
    QVERIFY(QFile::link(directory.filePath(u"alpha"_s), directory.filePath(u"Lien vers alpha"_s)));
    const grid::DirectoryEntries entries = grid::listDirectoryEntries(dir.path());
    QCOMPARE(entries.directories,
             directory.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    QCOMPARE(entries.directories.size(), 4);
    QCOMPARE(entries.grids.size(), 7);
}

void TestGridFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<hostile::Kind>("kind");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("ce n'est pas un fichier ordinaire");
    QTest::newRow("FIFO") << hostile::Kind::Fifo << 75 << notRegular;
    QTest::newRow("link to /dev/zero") << hostile::Kind::DevZero << 75 << notRegular;
    QTest::newRow("link to /dev/urandom") << hostile::Kind::DevUrandom << 75 << notRegular;
    QTest::newRow("directory") << hostile::Kind::Directory << 75 << QStringLiteral("c'est un dossier");
    QTest::newRow("past the bound") << hostile::Kind::Oversized << 57 << QStringLiteral("le fichier dépasse 1\u00a0Mo");
}

// A grid file or "Memots" that is a device, a FIFO or a huge file is refused at once, with
// the operation's error number, before anything is opened or read into memory.
void TestGridFile::onlyRegularFilesAreRead()
{
    QFETCH(hostile::Kind, kind);
    QFETCH(int, errorNumber);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zero.grd"));
    // A whole grid, then blanks up to a byte past the bound: read, it would open.
    QByteArray oversized = grid::gridFileBytes(plainCells(), QString(30, QLatin1Char('\n')));
    oversized.append(QByteArray(grid::kGridFileMaxBytes + 1 - oversized.size(), ' '));
    QVERIFY(hostile::make(kind, path, oversized));

    grid::FieldsRead opened;
    grid::ProgressRead resumed;
    grid::RegularFileRead bytes;
    QVERIFY(hostile::endsAtOnce([&] { opened = grid::readGridFile(path); }, path));
    QVERIFY(hostile::endsAtOnce([&] { resumed = grid::readProgressFile(path); }, path));
    QVERIFY(hostile::endsAtOnce([&] { bytes = grid::readRegularFile(path, grid::kGridFileMaxBytes); }, path));
    grid::IpuzRead ipuz;
    QVERIFY(hostile::endsAtOnce([&] { ipuz = grid::readIpuzFile(path); }, path));
    QVERIFY(!ipuz.ok());
    QCOMPARE(grid::errorNumber(opened.error), errorNumber);
    QVERIFY(opened.fields.isEmpty());
    QCOMPARE(grid::errorNumber(resumed.error), errorNumber);
    QCOMPARE(bytes.reason, reason);
}

void TestGridFile::saveIntoMissingDirectoryLeavesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("absent/Memots"));

    QCOMPARE(grid::saveFileAtomically(path, QByteArrayLiteral("A\r\n")), grid::FileError::PathNotFound);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
    QCOMPARE(dirEntries(dir.path()), QStringList());
}

void TestGridFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("newSize");

    // Qt buffers small writes and fails at the flush; large ones it writes at once and
    // they come back short.
    QTest::newRow("buffered write") << 4096;
    QTest::newRow("direct write") << 65536;
}

void TestGridFile::failedSaveKeepsOldFile()
{
    QFETCH(int, newSize);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Grille1.grd"));
    const QByteArray old = grid::gridFileBytes(writtenCells(), writtenDefinitions());
    QCOMPARE(grid::saveFileAtomically(path, old), grid::FileError::None);

    grid::FileError error = grid::FileError::None;
    {
        const FileSizeCap cap(2048);
        if (!cap.active())
            QSKIP("the file size cap cannot be set here");
        error = grid::saveFileAtomically(path, QByteArray(newSize, 'A'));
    }
    // A short write is what a full disk gives, so it is reported as one.
    QCOMPARE(grid::errorNumber(error), 61);
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(dirEntries(dir.path()), QStringList{QStringLiteral("Grille1.grd")});
}

QTEST_APPLESS_MAIN(TestGridFile)
#include "test_grid_file.moc"
