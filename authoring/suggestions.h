// The words that fit a slot's pattern, the most common first.
#pragma once

#include "authoring/word_list.h"

#include <QStringList>

#include <string_view>

namespace authoring {

struct Suggestions
{
    QStringList words;  // at most the limit asked for, by rank, then spelling
    int count = 0;      // every word that fits, however many were listed
};

// `pattern` as patternOf() gives it: A to Z, kOpenCell for an open cell; 2 to 14 characters.
// Rare forms only when the list allows them.
Suggestions suggestionsFor(const WordList& list, std::string_view pattern, int limit = 100);

}  // namespace authoring
