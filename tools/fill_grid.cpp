// cruciverbe_fill: fills a black-cell pattern with French words and writes the grid file,
// or joins a filled grid file with definitions written by hand into the final file. A command
// line over the word engine of authoring/, which the creation mode calls as well.
//
// The shipped grids came from a preferred list of everyday words, the headwords of the
// French-English dictionary and the words the French thesaurus gives ten times or more as
// synonyms (Debian's dict-freedict-fra-eng and mythes-fr):
//   { cut -f1 /usr/share/dictd/freedict-fra-eng.index | grep -v '^00';
//     awk -F'|' '/^\(/ { for (i = 2; i <= NF; i++) n[$i]++ }
//                END { for (w in n) if (n[w] >= 10) print w }' /usr/share/mythes/thes_fr.dat; }
//     | LC_ALL=C sort -u > prefer.txt
// then, for Grille01 (Grille02: 30 13 1-3, Grille03: 31 21 1-2, Grille04: 29 1 1-3,
// Grille05: 28 124 1-4, as --blacks, --seed and the files of rejected/):
//   cruciverbe_fill --blacks 32 --seed 27 --longest 9 --max-rank 1 --prefer prefer.txt
//       --reject tools/rejected/1.txt --restarts 1000 --output g.grd
//   cruciverbe_fill --finish g.grd --definitions Grille01.txt --output Grille01.grd
// Those seeds gave those grids with the filler of the time (commit 5dc2c2c); the engine has
// since learnt to go for the hard corner of a grid first, so today they give other grids.
#include "authoring/black_cells.h"
#include "authoring/filler.h"
#include "authoring/grid_check.h"
#include "authoring/vocabulary.h"
#include "authoring/word_list.h"

#include "grid/grid_file.h"
#include "grid/puzzle.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <random>

namespace {

using authoring::Direction;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString& message)
{
    QTextStream(stderr) << "cruciverbe_fill : " << message << Qt::endl;
    return 1;
}

// The definitions text of a grid still to be defined: tags only, and a level line to fill.
QString emptyDefinitions()
{
    return grid::taggedLines(QStringLiteral("Niveau :    / 10 {Cruciverbe}")).join(QLatin1Char('\n'));
}

// What is wrong with `definitions` for the grid `cells`, one line per fault: the layout of the
// file first (30 lines, tags, no comma), then what the author's check finds.
QStringList definitionFaults(const authoring::Draft& cells, const QString& definitions)
{
    QStringList faults;
    const QStringList lines = definitions.split(QLatin1Char('\n'));
    if (lines.size() != 30)
        return {QStringLiteral("%1 lignes au lieu de 30").arg(lines.size())};
    if (lines.at(14) != grid::separatorLine())
        faults.append(QStringLiteral("la ligne 15 doit compter 73 points"));
    for (int i = 0; i < 28; ++i) {
        const bool across = i < 14;
        const int line = across ? i : i - 14;
        const QString text = lines.at(across ? i : i + 1);
        const QString tag = (across ? grid::rowTag(line) : grid::columnTag(line)) + QStringLiteral("...");
        if (!text.startsWith(tag))
            faults.append(QStringLiteral("« %1 » ne commence pas par %2").arg(text, tag));
        else if (text.contains(QLatin1Char(',')))
            faults.append(QStringLiteral("virgule en %1").arg(tag));
    }
    for (const authoring::Finding& finding : authoring::checkDefinitions(cells, definitions))
        faults.append(finding.message);
    return faults;
}

// Prints the grid and its words, each word followed by its rank when it is not 0.
void printGrid(const authoring::Draft& cells, const authoring::WordList& list)
{
    for (int row = 0; row < grid::kRows; ++row) {
        QString line;
        for (int column = 0; column < grid::kColumns; ++column) {
            const QString cell = authoring::cellText(cells, grid::indexAt(row, column));
            line += (cell == grid::blackMarker() ? QStringLiteral("#") : cell) + QLatin1Char(' ');
        }
        out() << line.trimmed() << '\n';
    }
    QStringList lineWords;
    int lineOf = -1;
    Direction directionOf = Direction::Horizontal;
    auto flush = [&] {
        if (lineOf >= 0)
            out() << (directionOf == Direction::Horizontal ? grid::rowTag(lineOf) : grid::columnTag(lineOf)) << "... "
                  << lineWords.join(QStringLiteral(" / ")) << '\n';
        lineWords.clear();
    };
    for (const authoring::Slot& slot : authoring::slotsOf(cells)) {
        const int line = slot.direction == Direction::Horizontal ? grid::rowOf(slot.first()) : grid::columnOf(slot.first());
        if (line != lineOf || slot.direction != directionOf) {
            flush();
            lineOf = line;
            directionOf = slot.direction;
        }
        QString word = QString::fromStdString(authoring::patternOf(cells, slot));
        const int rank = list.rankOf(word).value_or(0);
        if (rank > 0)
            word += QStringLiteral("(%1)").arg(rank);
        lineWords.append(word);
    }
    flush();
    out().flush();
}

