// The test word list of tests/data/authoring/mots.txt, the real list when it was built, and drafts
// written as 14 short strings.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace fixtures {

inline QString dataPath(const QString& name)
{
    return QStringLiteral(CRUCIVERBE_TEST_DATA "/authoring/") + name;
}

// "WORD RANK" lines, '#' comments.
inline std::vector<authoring::Word> fixtureWords()
{
    std::vector<authoring::Word> words;
    QFile file(dataPath(QStringLiteral("mots.txt")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no test word list");
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && !line.startsWith('#'))
            words.push_back({fields.at(0).toStdString(), fields.at(1).toInt()});
    }
    return words;
}

inline authoring::WordList fixtureList()
{
    return authoring::WordList::fromWords(fixtureWords());
}

// The list made at build time, or an empty path when it was not.
inline QString realListPath()
{
    const QString path = QStringLiteral(CRUCIVERBE_WORD_LIST_FILE);
    return QFileInfo::exists(path) ? path : QString();
}

// A 14 × 14 draft of its texts, one a cell: "$" black, else what is typed.
inline authoring::Draft standardDraft(const QStringList& texts)
{
    return grid::Grid::fromTexts(grid::kStandardShape, texts);
}

// Puts `text` in `cell` as the board would hold it: "$" makes it black, anything else a letter cell.
inline void setCellText(authoring::Draft& draft, grid::CellIndex cell, const QString& text)
{
    grid::Cell& at = draft.cell(cell);
    at.black = text == grid::blackMarker();
    at.letter = at.black ? QString() : text;
}

// Rows from the top: '#' black, '.' open, a letter; rows left out and short rows are black.
inline authoring::Draft draftOf(const QStringList& rows)
{
    QStringList texts;
    for (int row = 0; row < grid::kRows; ++row) {
        for (int column = 0; column < grid::kColumns; ++column) {
            const QString line = rows.value(row);
            const QChar c = column < line.size() ? line.at(column) : QLatin1Char('#');
            texts.append(c == QLatin1Char('#') ? grid::blackMarker()
                         : c == QLatin1Char('.') ? QString()
                                                 : QString(c));
        }
    }
    return standardDraft(texts);
}

// "H@0" or "V@5": a slot's direction and first cell, as the tests compare them.
inline QString slotKey(const authoring::Slot& slot)
{
    return QStringLiteral("%1@%2")
        .arg(slot.direction == authoring::Direction::Horizontal ? QLatin1Char('H') : QLatin1Char('V'))
        .arg(slot.first());
}

}  // namespace fixtures
