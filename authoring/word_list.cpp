/*
 * Keeps the words in one lexicon per length and rebuilds a whole lexicon when its words change.
 * Words given in memory, merged from an author's list or left after a removal take the same path:
 * grouped by length, then handed to lexiconOf(), which settles scores, drops repeats and sorts. A
 * word-list file skips that path, its lexicons being taken as they were read. Lookups choose the
 * lexicon by the length of the spelling, so they expect grid spelling.
 */
#include "authoring/word_list.h"

#include "authoring/french_words.h"
#include "grid/regular_file.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <set>

namespace authoring {

namespace {

// The length test also guards the arrays of kLongestWord + 1 entries that callers index by
// letters.size().
bool isGridWord(const std::string& letters)
{
    return letters.size() >= std::size_t(kShortestWord) && letters.size() <= std::size_t(kLongestWord)
        && std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A word's score, from its rank when it has none.
int scoreOf(const Word& word)
{
    // A score of 120 is cut to 100; no score and rank 3 gives 20 + 5 = 25. Without a score the
    // rank must be 0 to 5, since scoreOfRank() indexes a table with it.
    return word.score >= 0 ? std::min(word.score, kBestScore) : scoreOfRank(word.rank);
}

// The lexicon of `length` from words of that length in any order; a repeated spelling keeps
// its best score.
Lexicon lexiconOf(int length, std::vector<Word> words)
{
    // Scores are settled first because both sorts below compare them.
    for (Word& word : words)
        word.score = scoreOf(word);
    // Repeats end up side by side, best score first, and std::unique keeps the first of each run:
    // COTE at 90 stays, COTE at 25 goes.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.letters != b.letters ? a.letters < b.letters : a.score > b.score;
    });
    words.erase(std::unique(words.begin(), words.end(),
                            [](const Word& a, const Word& b) { return a.letters == b.letters; }),
                words.end());
    // The sort must be stable: words of equal score keep the alphabetical order of the first sort.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.score > b.score; });
    std::string letters;
    letters.reserve(words.size() * std::size_t(length));
    std::vector<std::uint8_t> scores;
    scores.reserve(words.size());
    for (const Word& word : words) {
        letters += word.letters;
        scores.push_back(std::uint8_t(word.score));
    }
    return Lexicon(length, std::move(letters), std::move(scores));
}

}  // namespace

WordList::WordList()
{
    for (int length = kShortestWord; length <= kLongestWord; ++length)
        m_lexicons[length] = Lexicon(length, {}, {});
}

WordListLoad WordList::load(const QString& path)
{
    LexiconsRead read = readWordListFile(path);
    WordListLoad load;
    load.error = read.error;
    // On an error load.list stays the empty list it was built as.
    if (read.error.isEmpty())
        load.list = WordList(std::move(read.lexicons));
    return load;
}

WordList WordList::fromWords(const std::vector<Word>& words)
{
    std::array<std::vector<Word>, kLongestWord + 1> byLength;
    for (const Word& word : words) {
        // The rank is checked only when there is no score, as only then is it used to look one up.
        if (isGridWord(word.letters) && (word.score >= 0 || (word.rank >= 0 && word.rank < kRankCount)))
            byLength[word.letters.size()].push_back(word);
    }
    Lexicons lexicons;
    for (int length = kShortestWord; length <= kLongestWord; ++length)
        lexicons[length] = lexiconOf(length, std::move(byLength[length]));
    return WordList(std::move(lexicons));
}

int WordList::size() const
{
    int count = 0;
    for (const Lexicon& lexicon : m_lexicons)
        count += lexicon.size();
    return count;
}

const Lexicon& WordList::lexicon(int length) const
{
    // Static, so that the reference returned for a length out of range stays valid.
    static const Lexicon none;
    return length >= kShortestWord && length <= kLongestWord ? m_lexicons[length] : none;
}

std::optional<int> WordList::rankOf(const QString& spelling) const
{
    const Lexicon& words = lexicon(int(spelling.size()));
    const std::string latin = spelling.toStdString();
    const int index = words.find(latin);
    if (index < 0)
        return std::nullopt;
    return words.rank(index);
}

int WordList::score(const QString& spelling) const
{
    const Lexicon& words = lexicon(int(spelling.size()));
    const int index = words.find(spelling.toStdString());
    // A listed word may score 0 as well; contains() tells the two cases apart.
    return index < 0 ? 0 : words.score(index);
}

std::vector<Word> WordList::words() const
{
    std::vector<Word> all;
    all.reserve(std::size_t(size()));
    for (const Lexicon& lexicon : m_lexicons) {
        // The score goes along with the rank, and scoreOf() prefers it, so fromWords() keeps these
        // scores.
        for (int i = 0; i < lexicon.size(); ++i)
            all.push_back({std::string(lexicon.word(i)), lexicon.rank(i), lexicon.score(i)});
    }
    return all;
}