// Joins the letters of `gridPath` with the hand-written definitions into `outputPath`.
int finish(const QString& gridPath, const QString& definitionsPath, const QString& outputPath)
{
    const grid::FieldsRead read = grid::readGridFile(gridPath, grid::kCellCount);
    if (!read.ok())
        return fail(QStringLiteral("grille illisible : %1").arg(gridPath));
    QFile file(definitionsPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("définitions illisibles : %1").arg(definitionsPath));
    QString definitions = QString::fromUtf8(file.readAll());
    definitions.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (definitions.endsWith(QLatin1Char('\n')))
        definitions.chop(1);
    const QStringList faults = definitionFaults(grid::Grid::fromTexts(grid::kStandardShape, read.fields), definitions);
    if (!faults.isEmpty())
        return fail(faults.join(QLatin1Char('\n')));
    if (grid::writeGridFile(outputPath, read.fields, definitions) != grid::FileError::None)
        return fail(QStringLiteral("écriture impossible : %1").arg(outputPath));
    out() << "écrit : " << outputPath << Qt::endl;
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cruciverbe_fill"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Remplit une grille 14 x 14 de mots français et écrit le fichier de grille (définitions vides).\n"
        "Avec --finish et --definitions : joint une grille remplie et ses définitions dans --output."));
    parser.addHelpOption();
    const QCommandLineOption patternOption(QStringLiteral("pattern"),
        QStringLiteral("Motif : 14 lignes, '#' case noire, '.' case blanche."), QStringLiteral("fichier"));
    const QCommandLineOption blacksOption(QStringLiteral("blacks"),
        QStringLiteral("Sans motif : nombre de cases noires isolées à placer, de 24 à 32 (28)."), QStringLiteral("n"),
        QStringLiteral("28"));
    const QCommandLineOption longestOption(QStringLiteral("longest"),
        QStringLiteral("Sans motif : longueur maximale d'un mot (10)."), QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Graine du hasard (1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption restartsOption(QStringLiteral("restarts"),
        QStringLiteral("Nombre maximal de départs (1000)."), QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption nodesOption(QStringLiteral("nodes"),
        QStringLiteral("Mots essayés au premier départ, 10 % de plus à chaque suivant (300)."), QStringLiteral("n"),
        QStringLiteral("300"));
    const QCommandLineOption timeOption(QStringLiteral("time-limit"),
        QStringLiteral("Durée maximale en secondes (60)."), QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption maxRankOption(QStringLiteral("max-rank"),
        QStringLiteral("Rang maximal des mots : 0 préférés, 1 leurs formes, 2 entrées du dictionnaire, "
                       "3 leurs formes, 4 autres formes, 5 conjugaisons rares (3)."),
        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption rejectOption(QStringLiteral("reject"),
        QStringLiteral("Liste de mots à ne jamais employer (option répétable)."), QStringLiteral("fichier"));
    const QCommandLineOption preferOption(QStringLiteral("prefer"),
        QStringLiteral("Liste de mots courants à placer en premier."), QStringLiteral("fichier"));
    const QCommandLineOption listOption(QStringLiteral("list"),
        QStringLiteral("Liste de mots faite à la construction (mots-francais.dat), au lieu de --words et "
                       "--dictionary."),
        QStringLiteral("fichier"));
    const QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("Liste de mots (/usr/share/dict/french)."),
        QStringLiteral("fichier"), QStringLiteral("/usr/share/dict/french"));
    const QCommandLineOption dictionaryOption(QStringLiteral("dictionary"),
        QStringLiteral("Dictionnaire hunspell dont les entrées passent avant les formes fléchies "
                       "(/usr/share/hunspell/fr_FR.dic)."),
        QStringLiteral("fichier"), QStringLiteral("/usr/share/hunspell/fr_FR.dic"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Fichier de grille à écrire."),
        QStringLiteral("fichier"));
    const QCommandLineOption finishOption(QStringLiteral("finish"),
        QStringLiteral("Grille remplie à compléter par les définitions."), QStringLiteral("fichier"));
    const QCommandLineOption definitionsOption(QStringLiteral("definitions"),
        QStringLiteral("Texte des définitions (UTF-8, 30 lignes)."), QStringLiteral("fichier"));
    parser.addOptions({patternOption, blacksOption, longestOption, seedOption, restartsOption, nodesOption,
                       timeOption, maxRankOption, rejectOption, preferOption, listOption, wordsOption,
                       dictionaryOption, outputOption, finishOption, definitionsOption});
    parser.process(app);

    if (parser.isSet(finishOption)) {
        if (!parser.isSet(definitionsOption) || !parser.isSet(outputOption))
            return fail(QStringLiteral("--finish demande --definitions et --output"));
        return finish(parser.value(finishOption), parser.value(definitionsOption), parser.value(outputOption));
    }

    QSet<QString> rejected;
    for (const QString& path : parser.values(rejectOption)) {
        const std::optional<QSet<QString>> read = authoring::readSpellings(path);
        if (!read)
            return fail(QStringLiteral("liste de rejets illisible : %1").arg(path));
        rejected.unite(*read);
    }
    const int maxRank = parser.value(maxRankOption).toInt();
    std::vector<authoring::Word> words;
    if (parser.isSet(listOption)) {
        authoring::WordListLoad load = authoring::WordList::load(parser.value(listOption));
        if (!load.ok())
            return fail(load.error);
        if (parser.isSet(preferOption)) {
            const QString error = load.list.mergeExtraList(parser.value(preferOption));
            if (!error.isEmpty())
                return fail(error);
        }
        words = load.list.words();
    } else {
        authoring::VocabularySources sources;
        sources.wordListPath = parser.value(wordsOption);
        sources.headwordsPath = parser.value(dictionaryOption);
        sources.preferredPath = parser.value(preferOption);
        const authoring::Vocabulary vocabulary = authoring::loadVocabulary(sources);
        if (!vocabulary.error.isEmpty())
            return fail(vocabulary.error);
        words = vocabulary.words;
    }
    // The filler takes ranks as far as the option says: leave out the rest and the rejects here.
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const authoring::Word& word) {
                                   return word.rank > maxRank || rejected.contains(QString::fromStdString(word.letters));
                               }),
                words.end());
    const authoring::WordList list = authoring::WordList::fromWords(words);

    const unsigned seed = parser.value(seedOption).toUInt();
    authoring::BlackCells blacks{};
    if (parser.isSet(patternOption)) {
        QString error;
        const std::optional<authoring::BlackCells> read = authoring::readBlackCells(parser.value(patternOption), &error);
        if (!read)
            return fail(error);
        blacks = *read;
    } else {
        const int count = parser.value(blacksOption).toInt();
        if (count < 24 || count > 32)
            return fail(QStringLiteral("--blacks : entre 24 et 32"));
        std::mt19937 random(seed);
        const std::optional<authoring::BlackCells> placed =
            authoring::randomBlackCells(count, parser.value(longestOption).toInt(), random);
        if (!placed)
            return fail(QStringLiteral("aucun motif possible avec ces contraintes"));
        blacks = *placed;
        // Shown so that a pattern worth keeping can be saved and given back with --pattern.
        for (int row = 0; row < grid::kRows; ++row) {
            QString line;
            for (int column = 0; column < grid::kColumns; ++column)
                line += blacks[grid::indexAt(row, column)] ? QLatin1Char('#') : QLatin1Char('.');
            QTextStream(stderr) << line << Qt::endl;
        }
    }
    const QString fault = authoring::blackCellsFault(blacks);
    if (!fault.isEmpty())
        return fail(QStringLiteral("motif refusé : %1").arg(fault));

    authoring::FillOptions options;
    options.seed = seed;
    options.allowRareForms = true;  // the ranks were chosen above
    options.restarts = parser.value(restartsOption).toInt();
    options.nodesPerRestart = parser.value(nodesOption).toLong();
    options.seconds = parser.value(timeOption).toDouble();
    const authoring::FillResult result = authoring::fillDraft(list, authoring::draftOf(blacks), options);
    QTextStream(stderr) << QStringLiteral("%1 mots, %2 cases noires, %3 départ(s), %4 essais, %5 s")
                               .arg(list.size())
                               .arg(authoring::blackCount(blacks))
                               .arg(result.restarts)
                               .arg(result.nodes)
                               .arg(result.seconds, 0, 'f', 2)
                        << Qt::endl;
    if (result.outcome != authoring::FillOutcome::Filled)
        return fail(QStringLiteral("grille non remplie. %1").arg(result.message));

    printGrid(result.cells, list);
    if (parser.isSet(outputOption)) {
        if (grid::writeGridFile(parser.value(outputOption), result.cells.texts(), emptyDefinitions()) != grid::FileError::None)
            return fail(QStringLiteral("écriture impossible : %1").arg(parser.value(outputOption)));
    }
    return 0;
}
