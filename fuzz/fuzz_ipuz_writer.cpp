// Fuzzes the ipuz writer: whatever the puzzle holds, the output parses back as JSON and holds
// the answers, the saved letters, the level line and every definition of a row or column that
// has a word to give it to.
#include "grid/line_words.h"
#include "grid/ipuz_writer.h"
#include "grid/level_line.h"
#include "grid/letters.h"
#include "fuzz_check.h"
#include "fuzzed_puzzle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

// The text of every clue of one direction, end to end.
QString clueTexts(const QJsonArray& clues)
{
    QString texts;
    for (const QJsonValue& clue : clues)
        texts += clue.toObject().value(QStringLiteral("clue")).toString() + QLatin1Char('\n');
    return texts;
}

void checkDefinitions(const QString& clues, const QList<grid::Slot>& words, const QStringList& definitions)
{
    if (words.isEmpty())
        return;
    for (const QString& definition : definitions)
        FUZZ_CHECK(clues.contains(definition));
}

// The grid value of cell `index` in rows of 14.
QJsonValue cellOf(const QJsonObject& ipuz, const char* key, grid::CellIndex index)
{
    return ipuz.value(QLatin1String(key)).toArray().at(grid::rowOf(index)).toArray().at(grid::columnOf(index));
}

// A typed letter as the check compares it: accents folded, in capitals.
QString savedOf(const QString& letter)
{
    const QString typed = letter.trimmed();
    return typed == grid::blackMarker() ? QString() : grid::foldAccents(typed).toUpper();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const fuzzing::FuzzedPuzzle drawn = fuzzing::consumePuzzle(input);
    const grid::Puzzle& puzzle = drawn.puzzle;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(grid::ipuzBytes(puzzle, drawn.letters, drawn.title), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    FUZZ_CHECK(document.isObject());
    const QJsonObject ipuz = document.object();
    FUZZ_CHECK(ipuz.value(QStringLiteral("title")).toString() == drawn.title);
    FUZZ_CHECK(ipuz.value(QStringLiteral("difficulty")).toString() == grid::levelOf(puzzle.level));
    FUZZ_CHECK(ipuz.value(QStringLiteral("notes")).toString() == puzzle.level);

    bool anyTyped = false;
    for (grid::CellIndex i = 0; i < grid::kCellCount; ++i) {
        const QString expected = puzzle.isBlack(i) ? QStringLiteral("#") : puzzle.answers.at(i).trimmed();
        FUZZ_CHECK(cellOf(ipuz, "solution", i).toString() == expected);
        anyTyped = anyTyped || (!puzzle.isBlack(i) && !savedOf(drawn.letters.at(i)).isEmpty());
    }
    FUZZ_CHECK(ipuz.contains(QStringLiteral("saved")) == anyTyped);
    for (grid::CellIndex i = 0; anyTyped && i < grid::kCellCount; ++i) {
        if (puzzle.isBlack(i))
            continue;
        FUZZ_CHECK(cellOf(ipuz, "saved", i).toString() == savedOf(drawn.letters.at(i)));
    }

    const QJsonObject clues = ipuz.value(QStringLiteral("clues")).toObject();
    const QString across = clueTexts(clues.value(QStringLiteral("Across")).toArray());
    const QString down = clueTexts(clues.value(QStringLiteral("Down")).toArray());
    for (int line = 0; line < grid::kRows; ++line) {
        checkDefinitions(across, grid::rowWords(puzzle, line), grid::rowDefinitions(puzzle, line));
        checkDefinitions(down, grid::columnWords(puzzle, line), grid::columnDefinitions(puzzle, line));
    }
    return 0;
}
