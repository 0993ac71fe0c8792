// Fuzzes the word-list file loader: on arbitrary bytes, and on the same bytes made to pass
// the header and checksum checks (magic, version, a body as long as the counts say, the
// checksum recomputed), so that the checks on the words themselves are reached. A list that
// loads must be consistent: every word is found where it stands and fits its own pattern,
// alone.
#include "authoring/word_list.h"
#include "fuzz_check.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kLengthCount = authoring::kLongestWord - authoring::kShortestWord + 1;
constexpr int kHeaderSize = 8 + 4 + 4 + 4 * kLengthCount;

std::uint32_t u32At(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

void setU32(QByteArray& bytes, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The loader's checksum, written apart from it: FNV-1a over little-endian 32-bit words, then
// the last bytes one by one.
std::uint32_t checksumOf(const char* data, qsizetype size)
{
    std::uint32_t hash = 2166136261u;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint32_t chunk = 0;
        for (int k = 3; k >= 0; --k)
            chunk = (chunk << 8) | std::uint8_t(data[i + k]);
        hash = (hash ^ chunk) * 16777619u;
    }
    for (; i < size; ++i)
        hash = (hash ^ std::uint8_t(data[i])) * 16777619u;
    return hash;
}

// The bytes with a header that passes: counts kept small enough for the input, the body cut
// or padded with letters to the size they need, the checksum recomputed.
QByteArray withSoundHeader(QByteArray bytes)
{
    if (bytes.size() < kHeaderSize)
        bytes.append(QByteArray(kHeaderSize - bytes.size(), '\0'));
    std::memcpy(bytes.data(), "CRUCMOTS", 8);
    setU32(bytes, 8, 1);
    qsizetype bodySize = 0;
    for (int i = 0; i < kLengthCount; ++i) {
        const std::uint32_t count = u32At(bytes, 16 + 4 * i) % 64;
        setU32(bytes, 16 + 4 * i, count);
        bodySize += qsizetype(count) * (2 * (authoring::kShortestWord + i) + 1);
    }
    const qsizetype size = kHeaderSize + bodySize;
    if (bytes.size() > size)
        bytes.truncate(size);
    else
        bytes.append(QByteArray(size - bytes.size(), 'A'));
    setU32(bytes, 12, checksumOf(bytes.constData() + kHeaderSize, bodySize));
    return bytes;
}

void checkLoad(const QByteArray& bytes)
{
    const authoring::WordListLoad load = authoring::WordList::load(fuzzing::writeScratchFile(bytes));
    FUZZ_CHECK(load.ok() || load.list.isEmpty());
    if (!load.ok())
        return;
    for (int length = authoring::kShortestWord; length <= authoring::kLongestWord; ++length) {
        const authoring::Lexicon& lexicon = load.list.lexicon(length);
        FUZZ_CHECK(lexicon.wellFormed());
        for (int i = 0; i < lexicon.size(); ++i) {
            const std::string_view word = lexicon.word(i);
            FUZZ_CHECK(lexicon.find(word) == i);
            FUZZ_CHECK(load.list.contains(QString::fromLatin1(word.data(), qsizetype(word.size()))));
            const authoring::WordBits fits = lexicon.matching(word, lexicon.size());
            FUZZ_CHECK(authoring::countOf(fits) == 1);
            FUZZ_CHECK((fits[std::size_t(i / 64)] >> (i % 64)) & 1u);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkLoad(bytes);
    checkLoad(withSoundHeader(bytes));
    return 0;
}
