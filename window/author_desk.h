// The author's desk beside the creation grid: the words that fit the current slot, the letters
// the current cell can take, "Remplir" and "Vérifier la grille". Shown while a grid is created.
#pragma once

#include "authoring/slots.h"
#include "authoring/word_list.h"
#include "window/background_work.h"

#include <QFrame>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

class FillJob;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class SuggestionModel;
class QProgressBar;
class QPushButton;
class WorkbenchPanel;
class QScrollArea;
namespace authoring { struct FillProgress; struct FillResult; }
namespace session { class Game; }

class AuthorDesk : public QFrame
{
    Q_OBJECT
public:
    // Reads the word list "mots-francais.dat" of `programDirectory` once, from here on in the
    // background: make the desk when a grid is first created, not at start-up. `grid` is the
    // creation grid's view.
    AuthorDesk(session::Game& game, GridView& grid, const QString& programDirectory, QWidget* parent);
    ~AuthorDesk() override;

    bool hasWordList() const { return !m_loading && m_listError.isEmpty(); }
    // The word list, or an extra one, is being read: the aids wait for it.
    bool isReadingList() const { return m_loading || m_reader.isBusy(); }
    bool isFilling() const { return m_job != nullptr; }

    // The roles of a finding's item in `Constats`: its cell (-1 for none) and its kind.
    static constexpr int kCellRole = Qt::UserRole;
    static constexpr int kKindRole = Qt::UserRole + 1;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadWordList(const QString& programDirectory);
    void followFont();

    // Shows the desk with the creation grid; a fill stops when the creation ends.
    void showDesk();
    // The suggestions and the letters follow the draft at the next turn of the event loop:
    // a fill or a cleared grid changes many cells at once.
    void refreshSoon();
    void refresh();
    void showSuggestions(const authoring::Draft& draft);
    void showFeasibleLetters(const authoring::Draft& draft);
    void showEnabled();

    void writeSuggestion(const QModelIndex& index);
    void setRareForms(bool allowed);
    void chooseExtraList();
    void useExtraList(const QString& path);
    void removeExtraList();
    void rebuildWords();
    // The word "Refuser ce mot" refuses: the suggestion chosen, or the current slot's word.
    QString chosenWord() const;

    void startFill();
    // Fills the cells of the last fill again, with at most half of its words.
    void startOtherFill();
    void runFill(const authoring::Draft& draft, std::vector<std::string> differentFrom);
    void cancelFill();
    void showFillProgress(const authoring::FillProgress& progress);
    void fillFinished(const authoring::FillResult& result);
    void showMessage(const QString& text);
    void watchDraftDuringFill(int index);

    void checkGrid();
    void selectCell(int index);
    // Puts the keyboard back on the current creation cell, so that the author types on.
    void refocusGrid();

    session::Game& m_game;
    GridView& m_grid;
    QWidget* m_gridPanel;

    // The list as read, and the one the aids use: the author's extra words merged, the rare
    // forms as the check box says. They share their index.
    authoring::WordList m_read;
    authoring::WordList m_words;
    QString m_listError;
    bool m_loading = true;  // until the list is read
    BackgroundWork m_reader;
    QString m_extraListPath;
    // The slot the suggestions were listed for.
    std::optional<authoring::Slot> m_slot;

    bool m_creating = false;  // the creation grid was shown at the last change of the desk
    FillJob* m_job = nullptr;
    bool m_draftChangedDuringFill = false;
    authoring::Draft m_fillStart;        // the grid as the running fill found it
    QList<grid::CellIndex> m_fillCells;  // the selection it fills; empty for every open cell
    unsigned m_fills = 0;  // each fill of the run starts from another seed
    // The last fill: the cells it wrote and their letters, and its words.
    QList<grid::CellIndex> m_lastFillCells;
    authoring::Draft m_lastFill;
    std::vector<std::string> m_lastFillWords;
    QTimer m_refresh;

    QLabel* m_listState = nullptr;
    QLabel* m_suggestionsTitle = nullptr;
    QLabel* m_wordCount = nullptr;
    QListView* m_suggestions = nullptr;
    SuggestionModel* m_suggestionModel = nullptr;
    QLabel* m_feasible = nullptr;
    QPushButton* m_fill = nullptr;
    QPushButton* m_cancel = nullptr;
    QComboBox* m_demand = nullptr;
    QPushButton* m_otherFill = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_message = nullptr;
    QScrollArea* m_messageArea = nullptr;
    QCheckBox* m_rareForms = nullptr;
    QPushButton* m_extraList = nullptr;
    QPushButton* m_removeExtra = nullptr;
    QLabel* m_extraName = nullptr;
    QPushButton* m_check = nullptr;
    QListWidget* m_findings = nullptr;
    WorkbenchPanel* m_workbench = nullptr;
};
