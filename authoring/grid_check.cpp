/*
 * Checks a draft grid and its definitions text, and returns findings with a French message and,
 * except for the level, a cell to show. The draft is cut into slots by slotsOf(); checkWords()
 * walks them once, comparing each filled one with the word list and with the words already met.
 * checkDefinitions() goes row by row, then column by column, pairing slots and definitions by
 * position, and looks for the level last. checkGrid() joins both results. The draft is only read,
 * and the slot pointers used on the way point into a local list that outlives them.
 */
#include "authoring/grid_check.h"

#include "authoring/french_words.h"
#include "authoring/lexicon.h"
#include "grid/definition_lines.h"
#include "grid/puzzle.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace authoring {

namespace {

// Unlike patternOf(), this keeps what was typed where the code is '?', so that a message can quote
// it: cells M, A and 7 give "MA7", not "MA?". Such a text may have several characters, so the
// result can be longer than the slot.
QString textOf(const Draft& draft, const Slot& slot)
{
    QString text;
    for (const grid::CellIndex cell : slot.cells) {
        const char code = cellCode(draft, cell);
        text += code == '?' ? draft.cell(cell).letter.trimmed() : QString(QLatin1Char(code));
    }
    return text;
}

// A '?' counts as filled: a slot holding a 7 goes on to the list lookup and is not reported as
// incomplete.
bool isComplete(const std::string& pattern)
{
    return pattern.find(kOpenCell) == std::string::npos;
}

// The answer itself, or the start of a longer word (ART in « artiste », ROI in « rois »).
bool givesAway(const QString& definition, const QString& answer)
{
    for (const QString& word : words::spelledWords(definition)) {
        // Only beginnings count, so RAT is not found in GRATTE. A two-letter answer must equal the
        // whole word, or DE would be found in DEMAIN.
        if (word == answer || (answer.size() >= 3 && word.startsWith(answer)))
            return true;
    }
    return false;
}

// "2 définitions", "1 mot", "aucun mot".
QString amount(int count, const QString& one, const QString& many, const QString& none)
{
    if (count == 0)
        return none;
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

}  // namespace

std::vector<Finding> checkWords(const WordList& list, const Draft& draft)
{
    const grid::Shape& shape = draft.shape();
    std::vector<Finding> findings;
    // Finds an exact repeat by lookup, while `kept` is scanned in order for relatives. Both point
    // into slotList, which must not change while they are in use.
    QHash<QString, const Slot*> seen;
    std::vector<std::pair<QString, const Slot*>> kept;  // the words met so far, in slot order
    const std::vector<Slot> slotList = slotsOf(draft);
    for (const Slot& slot : slotList) {
        const std::string pattern = patternOf(draft, slot);
        if (!isComplete(pattern)) {
            // The pattern has one character per cell, so the position of the first open one is
            // also its index in the slot: "MA.S." shows cells[2].
            const std::size_t open = pattern.find(kOpenCell);
            findings.push_back({Finding::Kind::Incomplete,
                                QStringLiteral("Le mot en %1 est incomplet.").arg(slotName(slot, shape)),
                                slot.cells[open]});
            continue;
        }
        const QString word = textOf(draft, slot);
        // The loop goes on after this finding: a word the list lacks can still be reported as a
        // repeat or a relative.
        if (!list.contains(word)) {
            findings.push_back({Finding::Kind::NotAWord,
                                QStringLiteral("« %1 » (%2) n'est pas un mot de la liste.").arg(word, slotName(slot, shape)),
                                slot.first()});
        }
        // A repeat is not stored again, so a third use is also reported against the first. It
        // skips the family search, which its first use has already been through.
        if (const auto first = seen.constFind(word); first != seen.constEnd()) {
            findings.push_back({Finding::Kind::Repeated,
                                QStringLiteral("« %1 » figure deux fois : en %2 et en %3.")
                                    .arg(word, slotName(**first, shape), slotName(slot, shape)),
                                slot.first()});
        } else {
            for (const auto& [other, otherSlot] : kept) {
                if (words::sameFamily(other, word)) {
                    findings.push_back({Finding::Kind::SameFamily,
                                        QStringLiteral("« %1 » et « %2 » sont de la même famille : en %3 et en %4.")
                                            .arg(other, word, slotName(*otherSlot, shape), slotName(slot, shape)),
                                        slot.first()});
                    // At most one family finding per word, against its earliest relative.
                    break;
                }
            }
            seen.insert(word, &slot);
            kept.emplace_back(word, &slot);
        }
    }
    return findings;
}

std::vector<Finding> checkDefinitions(const Draft& draft, const QString& definitions)
{
    const grid::Shape& shape = draft.shape();
    std::vector<Finding> findings;
    QString text = definitions;
    // The pair goes first; replacing lone '\r' before it would turn each "\r\n" into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const std::vector<Slot> slotList = slotsOf(draft);

    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        const bool across = direction == Direction::Horizontal;
        for (int line = 0; line < (across ? shape.rows : shape.columns); ++line) {
            const QString tag = across ? grid::rowTag(line) : grid::columnTag(line);
            QStringList given;
            for (const QString& candidate : lines) {
                // The dots belong to the test, otherwise the tag "H1" would also accept the line
                // "H10...". The first line with the tag wins, and without one `given` stays empty,
                // which is right for a row or column that has no word.
                if (candidate.startsWith(tag + QStringLiteral("..."))) {
                    given = grid::definitionsOf(candidate, tag);
                    break;
                }
            }
            std::vector<const Slot*> answers;
            // slotsOf() lists the slots of a line from its start, so answers[i] is the word that
            // the i-th definition describes.
            for (const Slot& slot : slotList) {
                const grid::CellIndex first = slot.first();
                if (slot.direction == direction && (across ? shape.rowOf(first) : shape.columnOf(first)) == line)
                    answers.push_back(&slot);
            }
            const QString name = across ? QStringLiteral("Ligne %1").arg(line + 1)
                                        : QStringLiteral("Colonne %1").arg(grid::columnTag(line));
            const grid::CellIndex lineStart = across ? shape.indexAt(line, 0) : shape.indexAt(0, line);
            // Pairing by position needs equal counts: with 3 words and 2 definitions, given.at(2)
            // would be out of range and the others might be shifted. Such a line gets this one
            // finding, at its first word or, if it has none, at its first cell.
            if (int(answers.size()) != given.size()) {
                findings.push_back({Finding::Kind::DefinitionCount,
                                    QStringLiteral("%1 : %2 pour %3.")
                                        .arg(name,
                                             amount(int(given.size()), QStringLiteral("définition"),
                                                    QStringLiteral("définitions"), QStringLiteral("aucune définition")),
                                             amount(int(answers.size()), QStringLiteral("mot"), QStringLiteral("mots"),
                                                    QStringLiteral("aucun mot"))),
                                    answers.empty() ? lineStart : answers.front()->first()});
                continue;
            }
            for (std::size_t i = 0; i < answers.size(); ++i) {
                const std::string pattern = patternOf(draft, *answers[i]);
                // Only an answer made entirely of letters can be looked for in its definition.
                if (!isComplete(pattern) || pattern.find('?') != std::string::npos)
                    continue;
                const QString answer = QString::fromStdString(pattern);
                if (givesAway(given.at(qsizetype(i)), answer)) {
                    // One arg() call with three values fills the places in a single pass, so a
                    // "%3" typed in a definition is left as it is.
                    findings.push_back({Finding::Kind::AnswerInDefinition,
                                        QStringLiteral("%1 : la définition « %2 » contient sa réponse « %3 ».")
                                            .arg(name, given.at(qsizetype(i)), answer),
                                        answers[i]->first()});
                }
            }
        }
    }

    // At least one digit is required, so the untouched "Niveau :    / 10" does not match. The end
    // is left open for the author's name.
    static const QRegularExpression level(QStringLiteral("^\\s*Niveau\\s*:\\s*(\\d+)\\s*/\\s*10"));
    bool leveled = false;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = level.match(line);
        if (match.hasMatch()) {
            const int value = match.captured(1).toInt();
            // The first line that matches decides: "Niveau : 12 / 10" matches, but 12 is out of
            // range and the level is still reported as missing.
            leveled = value >= 1 && value <= 10;
            break;
        }
    }
    if (!leveled) {
        findings.push_back({Finding::Kind::MissingLevel,
                            QStringLiteral("Le niveau manque : indiquez-le de 1 à 10 sur la ligne « Niveau :    / 10 »."),
                            std::nullopt});
    }
    return findings;
}

std::vector<Finding> checkGrid(const WordList& list, const Draft& draft, const QString& definitions)
{
    std::vector<Finding> findings = checkWords(list, draft);
    std::vector<Finding> more = checkDefinitions(draft, definitions);
    findings.insert(findings.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return findings;
}

}  // namespace authoring
