/*
 * Builds the whole crossword as one JSON object in memory. The words of each row and column are
 * paired with their definitions to make the clues, and the cell grids are laid out row by row from
 * the same numbering, so that clue numbers and cell numbers agree. The solver's letters are added
 * last, and only if at least one is filled in.
 */
#include "grid/ipuz_writer.h"

#include "grid/line_words.h"
#include "grid/level_line.h"
#include "grid/letters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grid {


namespace {

// The reader takes "#" as the block when a file has no "block" field, and none is written here.
const QString kBlock = QStringLiteral("#");

// ipuz places a cell as [column, row], counted from 1.
QJsonArray place(const grid::Shape& shape, CellIndex index)
{
    // The column comes first: in a 14 x 14 grid, cell 16 is row 1, column 2 counted from 0, and is
    // written [3, 2].
    return QJsonArray{shape.columnOf(index) + 1, shape.rowOf(index) + 1};
}

// The rows of `shape`, `value(i)` for the white cell i and a block for a black one.
template <typename Value>
QJsonArray rowsOf(const grid::Puzzle& puzzle, const grid::Shape& shape, Value value)
{
    // Black cells never reach `value`, so the callers' lambdas need not handle them. Cell indexes
    // come from `shape`, which must therefore be the shape the puzzle's answers are laid out in.
    QJsonArray rows;
    for (int row = 0; row < shape.rows; ++row) {
        QJsonArray cells;
        for (int column = 0; column < shape.columns; ++column) {
            const CellIndex i = shape.indexAt(row, column);
            cells.append(puzzle.isBlack(i) ? QJsonValue(kBlock) : value(i));
        }
        rows.append(cells);
    }
    return rows;
}

// The clues of one row or column.
void appendClues(QJsonArray& clues, const grid::Shape& shape, QList<grid::Slot> words,
                 const QStringList& definitions, const QList<int>& numbers)
{
    // A line with no word or no definition gets no clue at all.
    if (words.isEmpty() || definitions.isEmpty())
        return;
    // Equal counts are the only test for pairing: the k-th definition goes to the k-th word. With
    // 3 words and 2 definitions, the line becomes a single clue without "cells", and that absence
    // is what tells the reader to split the text again. `words` is a copy, so filling in its
    // definitions changes nothing for the caller.
    if (words.size() == definitions.size()) {
        for (int k = 0; k < words.size(); ++k)
            words[k].definition = definitions.at(k);
        for (const grid::Slot& word : words) {
            QJsonArray cells;
            for (CellIndex i : word.cells)
                cells.append(place(shape, i));
            clues.append(QJsonObject{{QStringLiteral("number"), numbers.at(word.first())},
                                     {QStringLiteral("clue"), word.definition},
                                     {QStringLiteral("cells"), cells}});
        }
        return;
    }
    // Which definition goes with which word is not known: the line stays whole.
    clues.append(QJsonObject{{QStringLiteral("number"), numbers.at(words.first().first())},
                             {QStringLiteral("clue"), definitions.join(QStringLiteral(" – "))}});
}

}  // namespace

QByteArray ipuzBytes(const grid::Puzzle& puzzle, const QStringList& letters, const QString& title,
                     const grid::Shape& shape)
{
    // Numbered once for the whole grid, since across clues, down clues and the "puzzle" cells all
    // look their numbers up here by cell index.
    const QList<int> numbers = wordNumbers(puzzle, shape);
    QJsonArray across;
    QJsonArray down;
    for (int row = 0; row < shape.rows; ++row)
        appendClues(across, shape, rowWords(puzzle, row, shape), rowDefinitions(puzzle, row), numbers);
    for (int column = 0; column < shape.columns; ++column)
        appendClues(down, shape, columnWords(puzzle, column, shape), columnDefinitions(puzzle, column), numbers);

    // Some of these values matter when the file is read back: "origin" must stay the text that
    // readIpuz compares with, or joined definitions are no longer split, and "notes" carries the
    // full level line, which the reader prefers to "difficulty" and "author" when it starts with
    // "Niveau".
    QJsonObject ipuz{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
        {QStringLiteral("title"), title},
        {QStringLiteral("origin"), QStringLiteral("Cruciverbe")},
        {QStringLiteral("difficulty"), levelOf(puzzle.level)},
        {QStringLiteral("notes"), puzzle.level},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), shape.columns}, {QStringLiteral("height"), shape.rows}}},
        {QStringLiteral("puzzle"), rowsOf(puzzle, shape, [&](CellIndex i) { return QJsonValue(numbers.at(i)); })},
        {QStringLiteral("solution"),
         rowsOf(puzzle, shape, [&](CellIndex i) { return QJsonValue(puzzle.answers.value(i).trimmed()); })},
        {QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), across}, {QStringLiteral("Down"), down}}},
        // ipuz has no field for the language: libipuz's extension carries it, and readers
        // that do not know it pass over it.
        {QStringLiteral("org.gnome.libipuz:locale"), QStringLiteral("fr_FR")},
    };
    const QString author = penNameOf(puzzle.level);
    if (!author.isEmpty())
        ipuz.insert(QStringLiteral("author"), author);

    // As the check compares them: a typed É is the solution's E.
    const auto typed = [&](CellIndex i) {
        // `letters` may be shorter than the grid or empty: a missing text counts as nothing typed.
        const QString letter = letters.value(i).trimmed();
        return letter == grid::blackMarker() ? QString() : grid::foldAccents(letter).toUpper();
    };
    // Without a typed letter the "saved" field is left out, which the reader reports as an empty
    // list rather than a grid of blanks. The search stops at the first letter found.
    bool anyTyped = false;
    for (CellIndex i = 0; i < shape.cellCount() && !anyTyped; ++i)
        anyTyped = !puzzle.isBlack(i) && !typed(i).isEmpty();
    if (anyTyped)
        ipuz.insert(QStringLiteral("saved"), rowsOf(puzzle, shape, [&](CellIndex i) { return QJsonValue(typed(i)); }));

    return QJsonDocument(ipuz).toJson(QJsonDocument::Indented);
}

}  // namespace grid
