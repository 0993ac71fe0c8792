// The shipped grids: well-formed files, isolated black cells, real French words used once,
// and one definition per word.
#include "french_words.h"
#include "grid/grid_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kWordListPath = QStringLiteral("/usr/share/dict/french");
constexpr int kSize = grid::kRows;
constexpr int kSeparatorField = grid::kCellCount + grid::kRows;  // after the 14 row lines

QString cellAt(const QStringList& fields, bool across, int line, int offset)
{
    return fields.at(across ? grid::indexAt(line, offset) : grid::indexAt(offset, line));
}

// The words of row or column `line`: its runs of two letters or more.
QStringList wordsOf(const QStringList& fields, bool across, int line)
{
    QStringList words;
    QString run;
    for (int offset = 0; offset <= kSize; ++offset) {
        const QString cell = offset == kSize ? grid::blackMarker() : cellAt(fields, across, line, offset);
        if (cell == grid::blackMarker()) {
            if (run.size() >= 2)
                words.append(run);
            run.clear();
        } else {
            run += cell;
        }
    }
    return words;
}

QString lineName(bool across, int line)
{
    return across ? QStringLiteral("H%1").arg(line + 1) : QString(QChar(u'A' + line));
}

// What a grid file breaks of the rules every shipped grid keeps; empty when it keeps them all.
// The word list check is left out when `dictionary` is empty.
QStringList faultsOf(const QString& path, const QSet<QString>& dictionary)
{
    const grid::FieldsRead read = grid::readGridFile(path);
    if (!read.ok())
        return {QStringLiteral("illisible ou moins de 226 champs")};
    const QStringList& fields = read.fields;
    QStringList faults;

    static const QRegularExpression cellText(QStringLiteral("^([A-Z]|\\$)$"));
    int blacks = 0;
    for (int index = 0; index < grid::kCellCount; ++index) {
        const QString& cell = fields.at(index);
        if (!cellText.match(cell).hasMatch()) {
            faults.append(QStringLiteral("case %1 : « %2 »").arg(index).arg(cell));
            continue;
        }
        if (cell != grid::blackMarker())
            continue;
        ++blacks;
        const int row = grid::rowOf(index);
        const int column = grid::columnOf(index);
        if ((column + 1 < kSize && fields.at(index + 1) == grid::blackMarker())
            || (row + 1 < kSize && fields.at(index + kSize) == grid::blackMarker()))
            faults.append(QStringLiteral("cases noires côte à côte à la case %1").arg(index));
    }
    if (blacks < 24 || blacks > 32)
        faults.append(QStringLiteral("%1 cases noires").arg(blacks));

    if (fields.at(kSeparatorField) != QString(73, QLatin1Char('.')))
        faults.append(QStringLiteral("séparateur : « %1 »").arg(fields.at(kSeparatorField)));
    static const QRegularExpression level(QStringLiteral("^Niveau : ([1-9]|10) / 10 \\{[^{}]+\\}$"));
    if (!level.match(fields.last()).hasMatch())
        faults.append(QStringLiteral("ligne de niveau : « %1 »").arg(fields.last()));

    QSet<QString> seen;
    for (int i = 0; i < 2 * kSize; ++i) {
        const bool across = i < kSize;
        const int line = i % kSize;
        const QStringList lineWords = wordsOf(fields, across, line);
        for (const QString& word : lineWords) {
            if (seen.contains(word))
                faults.append(QStringLiteral("%1 deux fois").arg(word));
            seen.insert(word);
            if (word.size() == 2 ? !words::isTwoLetterWord(word)
                                 : !dictionary.isEmpty() && !dictionary.contains(word))
                faults.append(QStringLiteral("%1 n'est pas dans la liste de mots").arg(word));
        }

        const QString tag = lineName(across, line);
        const QString definition = fields.at(across ? grid::kCellCount + line : kSeparatorField + 1 + line);
        if (!definition.startsWith(tag + QStringLiteral("..."))) {
            faults.append(QStringLiteral("%1 : « %2 »").arg(tag, definition));
            continue;
        }
        if (definition.contains(QLatin1Char(',')))
            faults.append(QStringLiteral("%1 : virgule").arg(tag));
        const QStringList parts = definition.mid(tag.size()).split(QStringLiteral("..."));
        int given = 0;
        for (const QString& part : parts.mid(1)) {
            if (part.trimmed().isEmpty())
                faults.append(QStringLiteral("%1 : définition vide").arg(tag));
            else
                ++given;
        }
        if (given != lineWords.size())
            faults.append(QStringLiteral("%1 : %2 définitions pour %3 mots").arg(tag).arg(given).arg(lineWords.size()));
    }

    // Shipped bytes are exactly what the program itself writes for these fields.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return faults << QStringLiteral("illisible");
    const QStringList definitions = fields.mid(grid::kCellCount);
    if (file.readAll() != grid::gridFileBytes(fields.mid(0, grid::kCellCount), definitions.join(QLatin1Char('\n'))))
        faults.append(QStringLiteral("octets différents de ceux du programme"));
    return faults;
}

