/*
 * Keeps the list as read apart from the working list, and follows one fill from start to finish.
 * Starting a fill records the draft as it was, the draft handed to the filler and the selection;
 * finishing compares the current draft with that record, then picks the cells to write. A fill
 * that gets written leaves its cells, grid and words behind, which a refill uses to open cells
 * again and to ask for other words.
 */
#include "authoring/desk_model.h"

#include <algorithm>

namespace authoring {

void DeskModel::listRead(WordListLoad load)
{
    m_loading = false;
    m_listError = load.error;
    m_read = std::move(load.list);
    rebuildWords();
}

void DeskModel::useExtraList(const QString& path, WordList merged)
{
    m_extraListPath = path;
    // merged already holds the extra words, so only the bans and the rare-form choice are applied
    // again here.
    m_words = std::move(merged);
    m_words.removeWords(m_banned);
    m_words.setAllowRareForms(m_allowRare);
}

void DeskModel::removeExtraList()
{
    m_extraListPath.clear();
    rebuildWords();
}

void DeskModel::setBanned(const QStringList& banned)
{
    m_banned = banned;
    rebuildWords();
}

void DeskModel::setAllowRareForms(bool allowed)
{
    m_allowRare = allowed;
    m_words.setAllowRareForms(allowed);
}

void DeskModel::rebuildWords()
{
    // Starting again from the untouched list brings back words no longer banned. Bans come after
    // the merge so that they also reach words from the extra file.
    m_words = m_read;
    if (!m_extraListPath.isEmpty())
        m_words.mergeExtraList(m_extraListPath);
    m_words.removeWords(m_banned);
    m_words.setAllowRareForms(m_allowRare);
}

std::optional<FillStart> DeskModel::startFill(const Draft& current, const QList<grid::CellIndex>& selection)
{
    return start(current, current, selection, {});
}

std::optional<FillStart> DeskModel::startRefill(const Draft& current, const QList<grid::CellIndex>& selection)
{
    Draft opened = current;
    for (const grid::CellIndex cell : std::as_const(m_lastFillCells)) {
        if (m_lastFill.shape() == opened.shape() && opened.cell(cell) == m_lastFill.cell(cell))
            opened.cell(cell) = grid::Cell();
    }
    // current, not opened, is what finishFill compares with: the reopened cells still show their
    // letters in the author's draft.
    return start(current, std::move(opened), selection, m_lastFillWords);
}

std::optional<FillStart> DeskModel::start(const Draft& current, Draft opened, const QList<grid::CellIndex>& selection,
                                          std::vector<std::string> differentFrom)
{
    if (!hasWordList())
        return std::nullopt;
    FillStart fill;
    fill.options.seed = ++m_fills;
    fill.options.allowRareForms = m_allowRare;
    fill.options.maxRank = kOtherForm;
    // setDemand checks nothing, so the index is clamped here: 5 counts as 2.
    fill.options.minScore = kDemandScores[std::clamp(m_demand, 0, 2)];
    fill.options.differentFrom = std::move(differentFrom);
    for (const grid::CellIndex cell : selection) {
        if (cellCode(opened, cell) != '#')
            opened.cell(cell).letter.clear();
    }
    fill.draft = std::move(opened);
    m_filling = true;
    m_draftChangedDuringFill = false;
    m_fillStart = current;
    m_fillDraft = fill.draft;
    m_fillLimit = selection;
    return fill;
}

bool DeskModel::draftChanged(grid::CellIndex index, const QString& text)
{
    if (!m_filling || text == cellText(m_fillStart, index))
        return false;
    m_draftChangedDuringFill = true;
    return true;
}

FillWrite DeskModel::finishFill(const Draft& current, const FillResult& result)
{
    m_filling = false;
    FillWrite write;
    if (m_draftChangedDuringFill || current != m_fillStart) {
        write.dropped = true;
        return write;
    }
    if (result.outcome != FillOutcome::Filled)
        return write;
    for (grid::CellIndex i = 0; i < result.cells.shape().cellCount(); ++i) {
        // Openness is judged on the draft given to the filler, as cells reopened for a refill or a
        // selection still hold letters in current.
        if (cellCode(m_fillDraft, i) == kOpenCell && cellCode(result.cells, i) != kOpenCell
            && (m_fillLimit.isEmpty() || m_fillLimit.contains(i))) {
            write.cells.append(i);
            write.letters.append(result.cells.cell(i).letter);
        }
    }
    m_lastFillCells = write.cells;
    m_lastFill = result.cells;
    m_lastFillWords.clear();
    for (const Slot& slot : slotsOf(result.cells)) {
        const bool wrote = std::any_of(slot.cells.begin(), slot.cells.end(),
                                       [&](grid::CellIndex cell) { return m_lastFillCells.contains(cell); });
        if (wrote)
            m_lastFillWords.push_back(patternOf(result.cells, slot));
    }
    return write;
}

}  // namespace authoring
