/*
 * Turns a grid in progress into compact JSON and back. Writing goes through the format object,
 * which gets its bytes from keptGridBytes; reading checks the size of the file, then parses it and
 * tests each field. A single bad value rejects the whole file, so a caller gets a complete state
 * or nothing. A field added on one side must be added on the other.
 */
#include "grid/kept_grid.h"

#include "grid/grid_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grid {

namespace {

constexpr qint64 kMaxBytes = 64 * 1024;  // 196 letters and a few numbers fit many times over

// These names are stored in the file and read back by directionNamed, so changing one makes files
// already written unreadable.
QString directionName(Direction direction)
{
    switch (direction) {
    case Direction::Horizontal:
        return QStringLiteral("horizontal");
    case Direction::Vertical:
        return QStringLiteral("vertical");
    case Direction::None:
        break;
    }
    return QStringLiteral("none");
}

std::optional<Direction> directionNamed(const QString& name)
{
    // Searches through directionName, so that each name is spelled in one place. A missing key
    // arrives as an empty text, matches no name and gives nothing.
    for (Direction direction : {Direction::Horizontal, Direction::Vertical, Direction::None}) {
        if (directionName(direction) == name)
            return direction;
    }
    return std::nullopt;
}

// A count of the file: a whole number from 0, else nothing.
std::optional<qint64> countOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double too large for qint64 is
    // undefined. Up to 1e15 a double holds whole numbers exactly, so the last test only catches
    // fractions: 2.5 becomes 2 and is refused.
    if (number < 0 || number > 1e15 || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

}  // namespace

QByteArray keptGridBytes(const KeptGrid& kept)
{
    // Checked in debug builds only; a list of another size would be written but refused on
    // reading.
    Q_ASSERT(kept.cells.size() == kCellCount);
    QJsonObject object;
    object.insert(QStringLiteral("cells"), QJsonArray::fromStringList(kept.cells));
    QJsonArray revealed;
    for (CellIndex cell : kept.revealed)
        revealed.append(cell);
    object.insert(QStringLiteral("revealed"), revealed);
    // No cursor is written as an explicit null. The reader needs the key: a missing one is
    // undefined, not null, and fails.
    object.insert(QStringLiteral("cursor"), kept.cursor ? QJsonValue(*kept.cursor) : QJsonValue());
    object.insert(QStringLiteral("direction"), directionName(kept.direction));
    object.insert(QStringLiteral("elapsedMs"), double(kept.elapsedMs));
    object.insert(QStringLiteral("checkedCells"), kept.checkedCells);
    object.insert(QStringLiteral("checkedWords"), kept.checkedWords);
    object.insert(QStringLiteral("revealedCells"), kept.revealedCells);
    object.insert(QStringLiteral("revealedWords"), kept.revealedWords);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<KeptGrid> keptGridFromBytes(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    KeptGrid kept;
    const QJsonArray cells = object.value(QStringLiteral("cells")).toArray();
    // A missing or mistyped "cells" gives an empty array, so this test catches it too.
    if (cells.size() != kCellCount)
        return std::nullopt;
    for (const QJsonValue& cell : cells) {
        if (!cell.isString() || cell.toString().size() > 8)
            return std::nullopt;
        kept.cells.append(cell.toString());
    }
    // A missing "revealed" counts as an empty list, unlike the other fields, which must be
    // present.
    for (const QJsonValue& cell : object.value(QStringLiteral("revealed")).toArray()) {
        // toInt(-1) gives -1 for a number that is no whole int, such as 2.5, so it fails the index
        // test instead of being rounded.
        if (!cell.isDouble() || !isValidIndex(cell.toInt(-1)))
            return std::nullopt;
        kept.revealed.append(cell.toInt());
    }
    const QJsonValue cursor = object.value(QStringLiteral("cursor"));
    if (!cursor.isNull()) {
        if (!cursor.isDouble() || !isValidIndex(cursor.toInt(-1)))
            return std::nullopt;
        kept.cursor = cursor.toInt();
    }
    const std::optional<Direction> direction = directionNamed(object.value(QStringLiteral("direction")).toString());
    const std::optional<qint64> elapsed = countOf(object, QStringLiteral("elapsedMs"));
    if (!direction || !elapsed)
        return std::nullopt;
    kept.direction = *direction;
    kept.elapsedMs = *elapsed;
    // Pairs each key with the field of `kept` it fills, so the loop below writes straight into the
    // result.
    const std::pair<const char*, int*> counts[] = {{"checkedCells", &kept.checkedCells},
                                                   {"checkedWords", &kept.checkedWords},
                                                   {"revealedCells", &kept.revealedCells},
                                                   {"revealedWords", &kept.revealedWords}};
    for (const auto& [key, count] : counts) {
        const std::optional<qint64> value = countOf(object, QString::fromLatin1(key));
        // The upper limit also makes the narrowing to int lossless.
        if (!value || *value > 1000000)
            return std::nullopt;
        *count = int(*value);
    }
    return kept;
}

FileError writeKeptGrid(const QString& path, const KeptGrid& kept)
{
    // write is inherited: the class below supplies only read and bytes.
    return keptGridFormat().write(path, kept);
}

std::optional<KeptGrid> readKeptGrid(const QString& path)
{
    QFile file(path);
    // A missing file, an oversized one and damaged content all give the same empty result. The
    // read below has its own limit, in case the file grows after its size is taken.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return std::nullopt;
    return keptGridFromBytes(file.read(kMaxBytes + 1));
}

namespace {

// Forwards to the free functions above, which hold the actual work. readKeptGrid must not call
// back into this object, or the two would recurse without end.
class KeptGridFileFormat final : public KeptGridFormat
{
public:
    std::optional<KeptGrid> read(const QString& path) const override { return readKeptGrid(path); }
    QByteArray bytes(const KeptGrid& kept) const override { return keptGridBytes(kept); }
};

}  // namespace

const KeptGridFormat& keptGridFormat()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const KeptGridFileFormat format;
    return format;
}

}  // namespace grid