WordList::ExtraWords WordList::mergeExtraWords(const QStringList& extra)
{
    std::array<std::vector<Word>, kLongestWord + 1> added;
    std::set<std::string> seen;
    ExtraWords counted;
    for (const QString& line : extra) {
        const QString spelled = words::gridSpelling(line.trimmed());
        const std::string spelling = spelled.toStdString();
        // Repeats are judged after spelling: "côte" and "coté" are both COTE and count once.
        if (!isGridWord(spelling) || !seen.insert(spelling).second)
            continue;
        ++counted.read;
        // No lexicon has changed yet, so this asks the list as it was before the merge. Rare forms
        // count as present even when they are not offered.
        if (!contains(spelled))
            ++counted.fresh;
        added[spelling.size()].push_back({spelling, kPreferred, kBestScore});
    }
    // Only the lengths that got a word are indexed again.
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        if (added[length].empty())
            continue;
        const Lexicon& old = m_lexicons[length];
        // Old words are added as copies with their own scores; where one repeats an added word,
        // lexiconOf() keeps the added one's 100. The copies matter, since `old` refers to the very
        // lexicon replaced below.
        std::vector<Word> all = std::move(added[length]);
        for (int i = 0; i < old.size(); ++i)
            all.push_back({std::string(old.word(i)), old.rank(i), old.score(i)});
        m_lexicons[length] = lexiconOf(length, std::move(all));
    }
    return counted;
}

QString WordList::mergeExtraList(const QString& path, ExtraWords* counted)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("La liste de mots est introuvable : %1").arg(path);
    // An author's own list is a few thousand lines.
    constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    const grid::RegularFileRead read = grid::readRegularFile(path, kMaxBytes);
    if (!read.ok())
        return QStringLiteral("La liste de mots est illisible : %1 (%2)").arg(path, read.reason);
    const QByteArray& bytes = read.bytes;
    if (bytes.trimmed().isEmpty())
        return QStringLiteral("La liste de mots «\u00A0%1\u00A0» est vide.").arg(path);
    // No text file holds a NUL byte: a picture or a program chosen by mistake.
    if (bytes.contains('\0'))
        return QStringLiteral("«\u00A0%1\u00A0» n'est pas une liste de mots\u00A0: ce n'est pas un fichier texte.").arg(path);
    // A list typed on Windows is often in Windows-1252 rather than UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is converted to QString, so this must come before
    // hasError() and must not become `auto`.
    QString text = utf8(bytes);
    // An "é" in Windows-1252 is the lone byte 0xE9, which is an error in UTF-8 when a plain letter
    // follows. If Qt lacks that codec, the text stays as UTF-8 decoded it.
    if (utf8.hasError()) {
        QStringDecoder windows1252("windows-1252");
        if (windows1252.isValid())
            text = windows1252(bytes);
    }
    // Windows line ends become two line feeds, and the empty part between them is skipped.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Tested before merging, so that a refused list changes nothing; it is the same test
    // mergeExtraWords() applies, so a merge from here reads at least one word.
    const bool anyWord = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return isGridWord(words::gridSpelling(line.trimmed()).toStdString());
    });
    if (!anyWord)
        return QStringLiteral("La liste de mots «\u00A0%1\u00A0» ne contient aucun mot de %2 à %3 lettres.")
            .arg(path)
            .arg(kShortestWord)
            .arg(kLongestWord);
    const ExtraWords found = mergeExtraWords(lines);
    if (counted)
        *counted = found;
    return QString();
}

void WordList::removeWords(const QStringList& banned)
{
    std::array<std::vector<std::string>, kLongestWord + 1> gone;
    for (const QString& word : banned) {
        const std::string spelling = words::gridSpelling(word.trimmed()).toStdString();
        // A banned word the list lacks is dropped here and causes no rebuild.
        if (isGridWord(spelling) && m_lexicons[spelling.size()].find(spelling) >= 0)
            gone[spelling.size()].push_back(spelling);
    }
    // Only the lengths that lost a word are indexed again.
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        if (gone[length].empty())
            continue;
        const Lexicon& old = m_lexicons[length];
        std::vector<Word> kept;
        kept.reserve(std::size_t(old.size()));
        for (int i = 0; i < old.size(); ++i) {
            std::string word(old.word(i));
            // The banned words are searched one by one for each word of this length, so the cost
            // grows with the product of the two counts.
            if (std::find(gone[length].begin(), gone[length].end(), word) == gone[length].end())
                kept.push_back({std::move(word), old.rank(i)});
        }
        m_lexicons[length] = lexiconOf(length, std::move(kept));
    }
}

}  // namespace authoring
