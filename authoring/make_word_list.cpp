// cruciverbe_word_list: writes the word-list file from Debian's wfrench and hunspell-fr, at build time.
//   cruciverbe_word_list WORDS DICTIONARY OUTPUT
#include "authoring/vocabulary.h"
#include "authoring/word_list.h"
#include "authoring/word_list_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

// Loads the vocabulary, builds the list in memory, then writes its lexicons. Returns 2 for a wrong
// number of arguments and 1 when loading or writing fails, so that a build can stop on it.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    // Three arguments after the program's own name, which comes first in the list.
    if (arguments.size() != 4) {
        err << "usage : cruciverbe_word_list MOTS DICTIONNAIRE SORTIE" << Qt::endl;
        return 2;
    }
    authoring::VocabularySources sources;
    sources.wordListPath = arguments.at(1);
    sources.headwordsPath = arguments.at(2);
    const authoring::Vocabulary vocabulary = authoring::loadVocabulary(sources);
    // An empty text means success; otherwise nothing is built or written.
    if (!vocabulary.error.isEmpty()) {
        err << vocabulary.error << Qt::endl;
        return 1;
    }
    const authoring::WordList list = authoring::WordList::fromWords(vocabulary.words);
    const QString error = authoring::writeWordListFile(arguments.at(3), list.lexicons());
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    return 0;
}