QStringList shippedGrids()
{
    const QDir directory(QStringLiteral(CRUCIVERBE_SOURCE_DIR "/resources/grids"));
    QStringList paths;
    for (const QString& name : directory.entryList({QStringLiteral("*.grd")}, QDir::Files, QDir::Name))
        paths.append(directory.filePath(name));
    return paths;
}

}  // namespace

class TestShippedGrids : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!shippedGrids().isEmpty(), "aucune grille dans resources/grids");
        QFile file(kWordListPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString spelling = words::gridSpelling(QString::fromUtf8(line).trimmed());
            if (!spelling.isEmpty())
                m_dictionary.insert(spelling);
        }
    }

    void shipped_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : shippedGrids())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    // Everything but the word list, so that it runs on a machine without it.
    void shipped()
    {
        QFETCH(QString, path);
        const QStringList faults = faultsOf(path, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void shippedWordsAreInTheWordList_data() { shipped_data(); }
    void shippedWordsAreInTheWordList()
    {
        if (m_dictionary.isEmpty())
            QSKIP("pas de liste de mots /usr/share/dict/french (paquet wfrench)");
        QFETCH(QString, path);
        const QStringList faults = faultsOf(path, m_dictionary);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Broken copies of a shipped grid: each fault must be seen.
    void faultsAreSeen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withWordList");
        QTest::addColumn<QString>("fault");
        const auto row = [](const char* title, const char* name, bool withWordList, const QString& fault) {
            QTest::newRow(title) << QString::fromLatin1(name) << withWordList << fault;
        };
        row("comma in a definition", "comma_in_definition.grd", false, QStringLiteral("séparateur"));
        row("black cells side by side", "black_cells_side_by_side.grd", false, QStringLiteral("côte à côte"));
        row("word outside the word list", "black_cells_side_by_side.grd", true,
            QStringLiteral("IANTE n'est pas dans la liste"));
        row("two-letter word not allowed", "two_letter_word.grd", false, QStringLiteral("QE n'est pas"));
        row("word used twice", "word_used_twice.grd", false, QStringLiteral("SAC deux fois"));
        row("LF line ends", "lf_line_ends.grd", false, QStringLiteral("octets"));
        row("one definition missing", "definition_missing.grd", false,
            QStringLiteral("H2 : 2 définitions pour 3 mots"));
    }

    void faultsAreSeen()
    {
        QFETCH(QString, name);
        QFETCH(bool, withWordList);
        QFETCH(QString, fault);
        if (withWordList && m_dictionary.isEmpty())
            QSKIP("pas de liste de mots /usr/share/dict/french (paquet wfrench)");
        const QStringList faults =
            faultsOf(QStringLiteral(CRUCIVERBE_TEST_DATA "/content/") + name, withWordList ? m_dictionary : QSet<QString>());
        QVERIFY2(faults.join(QLatin1Char('\n')).contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    QSet<QString> m_dictionary;
};

QTEST_GUILESS_MAIN(TestShippedGrids)
#include "test_shipped_grids.moc"
