#include "session/authoring_session.h"

#include "grid/puzzle.h"
#include "grid/letters.h"

using grid::Background;
using grid::CellIndex;

namespace session {

AuthoringSession::AuthoringSession(std::function<grid::Direction()> direction, QObject* parent)
    : CellBoard(parent), m_direction(std::move(direction)),
      m_definitions(QString(grid::definitionsTemplate()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))),
      m_targetPath(noTargetYet())
{
}

QString AuthoringSession::noTargetYet()
{
    return QStringLiteral("Label11");
}

void AuthoringSession::setDefinitions(const QString& text)
{
    if (m_definitions == text)
        return;
    m_definitions = text;
    emit definitionsChanged();
}

void AuthoringSession::setTargetPath(const QString& path)
{
    if (m_targetPath == path)
        return;
    m_targetPath = path;
    emit targetPathChanged();
}

void AuthoringSession::textEdited(CellIndex index, const QString& text)
{
    setCellText(index, text);
}

void AuthoringSession::setCellText(CellIndex index, const QString& text)
{
    setTextMarkingBlack(index, text);
}

void AuthoringSession::typed(CellIndex index, const QString& characters, bool canInsert)
{
    keyRule(index);
    const QString cellText = grid::cellTextForKey(characters, grid::CellEntry::LettersAndBlackMarker);
    if (canInsert && !cellText.isEmpty())
        setCellText(index, cellText);
}

void AuthoringSession::editingKeyPressed(CellIndex index)
{
    keyRule(index);
}

void AuthoringSession::keyRule(CellIndex index)
{
    clearGreen();
    const std::optional<CellIndex> next = grid::nextCellAfterKey(index, m_direction());
    if (!next)
        return;
    // No focus rule here: black cells take the focus like any other.
    giveFocus(*next);
    if (isWhite(*next))
        setBackground(*next, Background::Green);
}

void AuthoringSession::focusGained(CellIndex index)
{
    CellBoard::focusGained(index);
    if (background(index) != Background::Green)
        clearGreen();
}

void AuthoringSession::clicked(CellIndex index)
{
    if (isBlack(index)) {
        setBackground(index, Background::White);
        setText(index, QString());
    }
}

void AuthoringSession::writeWord(const QList<CellIndex>& cells, const QString& letters)
{
    for (int k = 0; k < cells.size() && k < letters.size(); ++k) {
        const CellIndex index = cells.at(k);
        if (isBlack(index))
            continue;
        setCellText(index, letters.mid(k, 1));
    }
}

}  // namespace session
