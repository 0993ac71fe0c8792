#include "authoring/vocabulary.h"

#include "authoring/french_words.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace authoring {

namespace {

QStringList linesOf(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Ending
{
    const char16_t* ending;
    const char16_t* replacement;
};

// Endings that turn an entry into a form every solver knows: plurals, feminines, the
// participles and the third persons of the present and the imperfect.
const Ending kLightEndings[] = {
    {u"s", u""}, {u"x", u""}, {u"aux", u"al"}, {u"e", u""}, {u"es", u""},
    {u"ve", u"f"}, {u"ves", u"f"}, {u"euse", u"eur"}, {u"euses", u"eur"},
    {u"enne", u"en"}, {u"ennes", u"en"}, {u"elle", u"el"}, {u"elles", u"el"},
    {u"ère", u"er"}, {u"ères", u"er"},
    {u"é", u"er"}, {u"ée", u"er"}, {u"és", u"er"}, {u"ées", u"er"},
    {u"e", u"er"}, {u"es", u"er"}, {u"ent", u"er"}, {u"ait", u"er"}, {u"aient", u"er"},
    {u"ant", u"er"}, {u"ait", u"r"}, {u"aient", u"r"}, {u"ant", u"r"}, {u"çait", u"cer"},
    {u"çant", u"cer"}, {u"era", u"er"},
    {u"i", u"ir"}, {u"ie", u"ir"}, {u"is", u"ir"}, {u"ies", u"ir"}, {u"it", u"ir"},
    {u"issent", u"ir"}, {u"issait", u"ir"}, {u"issant", u"ir"},
    {u"u", u"re"}, {u"ue", u"re"}, {u"us", u"re"}, {u"ues", u"re"}, {u"ent", u"re"},
    {u"ait", u"re"}, {u"ant", u"re"}, {u"u", u"ir"}, {u"ue", u"ir"}, {u"us", u"ir"},
};

// Conjugations nobody writes in a letter: the past historic, the imperfect subjunctive, and
// the "nous" and "vous" forms of the imperfect, the conditional and the subjunctive. Only
// forms that are neither an entry nor a plain form of one get here, so that "ai", "as",
// "a", "us" and "ut" find past historics (PILA, DERAGEAS, COURUT) and not ordinary words.
const char16_t* const kRareEndings[] = {
    u"âmes", u"âtes", u"îmes", u"îtes", u"ûmes", u"ûtes", u"èrent", u"irent", u"urent",
    u"asse", u"asses", u"assent", u"assions", u"assiez", u"ât", u"ît", u"ût",
    u"issions", u"issiez", u"usse", u"usses", u"ussent", u"ussions", u"ussiez",
    u"ions", u"iez", u"erai", u"eras", u"erez", u"erons",
    u"ai", u"as", u"a", u"us", u"ut",
};

// What is known of the words, lower case and accented, before scoring the forms.
struct Signs
{
    QSet<QString> headwords;   // entries of the spelling dictionary
    QSet<QString> known;       // entries of the bilingual dictionary: everyday words
    QSet<QString> thesaurus;   // entries of the thesaurus, rare ones among them
    QHash<QString, int> used;    // the score that frequency of use alone gives
    QHash<QString, int> spoken;  // the same from the subtitles only
    QSet<QString> preferred;   // grid spellings
    QSet<QString> unwanted;    // grid spellings: vulgar and English words
};

// A word among the most frequent is known whatever else is said of it: from 100 for the first
// of the subtitles' list down to about 55 for its last. The encyclopaedia's counts names too
// (HUERTA, LIMERICK, MEAT): only its first few thousand words rank as common.
int frequencyScore(int subtitlesRank, int wikipediaRank)
{
    double score = 0;
    if (subtitlesRank > 0)
        score = 100 - 10 * std::log10(double(subtitlesRank));
    if (wikipediaRank > 0)
        score = std::max(score, 88 - 10 * std::log10(double(wikipediaRank)));
    return int(std::lround(score));
}

constexpr int kPreferredScore = 90;
constexpr int kKnownScore = 55;     // in the bilingual dictionary
constexpr int kThesaurusScore = 45; // only in the thesaurus
constexpr int kHeadwordScore = 40;  // only in the spelling dictionary
constexpr int kInflectedLoss = 10;  // a plain form of a word, when not frequent itself
// The most a form gets from its entry: an ending also fits words it does not come from (ESTES
// is not a form of EST), and a form nobody writes is not the most common of words.
constexpr int kInflectedBest = 55;
constexpr int kOtherScore = 10;
constexpr int kRareScore = 2;
constexpr int kTwoLetterScore = 50;  // the least a two-letter word of grids gets

// The score of a word as an entry, leaving its forms aside; 0 when nothing knows it.
int entryScore(const QString& word, const Signs& signs)
{
    int score = signs.used.value(word, 0);
    if (signs.known.contains(word))
        score = std::max(score, kKnownScore);
    if (signs.thesaurus.contains(word))
        score = std::max(score, kThesaurusScore);
    if (signs.headwords.contains(word))
        score = std::max(score, kHeadwordScore);
    return score;
}

// The score of one form of the word list.
int scoreOfForm(const QString& form, const Signs& signs)
{
    static const auto lightEndings = [] {
        std::vector<std::pair<QString, QString>> endings;
        for (const Ending& e : kLightEndings)
            endings.push_back({QString::fromUtf16(e.ending), QString::fromUtf16(e.replacement)});
        return endings;
    }();
    static const auto rareEndings = [] {
        std::vector<QString> endings;
        for (const char16_t* ending : kRareEndings)
            endings.push_back(QString::fromUtf16(ending));
        return endings;
    }();

    const QString spelling = words::gridSpelling(form);
    if (signs.unwanted.contains(spelling))
        return 0;
    if (signs.preferred.contains(spelling))
        return kPreferredScore;
    int best = entryScore(form, signs);
    for (const auto& [ending, replacement] : lightEndings) {
        if (form.size() <= ending.size() + 1 || !form.endsWith(ending))
            continue;
        const QString base = form.left(form.size() - ending.size()) + replacement;
        const QString baseSpelling = words::gridSpelling(base);
        // A form of a vulgar word is vulgar too (CHIEE), whatever else it might come from.
        if (signs.unwanted.contains(baseSpelling))
            return 0;
        if (signs.preferred.contains(baseSpelling))
            best = std::max(best, kPreferredScore - kInflectedLoss);
        else if (const int lemma = entryScore(base, signs); lemma > 0)
            best = std::max(best, std::min(lemma - kInflectedLoss, kInflectedBest));
    }
    const bool rare = !signs.headwords.contains(form) && std::any_of(rareEndings.begin(), rareEndings.end(),
                                                                      [&form](const QString& e) { return form.endsWith(e); });
    // The encyclopaedia tells its stories in the past historic (FINIRENT): only speech makes
    // a rare conjugation common.
    if (rare && best == signs.used.value(form, 0))
        return std::max(signs.spoken.value(form, 0), kRareScore);
    if (best > 0)
        return best;
    return rare ? kRareScore : kOtherScore;
}

// The entries of a dictd index (a headword, a tab, its place) or of a MyThes thesaurus
// ("entry|count" lines, then its meanings on lines starting with "("); nothing when missing.
void addEntries(const QString& path, QChar separator, QSet<QString>& into)
{
    if (path.isEmpty())
        return;
    bool ok = false;
    for (const QString& line : linesOf(path, &ok)) {
        if (line.startsWith(QLatin1Char('(')) || line.startsWith(QLatin1String("00database")))
            continue;
        const QString entry = line.section(separator, 0, 0).trimmed();
        if (!entry.isEmpty() && entry.at(0).isLower())
            into.insert(entry);
    }
}

}  // namespace

std::optional<QSet<QString>> readSpellings(const QString& path)
{
    bool ok = false;
    const QStringList lines = linesOf(path, &ok);
    if (!ok)
        return std::nullopt;
    QSet<QString> spellings;
    for (const QString& line : lines) {
        const QString word = line.section(QLatin1Char('#'), 0, 0).trimmed();
        const QString spelling = words::gridSpelling(word);
        if (!spelling.isEmpty())
            spellings.insert(spelling);
    }
    return spellings;
}

Vocabulary loadVocabulary(const VocabularySources& sources)
{
    Vocabulary vocabulary;
    bool ok = false;
    const QStringList forms = linesOf(sources.wordListPath, &ok);
    if (!ok) {
        vocabulary.error = QStringLiteral("Liste de mots illisible : %1").arg(sources.wordListPath);
        return vocabulary;
    }

    Signs signs;
    const QStringList entries = linesOf(sources.headwordsPath, &ok);
    if (!ok) {
        vocabulary.error = QStringLiteral("Dictionnaire illisible : %1").arg(sources.headwordsPath);
        return vocabulary;
    }
    for (const QString& entry : entries) {
        const QString headword = entry.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(' '), 0, 0)
                                     .section(QLatin1Char('\t'), 0, 0);
        // Proper names start with a capital: leave them to the full word list.
        if (!headword.isEmpty() && headword.at(0).isLower())
            signs.headwords.insert(headword);
    }
    addEntries(sources.dictionaryIndexPath, QLatin1Char('\t'), signs.known);
    addEntries(sources.thesaurusPath, QLatin1Char('|'), signs.thesaurus);

