#include "grid/ipuz_file.h"

#include "grid/regular_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace grid {

namespace {

// Far above any 14 x 14 crossword with its clues; a bigger file is not one.
constexpr qint64 kMaxIpuzBytes = 4 * 1024 * 1024;

// Our own exporter joins the definitions of a line it could not match to its words with this.
const QString kJoinedDefinitions = QStringLiteral(" – ");

IpuzRead failed(IpuzProblem problem)
{
    IpuzRead read;
    read.problem = problem;
    return read;
}

// A cell of "puzzle": a number, a block, or an object holding one of them under "cell".
QJsonValue puzzleCell(const QJsonValue& value)
{
    return value.isObject() ? value.toObject().value(QStringLiteral("cell")) : value;
}

// A cell of "solution" or "saved": a text, a block, or an object holding it under "value".
QJsonValue solutionCell(const QJsonValue& value)
{
    return value.isObject() ? value.toObject().value(QStringLiteral("value")) : value;
}

// The number of a clue or a cell, 0 when it has none.
int numberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return std::max(0, value.toInt());
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::max(0, number) : 0;
}

// 14 rows of 14 values, or nothing when `value` has another shape.
bool isGridOfRows(const QJsonValue& value)
{
    if (!value.isArray() || value.toArray().size() != kRows)
        return false;
    const QJsonArray rows = value.toArray();
    return std::all_of(rows.begin(), rows.end(), [](const QJsonValue& row) {
        return row.isArray() && row.toArray().size() == kColumns;
    });
}

QJsonValue cellOf(const QJsonValue& rows, CellIndex index)
{
    return rows.toArray().at(rowOf(index)).toArray().at(columnOf(index));
}

bool isCrossword(const QJsonObject& ipuz)
{
    const QJsonArray kinds = ipuz.value(QStringLiteral("kind")).toArray();
    return std::any_of(kinds.begin(), kinds.end(), [](const QJsonValue& kind) {
        const QString name = kind.toString();
        return name.startsWith(QStringLiteral("http://ipuz.org/crossword"))
            || name.startsWith(QStringLiteral("https://ipuz.org/crossword"));
    });
}

// "Niveau : 3 / 10 {Dupont}" from the difficulty ("3", 3 or "3/10") and the author, unless
// the notes or the difficulty already are such a line (as our own exporter writes the notes).
QString levelOf(const QJsonObject& ipuz)
{
    const QString notes = ipuz.value(QStringLiteral("notes")).toString();
    if (notes.startsWith(QStringLiteral("Niveau")))
        return notes;
    const QJsonValue difficulty = ipuz.value(QStringLiteral("difficulty"));
    const QString author = ipuz.value(QStringLiteral("author")).toString().trimmed();
    QString text = difficulty.isDouble() ? QString::number(difficulty.toInt()) : difficulty.toString().trimmed();
    if (text.startsWith(QStringLiteral("Niveau")))
        return text;
    const QString outOfTen = QStringLiteral("/10");
    if (text.endsWith(outOfTen) && numberOf(text.chopped(outOfTen.size())) > 0)
        text = QStringLiteral("%1 / 10").arg(numberOf(text.chopped(outOfTen.size())));
    else if (numberOf(difficulty) > 0)
        text = QStringLiteral("%1 / 10").arg(numberOf(difficulty));
    QString level = QStringLiteral("Niveau : ") + (text.isEmpty() ? QStringLiteral("   / 10") : text);
    if (!author.isEmpty())
        level += QStringLiteral(" {%1}").arg(author);
    return level;
}

struct Clue
{
    CellIndex first = -1;
    QStringList definitions;
};

