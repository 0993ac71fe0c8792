#include "authoring/vocabulary.h"

#include "authoring/french_words.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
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

// The rank of one form of the word list, given the dictionary entries (lower case, accented)
// and the preferred grid spellings.
int rankOfForm(const QString& form, const QSet<QString>& headwords, const QSet<QString>& preferred)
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

    if (preferred.contains(words::gridSpelling(form)))
        return kPreferred;
    int best = headwords.contains(form) ? kHeadword : kOtherForm;
    for (const auto& [ending, replacement] : lightEndings) {
        if (form.size() <= ending.size() + 1 || !form.endsWith(ending))
            continue;
        const QString base = form.left(form.size() - ending.size()) + replacement;
        if (preferred.contains(words::gridSpelling(base)))
            return kPreferredInflected;
        if (headwords.contains(base))
            best = std::min<int>(best, kHeadwordInflected);
    }
    if (best == kOtherForm) {
        for (const QString& ending : rareEndings) {
            if (form.endsWith(ending))
                return kRareConjugation;
        }
    }
    return best;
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

    QSet<QString> headwords;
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
            headwords.insert(headword);
    }

    QSet<QString> preferred;
    if (!sources.preferredPath.isEmpty()) {
        const std::optional<QSet<QString>> list = readSpellings(sources.preferredPath);
        if (!list) {
            vocabulary.error = QStringLiteral("Liste préférée illisible : %1").arg(sources.preferredPath);
            return vocabulary;
        }
        preferred = *list;
    }

    // Accented forms collapse onto one spelling (COTE is côte, coté and cote): keep the best rank.
    QHash<QString, int> rankOf;
    for (const QString& line : forms) {
        const QString form = line.trimmed();
        const QString spelling = words::gridSpelling(form);
        if (spelling.size() < 3 || spelling.size() > 14 || sources.rejected.contains(spelling))
            continue;
        const int rank = rankOfForm(form, headwords, preferred);
        auto it = rankOf.find(spelling);
        if (it == rankOf.end())
            rankOf.insert(spelling, rank);
        else
            *it = std::min(*it, rank);
    }
    for (const QString& two : words::twoLetterWords()) {
        if (!sources.rejected.contains(two))
            rankOf.insert(two, kPreferred);
    }

    for (auto it = rankOf.cbegin(); it != rankOf.cend(); ++it) {
        if (it.value() <= sources.maxRank)
            vocabulary.words.push_back({it.key().toStdString(), it.value()});
    }
    // A fixed order, so that a seed gives the same grid on every run.
    std::sort(vocabulary.words.begin(), vocabulary.words.end(),
              [](const Word& a, const Word& b) { return a.letters < b.letters; });
    return vocabulary;
}

}  // namespace authoring
