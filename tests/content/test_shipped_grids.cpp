// The shipped grids: well-formed files, isolated black cells, real French words used once and
// none of one family, one definition per word that does not give its answer away, few
// definitions that only name a part of speech, a pen name, and fill and definitions that vary
// from grid to grid.
#include "authoring/french_words.h"
#include "grid/grid_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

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

// A definition that only names a part of speech (« Article », « Pronom pluriel », « Note de
// musique »): fair for a short word now and then, dull when every short word gets one.
bool isBareLabel(const QString& definition)
{
    static const QSet<QString> labels = {
        u"article"_s, u"pronom"_s, u"préposition"_s, u"conjonction"_s, u"négation"_s, u"possessif"_s,
        u"démonstratif"_s, u"note"_s, u"adverbe"_s, u"interjection"_s, u"auxiliaire"_s, u"participe"_s,
        u"onomatopée"_s, u"lettre"_s, u"chiffre"_s, u"nombre"_s};
    static const QSet<QString> qualifiers = {
        u"défini"_s, u"indéfini"_s, u"pluriel"_s, u"singulier"_s, u"masculin"_s, u"féminin"_s, u"personnel"_s,
        u"complément"_s, u"réfléchi"_s, u"partitif"_s, u"sujet"_s, u"neutre"_s, u"adverbial"_s, u"relatif"_s,
        u"contracté"_s, u"passé"_s, u"grecque"_s, u"de"_s, u"du"_s, u"des"_s, u"la"_s, u"le"_s,
        u"coordination"_s, u"musique"_s, u"première"_s, u"deuxième"_s, u"troisième"_s, u"personne"_s};
    static const QRegularExpression word(u"\\p{L}+"_s);
    QStringList found;
    for (auto it = word.globalMatch(definition.toLower()); it.hasNext();)
        found.append(it.next().captured());
    if (found.isEmpty() || !labels.contains(found.first()))
        return false;
    for (const QString& w : found) {
        if (!labels.contains(w) && !qualifiers.contains(w))
            return false;
    }
    return true;
}

// The definitions of a grid file with their places (« H7 » for the across line's words, « A »
// for the down ones), in file order; empty when the lines are not tagged.
QList<std::pair<QString, QString>> placedDefinitions(const QStringList& fields)
{
    QList<std::pair<QString, QString>> placed;
    for (int i = 0; i < 2 * kSize; ++i) {
        const bool across = i < kSize;
        const QString tag = lineName(across, i % kSize);
        const QString line = fields.value(across ? grid::kCellCount + i % kSize : kSeparatorField + 1 + i % kSize);
        const QStringList parts = line.mid(tag.size()).split(QStringLiteral("..."));
        for (const QString& part : parts.mid(1)) {
            if (!part.trimmed().isEmpty())
                placed.append({tag, part.trimmed()});
        }
    }
    return placed;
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

    constexpr int kMostBareLabels = 2;
    QStringList bare;
    for (const auto& [tag, definition] : placedDefinitions(fields)) {
        if (isBareLabel(definition))
            bare.append(QStringLiteral("%1 « %2 »").arg(tag, definition));
    }
    if (bare.size() > kMostBareLabels)
        faults.append(QStringLiteral("%1 définitions réduites à une étiquette : %2").arg(bare.size()).arg(bare.join(u", "_s)));

    const QStringList answers(seen.cbegin(), seen.cend());
    for (int a = 0; a < answers.size(); ++a) {
        for (int b = a + 1; b < answers.size(); ++b) {
            if (words::sameFamily(answers.at(a), answers.at(b))) {
                const auto [first, second] = std::minmax(answers.at(a), answers.at(b));
                faults.append(QStringLiteral("%1 et %2 de la même famille").arg(first, second));
            }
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

// Definitions written the same (case and final stop aside) in more than one place of the grids at
// `paths`: a set may reuse one definition once, no more, or the solver keeps meeting old clues.
QStringList reusedDefinitions(const QStringList& paths)
{
    constexpr int kMostReuses = 1;
    QMap<QString, QStringList> placesOf;
    for (const QString& path : paths) {
        const grid::FieldsRead read = grid::readGridFile(path);
        if (!read.ok())
            return {QStringLiteral("%1 illisible").arg(path)};
        const QString grid = QFileInfo(path).completeBaseName();
        for (const auto& [tag, definition] : placedDefinitions(read.fields)) {
            QString key = definition.toLower();
            while (key.endsWith(QLatin1Char('.')))
                key.chop(1);
            placesOf[key].append(QStringLiteral("%1 %2").arg(grid, tag));
        }
    }
    int reuses = 0;
    QStringList faults;
    for (auto it = placesOf.cbegin(); it != placesOf.cend(); ++it) {
        if (it.value().size() > 1) {
            reuses += int(it.value().size()) - 1;
            faults.append(QStringLiteral("« %1 » : %2").arg(it.key(), it.value().join(u", "_s)));
        }
    }
    return reuses > kMostReuses ? faults : QStringList();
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

    void definitionsAreSeldomReused()
    {
        const QStringList faults = reusedDefinitions(shippedGrids());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // One definition given twice passes; the same given three times, or a grid and its copy,
    // do not.
    void reuseIsSeen_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("fault");
        QTest::newRow("one reuse") << QStringList{u"definition_reused_once.grd"_s} << QString();
        QTest::newRow("two reuses") << QStringList{u"definition_reused_twice.grd"_s}
                                    << u"« cours d'eau » : definition_reused_twice H2, definition_reused_twice C, "
                                       "definition_reused_twice L"_s;
        QTest::newRow("a grid and its copy") << QStringList{u"word_used_twice.grd"_s, u"two_letter_word.grd"_s}
                                             << u"« gonfler le torse » : word_used_twice H1, two_letter_word H1"_s;
    }

    void reuseIsSeen()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, fault);
        QStringList paths;
        for (const QString& name : names)
            paths.append(QStringLiteral(CRUCIVERBE_TEST_DATA "/content/") + name);
        const QString faults = reusedDefinitions(paths).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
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
        row("three bare labels", "bare_labels.grd", false, QStringLiteral("3 définitions réduites à une étiquette"));
        row("two words of one family", "word_family.grd", false, QStringLiteral("REEL et REELLE de la même famille"));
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
