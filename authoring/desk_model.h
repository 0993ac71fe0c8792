// What the author's desk shows and runs, without its widgets: the word lists, the options of
// the next fill, and which cells a finished fill writes into the draft.
#pragma once

#include "authoring/filler.h"
#include "authoring/slots.h"
#include "authoring/word_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace authoring {

// The letters a finished fill puts into the draft: cells.at(k) gets letters.at(k).
struct FillWrite
{
    bool dropped = false;  // the draft changed while the fill ran: nothing is written
    QList<grid::CellIndex> cells;
    QStringList letters;
};

// A fill about to run: the draft the filler fills and its options.
struct FillStart
{
    Draft draft;
    FillOptions options;
};

class DeskModel
{
public:
    DeskModel() = default;
    // Views keep a reference to words(): the model stays where it was made.
    DeskModel(const DeskModel&) = delete;
    DeskModel& operator=(const DeskModel&) = delete;

    // The list "mots-francais.dat" has been read, or failed to be (`load.error`).
    void listRead(WordListLoad load);
    // Until listRead: the aids wait for the list.
    bool isLoading() const { return m_loading; }
    bool hasWordList() const { return !m_loading && m_listError.isEmpty(); }
    QString listError() const { return m_listError; }

    // The list as read; an extra list is merged into a copy of it, which shares its index.
    const WordList& readList() const { return m_read; }
    // The list the aids and the fills use: the extra words merged, the banned ones left out,
    // the rare forms as chosen. The same object for the model's life.
    const WordList& words() const { return m_words; }

    // The author's extra list, empty for none.
    QString extraListPath() const { return m_extraListPath; }
    // `merged` is readList() with the list at `path` merged in (made in the background).
    void useExtraList(const QString& path, WordList merged);
    void removeExtraList();
    // The words never to offer (any case or accents).
    void setBanned(const QStringList& banned);

    // Whether the aids and the next fills offer the rare forms; off at first.
    bool allowsRareForms() const { return m_allowRare; }
    void setAllowRareForms(bool allowed);
    // The demand of the next fills: an index into kDemandScores, the most demanding (0) at first.
    int demand() const { return m_demand; }
    void setDemand(int index) { m_demand = index; }

    // A fill of `current`: a non-empty `selection` is filled afresh, its letters given up;
    // the letters outside it stay. Nothing without a word list.
    std::optional<FillStart> startFill(const Draft& current, const QList<grid::CellIndex>& selection);
    // The cells that still hold the last fill's letters open again, what the author typed since
    // staying, and at most half of its words come back.
    std::optional<FillStart> startRefill(const Draft& current, const QList<grid::CellIndex>& selection);
    bool hasLastFill() const { return !m_lastFillCells.isEmpty(); }
    // A cell of the draft changed while the fill runs (another "Créer", a grid opened): true
    // when the fill's result no longer fits, and it should stop.
    bool draftChanged(grid::CellIndex index, const QString& text);
    // The fill that startFill began ended with `result`, the draft now being `current`: the
    // cells it writes are those that were open, that it filled, and that the selection holds.
    // A fill written becomes the last fill.
    FillWrite finishFill(const Draft& current, const FillResult& result);

private:
    std::optional<FillStart> start(const Draft& current, Draft opened, const QList<grid::CellIndex>& selection,
                                   std::vector<std::string> differentFrom);
    void rebuildWords();

    WordList m_read;
    WordList m_words;
    QString m_listError;
    bool m_loading = true;
    QString m_extraListPath;
    QStringList m_banned;
    bool m_allowRare = false;
    int m_demand = 0;

    bool m_filling = false;
    bool m_draftChangedDuringFill = false;
    Draft m_fillStart;                   // the grid as the running fill found it
    Draft m_fillDraft;                   // what the filler fills
    QList<grid::CellIndex> m_fillLimit;  // the selection it fills; empty for every open cell
    unsigned m_fills = 0;                // each fill of the run starts from another seed
    // The last fill: the cells it wrote, the grid it found, and its words.
    QList<grid::CellIndex> m_lastFillCells;
    Draft m_lastFill;
    std::vector<std::string> m_lastFillWords;
};

}  // namespace authoring
