#include "export/definitions.h"

namespace exporting {

using grid::CellIndex;

QStringList definitionsOf(const QString& line, const QString& tag)
{
    QString rest = line;
    // "H1" must not take "H10..." for its own: the tag ends where the letters and digits do.
    if (rest.startsWith(tag) && (rest.size() == tag.size() || !rest.at(tag.size()).isLetterOrNumber()))
        rest = rest.mid(tag.size());
    QStringList definitions;
    const QStringList pieces = rest.split(QStringLiteral("..."));
    for (const QString& piece : pieces) {
        QString definition = piece.trimmed();
        // What stays of a run of four or five full stops is punctuation, not a definition.
        while (definition.startsWith(QLatin1Char('.')))
            definition = definition.mid(1).trimmed();
        if (!definition.isEmpty())
            definitions.append(definition);
    }
    return definitions;
}

QStringList rowDefinitions(const grid::Puzzle& puzzle, int row)
{
    return definitionsOf(puzzle.rowLine(row), grid::rowTag(row));
}

QStringList columnDefinitions(const grid::Puzzle& puzzle, int column)
{
    return definitionsOf(puzzle.columnLine(column), grid::columnTag(column));
}

QList<CellIndex> Word::cells() const
{
    QList<CellIndex> indices;
    const int step = down ? grid::kColumns : 1;
    for (int i = 0; i < length; ++i)
        indices.append(first + i * step);
    return indices;
}

namespace {

static_assert(grid::kRows == grid::kColumns, "rows and columns share one walk");

// The words along the 14 cells first, first + step, ...
QList<Word> wordsAlong(const grid::Puzzle& puzzle, CellIndex first, int step, bool down)
{
    QList<Word> words;
    int runStart = -1;
    for (int i = 0; i <= grid::kRows; ++i) {
        const CellIndex index = first + i * step;
        const bool white = i < grid::kRows && !puzzle.isBlack(index);
        if (white && runStart < 0)
            runStart = i;
        if (!white && runStart >= 0) {
            if (i - runStart >= 2)
                words.append(Word{first + runStart * step, i - runStart, down});
            runStart = -1;
        }
    }
    return words;
}

}  // namespace

QList<Word> rowWords(const grid::Puzzle& puzzle, int row)
{
    return wordsAlong(puzzle, grid::indexAt(row, 0), 1, false);
}

QList<Word> columnWords(const grid::Puzzle& puzzle, int column)
{
    return wordsAlong(puzzle, grid::indexAt(0, column), grid::kColumns, true);
}

QList<int> wordNumbers(const grid::Puzzle& puzzle)
{
    QList<bool> starts(grid::kCellCount, false);
    for (int line = 0; line < grid::kRows; ++line) {
        for (const Word& word : rowWords(puzzle, line))
            starts[word.first] = true;
        for (const Word& word : columnWords(puzzle, line))
            starts[word.first] = true;
    }
    QList<int> numbers(grid::kCellCount, 0);
    int next = 1;
    for (CellIndex i = 0; i < grid::kCellCount; ++i) {
        if (starts.at(i))
            numbers[i] = next++;
    }
    return numbers;
}

}  // namespace exporting
