// The printed page, read back from its PDF: every definition, the level line and the letters
// come out as text, the black cells stand where the grid has them, long definitions stay on
// the paper.
#include "export_helpers.h"

#include "grid/line_words.h"
#include "grid/definition_lines.h"
#include "export/page_design.h"
#include "export/printed_page.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using exporting::PageOptions;
using exporting::PrintedGrid;

namespace {

constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;

// The solver's letters: the answers of the first `count` cells, nothing after them.
QStringList typedLetters(const QStringList& answers, int count)
{
    QStringList letters;
    for (int i = 0; i < grid::kCellCount; ++i)
        letters.append(i < count ? answers.value(i) : QString());
    return letters;
}

// The letters of `cells` in reading order, black cells left out: how a PDF reader finds a
// filled grid's letters once the spaces between them are gone.
QString lettersInOrder(const QStringList& cells)
{
    QString letters;
    for (const QString& cell : cells) {
        if (cell != grid::blackMarker())
            letters += cell;
    }
    return letters;
}

QString writePdf(const QTemporaryDir& dir, const PrintedGrid& printed, PageOptions options)
{
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    if (!exporttest::writeFile(path, exporting::pdfBytes(printed, options)))
        return QString();
    return path;
}

// The words of the PDF with their boxes, in points from the top-left corner of their page.
struct WordBox
{
    QString text;
    QRectF box;
};

QList<WordBox> wordBoxes(const QString& path)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString html = QString::fromUtf8(
        exporttest::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    QList<WordBox> boxes;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        boxes.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return boxes;
}

// A copy of `puzzle` whose row and column lines each hold `count` definitions made of the
// line's own definitions, numbered so that each is told apart.
grid::Puzzle withDefinitionsRepeated(grid::Puzzle puzzle, int count)
{
    const auto repeat = [count](const QString& tag, const QStringList& definitions) {
        QString line = tag;
        for (int k = 0; k < count; ++k)
            line += QStringLiteral("... %1 %2").arg(definitions.value(k % definitions.size()), QString::number(k + 1));
        return line;
    };
    for (int row = 0; row < grid::kRows; ++row)
        puzzle.across[row] = repeat(grid::rowTag(row), exporttest::definitionsIn(puzzle.across.at(row)));
    for (int column = 0; column < grid::kColumns; ++column)
        puzzle.down[column] = repeat(grid::columnTag(column), exporttest::definitionsIn(puzzle.down.at(column)));
    return puzzle;
}

}  // namespace

class TestPrintedPage : public QObject
{
    Q_OBJECT

private slots:
    void definitionsOfALine_data();
    void definitionsOfALine();
    void shippedGridReadsBack_data();
    void shippedGridReadsBack();
    void pagesFollowTheOptions_data();
    void pagesFollowTheOptions();
    void blackCellsStandWhereTheGridHasThem();
    void longDefinitionsStayOnThePaper_data();
    void longDefinitionsStayOnThePaper();
    void nothingIsDropped_data();
    void nothingIsDropped();
    void metadataAndHeading();
};

void TestPrintedPage::definitionsOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("definitions");
    QTest::newRow("row line") << QStringLiteral("H3... Roi d'Italie... Auteur de Fables...Ville engloutie...Infinitif")
                              << QStringLiteral("H3")
                              << QStringList{QStringLiteral("Roi d'Italie"), QStringLiteral("Auteur de Fables"),
                                             QStringLiteral("Ville engloutie"), QStringLiteral("Infinitif")};
    QTest::newRow("column line") << QStringLiteral("A... Poil de cheval... Taché") << QStringLiteral("A")
                                 << QStringList{QStringLiteral("Poil de cheval"), QStringLiteral("Taché")};
    QTest::newRow("space before the dots") << QStringLiteral("N... Ces gens-là ... Étendue d'eau douce")
                                           << QStringLiteral("N")
                                           << QStringList{QStringLiteral("Ces gens-là"), QStringLiteral("Étendue d'eau douce")};
    QTest::newRow("four and five dots") << QStringLiteral("H5.... Un..... Deux") << QStringLiteral("H5")
                                        << QStringList{QStringLiteral("Un"), QStringLiteral("Deux")};
    QTest::newRow("line left as the editor starts it") << QStringLiteral("H4...") << QStringLiteral("H4") << QStringList();
    QTest::newRow("no tag") << QStringLiteral("Roi d'Italie... Fables") << QStringLiteral("H2")
                            << QStringList{QStringLiteral("Roi d'Italie"), QStringLiteral("Fables")};
    QTest::newRow("a word that begins like the tag") << QStringLiteral("Arbre... Fruit") << QStringLiteral("A")
                                                     << QStringList{QStringLiteral("Arbre"), QStringLiteral("Fruit")};
    QTest::newRow("row 10 under the tag of row 1") << QStringLiteral("H10... Fin") << QStringLiteral("H1")
                                                   << QStringList{QStringLiteral("H10"), QStringLiteral("Fin")};
}