    const std::pair<const QString*, const char*> optionalLists[] = {
        {&sources.preferredPath, "Liste préférée illisible : %1"},
        {&sources.frequenciesPath, "Liste des fréquences illisible : %1"},
        {&sources.vulgarPath, "Liste des mots grossiers illisible : %1"},
        {&sources.englishPath, "Liste des mots anglais illisible : %1"},
    };
    for (const auto& [path, error] : optionalLists) {
        if (path->isEmpty())
            continue;
        const QStringList lines = linesOf(*path, &ok);
        if (!ok) {
            vocabulary.error = QString::fromUtf8(error).arg(*path);
            return vocabulary;
        }
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            if (path == &sources.frequenciesPath) {
                const QStringList fields = line.split(QLatin1Char(' '));
                if (fields.size() == 3) {
                    signs.used.insert(fields.at(0), frequencyScore(fields.at(1).toInt(), fields.at(2).toInt()));
                    signs.spoken.insert(fields.at(0), frequencyScore(fields.at(1).toInt(), 0));
                }
                continue;
            }
            const QString spelling = words::gridSpelling(line.section(QLatin1Char('#'), 0, 0).trimmed());
            if (spelling.isEmpty())
                continue;
            (path == &sources.preferredPath ? signs.preferred : signs.unwanted).insert(spelling);
        }
    }

    // Accented forms collapse onto one spelling (COTE is côte, coté and cote): keep the best score.
    QHash<QString, int> scoreOf;
    for (const QString& line : forms) {
        const QString form = line.trimmed();
        const QString spelling = words::gridSpelling(form);
        if (spelling.size() < 3 || spelling.size() > 14 || sources.rejected.contains(spelling))
            continue;
        const int score = scoreOfForm(form, signs);
        auto it = scoreOf.find(spelling);
        if (it == scoreOf.end())
            scoreOf.insert(spelling, score);
        else
            *it = std::max(*it, score);
    }
    for (const QString& two : words::twoLetterWords()) {
        if (!sources.rejected.contains(two))
            scoreOf.insert(two, std::max(kTwoLetterScore, signs.used.value(two.toLower(), 0)));
    }

    for (auto it = scoreOf.cbegin(); it != scoreOf.cend(); ++it) {
        const int score = std::min(it.value(), kBestScore);
        if (rankOfScore(score) <= sources.maxRank)
            vocabulary.words.push_back({it.key().toStdString(), rankOfScore(score), score});
    }
    // A fixed order, so that a seed gives the same grid on every run.
    std::sort(vocabulary.words.begin(), vocabulary.words.end(),
              [](const Word& a, const Word& b) { return a.letters < b.letters; });
    return vocabulary;
}

}  // namespace authoring
