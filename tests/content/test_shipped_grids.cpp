// The shipped grids: well-formed files, isolated black cells, real French words used once,
// one definition per word that does not give its answer away, a pen name, and fill that
// varies from grid to grid.
#include "authoring/french_words.h"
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

// Why `definition` gives its answer away: the answer itself or the start of a longer word
// (ART in « artiste »), or a stem of five letters that begins one word and stands in the other
// (VERSE in AVERSES). Empty when it does not.
QString giveaway(const QString& definition, const QString& answer)
{
    constexpr int kStem = 5;
    for (const QString& word : words::spelledWords(definition)) {
        if (word == answer || (answer.size() >= 3 && word.startsWith(answer)))
            return QStringLiteral("contient sa réponse %1").arg(answer);
        if ((word.size() >= kStem && answer.contains(word.left(kStem)))
            || (answer.size() >= kStem && word.contains(answer.left(kStem))))
            return QStringLiteral("« %1 » a la racine de %2").arg(word, answer);
    }
    return QString();
}

// Pen names stand for people: neither the editor's placeholder nor the program's own name.
bool isPenName(const QString& author)
{
    static const QRegularExpression name(QStringLiteral("^\\p{Lu}[\\p{L}.' -]*\\p{L}$"));
    return name.match(author).hasMatch() && author != QLatin1String("Auteur")
        && author != QLatin1String("Cruciverbe");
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
    static const QRegularExpression level(QStringLiteral("^Niveau : ([1-9]|10) / 10 \\{([^{}]+)\\}$"));
    const QRegularExpressionMatch levelLine = level.match(fields.last());
    if (!levelLine.hasMatch())
        faults.append(QStringLiteral("ligne de niveau : « %1 »").arg(fields.last()));
    else if (!isPenName(levelLine.captured(2)))
        faults.append(QStringLiteral("auteur : « %1 »").arg(levelLine.captured(2)));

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
        if (given != lineWords.size()) {
            faults.append(QStringLiteral("%1 : %2 définitions pour %3 mots").arg(tag).arg(given).arg(lineWords.size()));
            continue;
        }
        for (int w = 0; w < lineWords.size(); ++w) {
            const QString fault = giveaway(parts.at(w + 1), lineWords.at(w));
            if (!fault.isEmpty())
                faults.append(QStringLiteral("%1 : %2").arg(tag, fault));
        }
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

// Words of three letters or more that stand in more than five of the grids at `paths`, so that
// a solver of the whole set does not keep meeting the same fill.
QStringList overusedWords(const QStringList& paths)
{
    constexpr int kMostGrids = 5;
    QHash<QString, int> gridsOf;
    for (const QString& path : paths) {
        const grid::FieldsRead read = grid::readGridFile(path, grid::kCellCount);
        if (!read.ok())
            return {QStringLiteral("%1 illisible").arg(path)};
        QSet<QString> inGrid;
        for (int i = 0; i < 2 * kSize; ++i) {
            for (const QString& word : wordsOf(read.fields, i < kSize, i % kSize)) {
                if (word.size() >= 3)
                    inGrid.insert(word);
            }
        }
        for (const QString& word : inGrid)
            ++gridsOf[word];
    }
    QStringList faults;
    for (auto it = gridsOf.cbegin(); it != gridsOf.cend(); ++it) {
        if (it.value() > kMostGrids)
            faults.append(QStringLiteral("%1 dans %2 grilles").arg(it.key()).arg(it.value()));
    }
    faults.sort();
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

    void noWordInMoreThanFiveGrids()
    {
        const QStringList faults = overusedWords(shippedGrids());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The faulty copies below are all one grid: five of them stay within the limit, six do not.
    void overuseIsSeen_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("fault");
        QTest::newRow("five grids") << 5 << QString();
        QTest::newRow("six grids") << 6 << QStringLiteral("BOMBER dans 6 grilles");
    }

    void overuseIsSeen()
    {
        QFETCH(int, copies);
        QFETCH(QString, fault);
        static const char* const names[] = {"comma_in_definition.grd", "definition_missing.grd", "lf_line_ends.grd",
                                            "two_letter_word.grd", "word_used_twice.grd",
                                            "black_cells_side_by_side.grd"};
        QStringList paths;
        for (int i = 0; i < copies; ++i)
            paths.append(QStringLiteral(CRUCIVERBE_TEST_DATA "/content/") + QLatin1String(names[i]));
        const QString faults = overusedWords(paths).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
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
        row("answer in its definition", "answer_in_definition.grd", false,
            QStringLiteral("H5 : contient sa réponse NON"));
        row("answer at the start of a word, accents folded", "answer_in_definition.grd", false,
            QStringLiteral("H14 : contient sa réponse SEC"));
        row("stem of the definition inside the answer", "shared_stem.grd", false,
            QStringLiteral("H13 : « ITERERA » a la racine de REITERERA"));
        row("stem of the answer inside a definition word", "shared_stem.grd", false,
            QStringLiteral("F : « DESESPERANCE » a la racine de ESPERER"));
        row("placeholder author", "placeholder_author.grd", false, QStringLiteral("auteur : « Auteur »"));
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
