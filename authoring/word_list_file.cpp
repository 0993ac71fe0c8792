/*
 * Writes the lexicons to a single file and reads them back as views into its mapping. The writer
 * gathers counts and body in one pass, puts the header in front and replaces the target only once
 * everything is written. The reader checks from the outside in: size, magic, version, body size,
 * checksum, then each lexicon. Each check makes the reads of the next one possible, so their order
 * matters.
 */
#include "authoring/word_list_file.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <memory>

namespace authoring {

namespace {

// No terminating NUL, so sizeof is exactly 8.
constexpr char kMagic[8] = {'C', 'R', 'U', 'C', 'M', 'O', 'T', 'S'};
constexpr std::uint32_t kVersion = 1;
constexpr int kLengthCount = kLongestWord - kShortestWord + 1;
// 16 + 4 × 13 = 68 bytes: version at 8, checksum at 12, counts from 16. The reader uses these
// offsets as plain numbers, so they must change together.
constexpr int kHeaderSize = 8 + 4 + 4 + 4 * kLengthCount;

// FNV-1a over 32-bit words (as a little-endian machine reads them), the last few bytes one by
// one: enough to tell a damaged file.
std::uint32_t checksumOf(const char* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint32_t chunk;
        // memcpy, as the data may not be aligned for a 32-bit read.
        std::memcpy(&chunk, data + i, 4);
        hash = (hash ^ chunk) * 16777619u;
    }
    for (; i < size; ++i)
        hash = (hash ^ std::uint8_t(data[i])) * 16777619u;
    return hash;
}

void appendU32(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

// Built byte by byte from the highest, so neither alignment nor the machine's byte order matters.
// The caller makes sure four bytes are there.
std::uint32_t u32At(const char* data)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(data[i]);
    return value;
}

// Ranks 0 to 5, in order; the letters are checked as they are indexed.
bool ranksInOrder(const char* ranks, std::uint32_t count)
{
    std::uint8_t previous = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t rank = std::uint8_t(ranks[i]);
        // Equal or skipped ranks pass, as in 0, 0, 2; a step back, as in 2, 1, does not.
        if (rank >= kRankCount || rank < previous)
            return false;
        previous = rank;
    }
    return true;
}

QString damaged(const QString& path)
{
    return QStringLiteral("La liste de mots est endommagée : %1").arg(path);
}

}  // namespace

QString writeWordListFile(const QString& path, const Lexicons& lexicons)
{
    QByteArray body;
    QByteArray counts;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        const Lexicon& lexicon = lexicons[length];
        appendU32(counts, std::uint32_t(lexicon.size()));
        body.append(lexicon.rows().data(), qsizetype(lexicon.rows().size()));
        body.append(lexicon.columns().data(), qsizetype(lexicon.columns().size()));
        body.append(lexicon.ranks().data(), qsizetype(lexicon.ranks().size()));
    }
    QByteArray bytes(kMagic, sizeof kMagic);
    appendU32(bytes, kVersion);
    // The checksum leaves out the header; the counts are checked through the body size they add up
    // to.
    appendU32(bytes, checksumOf(body.constData(), std::size_t(body.size())));
    bytes += counts;
    bytes += body;

    // QSaveFile writes to a temporary file until commit(), so a failure before that leaves an
    // existing list as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Impossible d'écrire la liste de mots : %1 (%2)").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return QStringLiteral("Impossible d'écrire la liste de mots : %1 (%2)").arg(path, file.errorString());
    }
    if (!file.commit())
        return QStringLiteral("Impossible d'écrire la liste de mots : %1 (%2)").arg(path, file.errorString());
    return QString();
}

LexiconsRead readWordListFile(const QString& path)
{
    LexiconsRead read;
    // Shared because the mapping ends with the QFile: the lexicons hold on to it through
    // keepAlive.
    auto file = std::make_shared<QFile>(path);
    if (!file->exists()) {
        read.error = QStringLiteral("La liste de mots est introuvable : %1").arg(path);
        return read;
    }
    if (!file->open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("La liste de mots est illisible : %1 (%2)").arg(path, file->errorString());
        return read;
    }
    const qint64 size = file->size();
    // Mapped rather than read: the words stay in the system's file cache, not copied.
    const char* data = size >= kHeaderSize ? reinterpret_cast<const char*>(file->map(0, size)) : nullptr;
    // A file shorter than the header leaves `data` null, so the header reads below stay within the
    // mapping.
    if (!data || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        read.error = damaged(path);
        return read;
    }
    if (u32At(data + 8) != kVersion) {
        read.error = QStringLiteral("La liste de mots n'a pas le format attendu : %1").arg(path);
        return read;
    }
    // A word takes its letters twice plus one byte: 3 words of 2 letters make 3 × 5 = 15. In 64
    // bits, thirteen 32-bit counts cannot overflow the sum.
    std::uint64_t bodySize = 0;
    for (int i = 0; i < kLengthCount; ++i)
        bodySize += std::uint64_t(u32At(data + 16 + 4 * i)) * (2 * (kShortestWord + i) + 1);
    // The size is compared first, so the checksum never reads past the mapping; extra bytes at the
    // end are refused too.
    if (bodySize != std::uint64_t(size - kHeaderSize)
        || checksumOf(data + kHeaderSize, std::size_t(bodySize)) != u32At(data + 12)) {
        read.error = damaged(path);
        return read;
    }
    const char* at = data + kHeaderSize;
    const std::shared_ptr<const void> keepAlive = file;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        const std::uint32_t count = u32At(data + 16 + 4 * (length - kShortestWord));
        // With 3 words of 2 letters, rows start at 0, columns at 6, ranks at 12 and the next
        // length at 15.
        const char* rows = at;
        const char* columns = rows + std::size_t(count) * length;
        const char* ranks = columns + std::size_t(count) * length;
        at = ranks + count;
        read.lexicons[length] = Lexicon::view(length, int(count), rows, columns,
                                              reinterpret_cast<const std::uint8_t*>(ranks), keepAlive);
        if (!ranksInOrder(ranks, count) || !read.lexicons[length].wellFormed()) {
            // Lengths already read are dropped too, so an error never comes with some of the
            // words.
            read.lexicons = {};
            read.error = damaged(path);
            return read;
        }
    }
    return read;
}

}  // namespace authoring
