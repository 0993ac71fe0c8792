// The French words an author fills a grid with: loaded once, indexed by length and letter.
#pragma once

#include "authoring/lexicon.h"
#include "authoring/vocabulary.h"
#include "authoring/word_list_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace authoring {

struct WordListLoad;

// A value, cheap to copy: copies share the letters and the index, which nobody changes once
// built, so a worker may fill from the window's list while the window reads it.
class WordList
{
public:
    WordList();  // empty

    // The file written at build time (see word_list_file.h); an error text in French when
    // it is missing or damaged.
    static WordListLoad load(const QString& path);
    // Any words; those outside 2 to 14 letters of A to Z are left out, a repeated one keeps
    // its best score (a word given only a rank scores scoreOfRank()).
    static WordList fromWords(const std::vector<Word>& words);

    // How many grid words an extra list gave, and how many of them the list lacked.
    struct ExtraWords
    {
        int read = 0;
        int fresh = 0;
    };
    // Adds the author's own words (a plain text file, one a line, any case or accents), or
    // brings them first if the list has them already: they score kBestScore. Lines that spell
    // no grid word are skipped. An error text in French, naming the file, when it cannot be
    // read, is empty, is no text or gives no grid word; the list is then unchanged.
    QString mergeExtraList(const QString& path, ExtraWords* counted = nullptr);
    ExtraWords mergeExtraWords(const QStringList& words);
    // Leaves out the words an author never wants (any case or accents); the others keep their
    // ranks.
    void removeWords(const QStringList& banned);

    // Whether suggestions and feasible letters offer the rare forms (off at first).
    void setAllowRareForms(bool allow) { m_allowRare = allow; }
    bool allowsRareForms() const { return m_allowRare; }
    // The highest rank offered: kOtherForm, or kRareConjugation with the rare forms allowed.
    int maxRank() const { return m_allowRare ? kRareConjugation : kOtherForm; }

    // Every word, rare ones included.
    int size() const;
    bool isEmpty() const { return size() == 0; }
    // The words of `length` letters; an empty lexicon outside 2 to 14.
    const Lexicon& lexicon(int length) const;
    const Lexicons& lexicons() const { return m_lexicons; }

    // The rank of `spelling` (grid spelling), or nothing when the list lacks it.
    std::optional<int> rankOf(const QString& spelling) const;
    bool contains(const QString& spelling) const { return rankOf(spelling).has_value(); }
    // How well a French solver knows `spelling` (grid spelling), 0 to kBestScore: 50 and more
    // for the common words; 0 too when the list lacks it.
    int score(const QString& spelling) const;

    std::vector<Word> words() const;

private:
    explicit WordList(Lexicons lexicons) : m_lexicons(std::move(lexicons)) {}

    Lexicons m_lexicons;
    bool m_allowRare = false;
};

struct WordListLoad
{
    WordList list;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

}  // namespace authoring