void TestPrintedPage::definitionsOfALine()
{
    QFETCH(QString, line);
    QFETCH(QString, tag);
    QFETCH(QStringList, definitions);
    QCOMPARE(grid::definitionsOf(line, tag), definitions);
}

void TestPrintedPage::shippedGridReadsBack_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = exporttest::shippedGridNames();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// With both options: the grid page holds the file name, the level line, every definition and
// the solver's letters; the second page holds the whole solution.
void TestPrintedPage::shippedGridReadsBack()
{
    QFETCH(QString, name);
    const exporttest::ShippedGrid shipped = exporttest::shippedGrid(name);
    QCOMPARE(shipped.answers.size(), grid::kCellCount);
    QTemporaryDir dir;
    const PrintedGrid printed{exporttest::puzzleOf(name), typedLetters(shipped.answers, 50), name};
    const QString pdf = writePdf(dir, printed, PageOptions{true, true});
    QVERIFY(!pdf.isEmpty());

    QCOMPARE(exporttest::pdfPageCount(pdf), 2);
    const QString raw = exporttest::pdfPageText(pdf, 1);
    const QString page = exporttest::flattened(raw);
    QVERIFY2(page.contains(name), qPrintable(page));
    // "Niveau : 2 / 10 {Margot Damier}" heads the page as "Niveau 2/10 — Margot Damier".
    const QRegularExpressionMatch level =
        QRegularExpression(QStringLiteral("^Niveau : (\\d+) / (\\d+) \\{(.+)\\}$")).match(shipped.level);
    QVERIFY2(level.hasMatch(), qPrintable(shipped.level));
    const QString heading = QStringLiteral("Niveau %1/%2 — %3").arg(level.captured(1), level.captured(2), level.captured(3));
    QVERIFY2(page.contains(heading), qPrintable(heading));
    QVERIFY(page.contains(exporting::design::acrossHeading()));
    QVERIFY(page.contains(exporting::design::downHeading()));
    int definitions = 0;
    for (const QString& line : shipped.across + shipped.down) {
        for (const QString& definition : exporttest::definitionsIn(line)) {
            QVERIFY2(page.contains(exporttest::flattened(definition)), qPrintable(QStringLiteral("missing: ") + definition));
            ++definitions;
        }
    }
    QVERIFY(definitions >= 2 * grid::kRows);
    QVERIFY(exporttest::squeezed(raw).contains(lettersInOrder(shipped.answers.mid(0, 50))));

    const QString solution = exporttest::pdfPageText(pdf, 2);
    QVERIFY(exporttest::flattened(solution).contains(exporting::design::solutionTitle()));
    QVERIFY(exporttest::squeezed(solution).contains(lettersInOrder(shipped.answers)));
}

void TestPrintedPage::pagesFollowTheOptions_data()
{
    QTest::addColumn<bool>("withLetters");
    QTest::addColumn<bool>("withSolution");
    QTest::newRow("grid alone") << false << false;
    QTest::newRow("with the letters") << true << false;
    QTest::newRow("with the solution") << false << true;
}

