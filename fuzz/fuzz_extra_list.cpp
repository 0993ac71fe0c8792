// Fuzzes the author's own word list: whatever the file holds, it is refused whole (empty, not
// text, or without a grid word) or merged, and every line that spells a grid word is then in
// the list, first of all.
#include "authoring/french_words.h"
#include "authoring/word_list.h"
#include "fuzz_check.h"
#include "scratch_file.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

namespace {

const authoring::WordList& startingList()
{
    static const authoring::WordList list = authoring::WordList::fromWords(
        {{"ETE", authoring::kHeadword}, {"CADE", authoring::kOtherForm}, {"LA", authoring::kPreferred},
         {"MANGEAMES", authoring::kRareConjugation}});
    return list;
}

bool spellsGridWord(const QString& spelling)
{
    if (spelling.size() < authoring::kShortestWord || spelling.size() > authoring::kLongestWord)
        return false;
    for (QChar c : spelling) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    authoring::WordList list = startingList();
    const QString error = list.mergeExtraList(fuzzing::writeScratchFile(bytes));

    // The lines as the author wrote them: UTF-8, or else Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252")(bytes);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList spelled;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString spelling = authoring::words::gridSpelling(line.trimmed());
        if (spellsGridWord(spelling))
            spelled.append(spelling);
    }
    if (!error.isEmpty()) {
        FUZZ_CHECK(spelled.isEmpty() || bytes.contains('\0'));
        FUZZ_CHECK(list.size() == startingList().size());
        return 0;
    }
    FUZZ_CHECK(!spelled.isEmpty());
    for (const QString& spelling : std::as_const(spelled))
        FUZZ_CHECK(list.rankOf(spelling) == std::optional<int>(authoring::kPreferred));
    const int added = int(spelled.size());
    FUZZ_CHECK(list.size() <= startingList().size() + added);
    return 0;
}