// One clue of "Across" or "Down": [number, text], {number, clue, cells}, or a bare text,
// placed at its first cell (or at the cell that carries its number).
std::optional<Clue> clueOf(const QJsonValue& value, const std::array<int, kCellCount>& numbers, bool ours)
{
    int number = 0;
    QJsonValue text;
    QJsonArray cells;
    if (value.isArray()) {
        number = numberOf(value.toArray().at(0));
        text = value.toArray().at(1);
    } else if (value.isObject()) {
        const QJsonObject clue = value.toObject();
        number = numberOf(clue.value(QStringLiteral("number")));
        text = clue.value(QStringLiteral("clue"));
        cells = clue.value(QStringLiteral("cells")).toArray();
    } else {
        text = value;
    }
    if (!text.isString())
        return std::nullopt;
    Clue clue;
    if (!cells.isEmpty()) {
        const QJsonArray place = cells.first().toArray();
        const int column = place.at(0).toInt() - 1;
        const int row = place.at(1).toInt() - 1;
        if (place.size() != 2 || row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return std::nullopt;
        clue.first = indexAt(row, column);
    } else if (number > 0) {
        const auto at = std::find(numbers.begin(), numbers.end(), number);
        if (at == numbers.end())
            return std::nullopt;
        clue.first = CellIndex(at - numbers.begin());
    } else {
        return std::nullopt;
    }
    const QString definition = text.toString().simplified();
    // A whole line that our exporter could not split word by word comes back as it was typed.
    clue.definitions = ours && cells.isEmpty() ? definition.split(kJoinedDefinitions) : QStringList{definition};
    return clue;
}

// The 14 row lines (`down` false) or column lines of the clues in `list`; false when a clue
// cannot be placed.
bool readLines(const QJsonArray& list, bool down, const std::array<int, kCellCount>& numbers, bool ours,
               QStringList& lines)
{
    std::array<std::vector<std::pair<int, QStringList>>, kRows> placed;
    for (const QJsonValue& value : list) {
        const std::optional<Clue> clue = clueOf(value, numbers, ours);
        if (!clue)
            return false;
        const int line = down ? columnOf(clue->first) : rowOf(clue->first);
        const int along = down ? rowOf(clue->first) : columnOf(clue->first);
        placed[line].emplace_back(along, clue->definitions);
    }
    lines.clear();
    for (int line = 0; line < kRows; ++line) {
        std::stable_sort(placed[line].begin(), placed[line].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList definitions;
        for (const auto& clue : placed[line])
            definitions += clue.second;
        lines << (down ? columnTag(line) : rowTag(line)) + QStringLiteral("...")
                     + definitions.join(QStringLiteral("..."));
    }
    return true;
}

// "Across" and "Down", also under a label ("Across:Horizontalement").
QJsonArray cluesFor(const QJsonObject& clues, const QString& direction)
{
    for (auto it = clues.begin(); it != clues.end(); ++it) {
        if (it.key().section(QLatin1Char(':'), 0, 0).compare(direction, Qt::CaseInsensitive) == 0)
            return it.value().toArray();
    }
    return {};
}

// Some ipuz files come wrapped as "ipuz({...})".
QByteArray unwrapped(const QByteArray& bytes)
{
    const QByteArray trimmed = bytes.trimmed();
    if (trimmed.startsWith("ipuz(") && trimmed.endsWith(')'))
        return trimmed.mid(5, trimmed.size() - 6);
    return trimmed;
}

}  // namespace

IpuzRead readIpuz(const QByteArray& bytes)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(unwrapped(bytes), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return failed(IpuzProblem::Damaged);
    const QJsonObject ipuz = document.object();
    if (!ipuz.value(QStringLiteral("version")).toString().contains(QStringLiteral("ipuz.org/")))
        return failed(IpuzProblem::Damaged);
    if (!isCrossword(ipuz))
        return failed(IpuzProblem::NotCrossword);

    const QJsonObject dimensions = ipuz.value(QStringLiteral("dimensions")).toObject();
    const QJsonValue width = dimensions.value(QStringLiteral("width"));
    const QJsonValue height = dimensions.value(QStringLiteral("height"));
    if ((!width.isUndefined() && numberOf(width) != kColumns) || (!height.isUndefined() && numberOf(height) != kRows))
        return failed(IpuzProblem::WrongSize);
    const QJsonValue cells = ipuz.value(QStringLiteral("puzzle"));
    if (!cells.isArray())
        return failed(IpuzProblem::Damaged);
    if (!isGridOfRows(cells))
        return failed(IpuzProblem::WrongSize);
    const QJsonValue solution = ipuz.value(QStringLiteral("solution"));
    if (solution.isUndefined() || solution.isNull())
        return failed(IpuzProblem::NoSolution);
    if (!isGridOfRows(solution))
        return failed(IpuzProblem::Damaged);
    const QJsonValue saved = ipuz.value(QStringLiteral("saved"));
    if (!saved.isUndefined() && !saved.isNull() && !isGridOfRows(saved))
        return failed(IpuzProblem::Damaged);

    const QJsonValue blockValue = ipuz.value(QStringLiteral("block"));
    const QString block = blockValue.isString() ? blockValue.toString() : QStringLiteral("#");
    const QJsonValue emptyValue = ipuz.value(QStringLiteral("empty"));
    const QString empty = emptyValue.isString() ? emptyValue.toString()
                        : emptyValue.isDouble() ? QString::number(emptyValue.toInt())
                                                : QStringLiteral("0");
    // Omitted cells (null) are no part of the grid: black here.
    const auto isBlock = [&](const QJsonValue& value) {
        return value.isNull() || (value.isString() && value.toString() == block);
    };

    IpuzRead read;
    std::array<int, kCellCount> numbers{};
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const QJsonValue cell = puzzleCell(cellOf(cells, i));
        const QJsonValue answer = solutionCell(cellOf(solution, i));
        if (isBlock(cell) || isBlock(answer)) {
            read.puzzle.answers << blackMarker();
            continue;
        }
        numbers[i] = cell.toString() == empty ? 0 : numberOf(cell);
        if (!answer.isString() || answer.toString().trimmed().isEmpty())
            return failed(IpuzProblem::NoSolution);
        const QString letter = answer.toString().trimmed().toUpper();
        if (letter.size() != 1 || !letter.at(0).isLetter())
            return failed(IpuzProblem::Unsupported);
        read.puzzle.answers << letter;
    }
    if (saved.isArray()) {
        for (CellIndex i = 0; i < kCellCount; ++i) {
            const QJsonValue typed = solutionCell(cellOf(saved, i));
            const QString letter = typed.isString() ? typed.toString().trimmed().toUpper() : QString();
            read.saved << (read.puzzle.isBlack(i) ? blackMarker()
                           : letter.size() == 1 && letter.at(0).isLetter() ? letter
                                                                           : QString());
        }
    }

    const QJsonValue clues = ipuz.value(QStringLiteral("clues"));
    if (!clues.isUndefined() && !clues.isObject())
        return failed(IpuzProblem::Damaged);
    const bool ours = ipuz.value(QStringLiteral("origin")).toString() == QStringLiteral("Cruciverbe");
    QStringList across;
    QStringList down;
    if (!readLines(cluesFor(clues.toObject(), QStringLiteral("Across")), false, numbers, ours, across)
        || !readLines(cluesFor(clues.toObject(), QStringLiteral("Down")), true, numbers, ours, down))
        return failed(IpuzProblem::Damaged);
    read.puzzle.across = across << separatorLine();
    read.puzzle.down = down;
    read.puzzle.level = levelOf(ipuz);
    read.title = ipuz.value(QStringLiteral("title")).toString();
    return read;
}

IpuzRead readIpuzFile(const QString& path)
{
    QFile file(path);
    // A FIFO or a device is refused before it is opened, which could block or never end.
    const RegularFileOpen opened = openRegularFile(file, kMaxIpuzBytes);
    if (!opened.ok()) {
        IpuzRead read = failed(IpuzProblem::Unreadable);
        read.fileError = opened.error;
        return read;
    }
    const QByteArray bytes = file.read(kMaxIpuzBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        IpuzRead read = failed(IpuzProblem::Unreadable);
        read.fileError = fileErrorOf(file);
        return read;
    }
    if (bytes.size() > kMaxIpuzBytes)
        return failed(IpuzProblem::Damaged);
    return readIpuz(bytes);
}

}  // namespace grid