// The letters and the solution appear only when asked for: a blank grid stays blank.
void TestPrintedPage::pagesFollowTheOptions()
{
    QFETCH(bool, withLetters);
    QFETCH(bool, withSolution);
    const QString name = QStringLiteral("Grille01.grd");
    const exporttest::ShippedGrid shipped = exporttest::shippedGrid(name);
    QTemporaryDir dir;
    const PrintedGrid printed{exporttest::puzzleOf(name), typedLetters(shipped.answers, 42), name};
    const QString pdf = writePdf(dir, printed, PageOptions{withLetters, withSolution});
    QVERIFY(!pdf.isEmpty());

    QCOMPARE(exporttest::pdfPageCount(pdf), withSolution ? 2 : 1);
    const QString firstRows = lettersInOrder(shipped.answers.mid(0, 42));
    QCOMPARE(exporttest::squeezed(exporttest::pdfPageText(pdf, 1)).contains(firstRows), withLetters);
    if (withSolution)
        QVERIFY(exporttest::squeezed(exporttest::pdfPageText(pdf, 2)).contains(lettersInOrder(shipped.answers)));
}

// The grid page as a picture: dark in the middle of every black cell, light in every white one.
void TestPrintedPage::blackCellsStandWhereTheGridHasThem()
{
    const QString name = QStringLiteral("Grille03.grd");
    const exporttest::ShippedGrid shipped = exporttest::shippedGrid(name);
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, PrintedGrid{exporttest::puzzleOf(name), {}, name}, PageOptions{});
    QVERIFY(!pdf.isEmpty());
    const QString prefix = dir.filePath(QStringLiteral("page"));
    exporttest::runTool(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-scale-to"), QStringLiteral("1024"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    QCOMPARE(image.height(), 1024);

    const double pixelsPerMm = image.height() / kA4HeightMm;
    const double margin = exporting::design::kMarginMm;
    // The first cell gives the grid's place and size; the others follow from their row and column.
    const QRectF first = exporting::cellRectMm(0, kA4WidthMm - 2 * margin).translated(margin, margin);
    int black = 0;
    for (int i = 0; i < grid::kCellCount; ++i) {
        const QPointF centre = first.center() + QPointF(i % 14 * first.width(), i / 14 * first.height());
        const int gray = qGray(image.pixel((centre * pixelsPerMm).toPoint()));
        const bool isBlack = shipped.answers.at(i) == grid::blackMarker();
        black += isBlack;
        QVERIFY2(isBlack ? gray < 64 : gray > 192, qPrintable(QStringLiteral("cell %1: gray %2").arg(i).arg(gray)));
    }
    QVERIFY(black > 0);
}

void TestPrintedPage::longDefinitionsStayOnThePaper_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onePage");
    // Smaller type keeps them on the first page; beyond the smallest, they run on.
    QTest::newRow("four definitions a line") << 4 << true;
    QTest::newRow("forty definitions a line") << 40 << false;
}

void TestPrintedPage::longDefinitionsStayOnThePaper()
{
    QFETCH(int, count);
    QFETCH(bool, onePage);
    const QString name = QStringLiteral("Grille02.grd");
    const grid::Puzzle puzzle = withDefinitionsRepeated(exporttest::puzzleOf(name), count);
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, PrintedGrid{puzzle, {}, name}, PageOptions{});
    QVERIFY(!pdf.isEmpty());

    const int pageCount = exporttest::pdfPageCount(pdf);
    QCOMPARE(pageCount == 1, onePage);
    // The pages' text end to end, without the heading line of the pages that follow the
    // first, which stands between a definition cut by the page break and its end.
    QString text = exporttest::pdfPageText(pdf, 1);
    for (int page = 2; page <= pageCount; ++page)
        text += exporttest::pdfPageText(pdf, page).section(QLatin1Char('\n'), 1);
    text = exporttest::flattened(text);
    for (const QString& line : puzzle.across.mid(0, grid::kRows) + puzzle.down) {
        for (const QString& definition : exporttest::definitionsIn(line))
            QVERIFY2(text.contains(exporttest::flattened(definition)), qPrintable(QStringLiteral("missing: ") + definition));
    }

    // Every word inside the margins (a point of slack for the rounding of the boxes).
    const double pointsPerMm = 72 / 25.4;
    const QRectF paper(QPointF(exporting::design::kMarginMm, exporting::design::kMarginMm) * pointsPerMm,
                       QPointF(kA4WidthMm - exporting::design::kMarginMm, kA4HeightMm - exporting::design::kMarginMm)
                           * pointsPerMm);
    const QRectF allowed = paper.adjusted(-1, -1, 1, 1);
    const QList<WordBox> boxes = wordBoxes(pdf);
    QVERIFY(boxes.size() > 100);
    for (const WordBox& word : boxes)
        QVERIFY2(allowed.contains(word.box), qPrintable(word.text));
}

