// Qxw, the peer the word engine is measured against: its batch filler, run on the same words.
#pragma once

#include "authoring/slots.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

struct QxwRun
{
    double milliseconds = 0;  // spawn to exit
    bool filled = false;      // exit status 0 and a word for every light
    bool timedOut = false;
    QStringList words;        // the words it filled, one a light
};

class QxwPeer
{
public:
    // `program` is Qxw's executable (Debian's qxw: /usr/games/qxw); `workDirectory` receives
    // its decks and word lists.
    QxwPeer(QString program, QString workDirectory);

    bool available() const;

    // Writes `words` one a line, as Qxw reads a dictionary; the path, or empty on failure.
    QString writeWords(const QString& name, const QStringList& words) const;

    // A deck with one light per slot of `draft`: each line names the light's cells in order, a
    // cell shared by two lights under one name. Only black and open cells are expected.
    QString writeDeck(const QString& name, const authoring::Draft& draft) const;
    // A deck with no light: Qxw loads its dictionaries and stops, which is its loading time.
    QString writeEmptyDeck(const QString& name) const;

    // `qxw -b -d WORDS DECK`, killed after `timeoutSeconds`.
    QxwRun run(const QString& wordsPath, const QString& deckPath, double timeoutSeconds) const;

private:
    QString m_program;
    QString m_directory;
};

}  // namespace bench
