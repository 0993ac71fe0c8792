// The words that fit a slot's pattern, the best known first.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct Suggestions
{
    QStringList words;  // at most the limit asked for, by score, best first, then spelling
    int count = 0;      // every word listed, however many `words` holds
    // Every word listed, in the same order: end to end, `length` letters each, and their scores.
    int length = 0;
    std::string letters;
    std::vector<std::uint8_t> scores;

    QString word(int i) const
    {
        return QString::fromLatin1(letters.data() + std::size_t(i) * length, qsizetype(length));
    }
};

// `pattern` as patternOf() gives it: A to Z, kOpenCell for an open cell; 2 to 14 characters.
// Rare forms only when the list allows them.
Suggestions suggestionsFor(const WordList& list, std::string_view pattern, int limit = 100);

// The words that fit `slot` of `draft` and leave each crossing slot through one of its open
// cells at least one word with their letter there.
Suggestions suggestionsFor(const WordList& list, const Draft& draft, const Slot& slot, int limit = 100);

}  // namespace authoring