void TestPrintedPage::nothingIsDropped_data()
{
    QTest::addColumn<int>("definitions");   // on the first row
    QTest::addColumn<int>("repeats");       // in one definition of the first column
    QTest::addColumn<int>("levelRepeats");  // in the level line
    QTest::newRow("2 000 definitions on one row") << 2000 << 1 << 1;
    QTest::newRow("a definition of 10 000 characters") << 1 << 400 << 1;
    QTest::newRow("a level line of 8 500 characters") << 1 << 1 << 500;
}

// However long a line of a grid file, a definition or the level line, each numbered piece of
// it reaches the page or the pages after it.
void TestPrintedPage::nothingIsDropped()
{
    QFETCH(int, definitions);
    QFETCH(int, repeats);
    QFETCH(int, levelRepeats);
    grid::Puzzle puzzle = exporttest::puzzleOf(QStringLiteral("Grille02.grd"));
    QStringList expected;
    QString row = grid::rowTag(0);
    for (int k = 0; k < definitions; ++k) {
        expected.append(QStringLiteral("Def%1").arg(k, 4, 10, QLatin1Char('0')));
        row += QStringLiteral("... ") + expected.last();
    }
    puzzle.across[0] = row;
    QString definition;
    for (int k = 0; k < repeats; ++k) {
        expected.append(QStringLiteral("Rep%1").arg(k, 4, 10, QLatin1Char('0')));
        definition += expected.last() + QStringLiteral(" du vieux moulin ");
    }
    puzzle.down[0] = grid::columnTag(0) + QStringLiteral("... ") + definition.trimmed();
    QString level;
    for (int k = 0; k < levelRepeats; ++k) {
        expected.append(QStringLiteral("Niv%1").arg(k, 4, 10, QLatin1Char('0')));
        level += expected.last() + QStringLiteral(" facile ");
    }
    puzzle.level = level.trimmed();
    // Through a grid file, as the program prints it.
    QTemporaryDir dir;
    const QString gridPath = dir.filePath(QStringLiteral("Grille02.grd"));
    QCOMPARE(grid::writeGridFile(gridPath, puzzle.answers, grid::definitionsText(puzzle)), grid::FileError::None);
    const grid::PuzzleRead read = grid::readPuzzle(gridPath);
    QVERIFY(read.ok());
    const QString pdf = writePdf(dir, PrintedGrid{read.puzzle, {}, QStringLiteral("Grille02.grd")}, PageOptions{});
    QVERIFY(!pdf.isEmpty());

    QString text;
    for (int page = 1, count = exporttest::pdfPageCount(pdf); page <= count; ++page)
        text += exporttest::pdfPageText(pdf, page);
    text = exporttest::squeezed(text);
    for (const QString& piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(QStringLiteral("missing: ") + piece));
}

// The PDF is titled with the grid's name and authored by its pen name; its heading gives the
// level and the pen name without the level line's braces.
void TestPrintedPage::metadataAndHeading()
{
    const QString name = QStringLiteral("Grille01.grd");
    grid::Puzzle puzzle = exporttest::puzzleOf(name);
    puzzle.level = QStringLiteral("Niveau : 8 / 10 {Oscar Sibylle}");
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, PrintedGrid{puzzle, {}, name}, PageOptions{});
    QVERIFY(!pdf.isEmpty());
    const QString info = QString::fromUtf8(exporttest::runTool(QStringLiteral("pdfinfo"), {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Grille01$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
    const QString meta = QString::fromUtf8(exporttest::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf}));
    QVERIFY2(meta.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Oscar Sibylle</rdf:li>")), qPrintable(meta));
    const QString page = exporttest::flattened(exporttest::pdfPageText(pdf, 1));
    QVERIFY2(page.contains(QStringLiteral("Niveau 8/10 — Oscar Sibylle")), qPrintable(page.left(200)));
    QVERIFY(!page.contains(QLatin1Char('{')));
}

QTEST_MAIN(TestPrintedPage)
#include "test_printed_page.moc"
