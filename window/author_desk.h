// The author's desk beside the creation grid: the words that fit the current slot, the letters
// the current cell can take, "Remplir" and "Vérifier la grille". Shown while a grid is created.
#pragma once

#include "authoring/desk_model.h"
#include "authoring/slots.h"
#include "window/background_work.h"

#include <QFrame>
#include <QTimer>

#include <optional>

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

    bool hasWordList() const { return m_model.hasWordList(); }
    // The word list, or an extra one, is being read: the aids wait for it.
    bool isReadingList() const { return m_model.isLoading() || m_reader.isBusy(); }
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
    // The word "Refuser ce mot" refuses: the suggestion chosen, or the current slot's word.
    QString chosenWord() const;

    void startFill();
    // Fills the cells of the last fill again, with at most half of its words.
    void startOtherFill();
    void runFill(const std::optional<authoring::FillStart>& fill);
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

    // The word lists, the options and the fill's merge: the desk shows them and forwards.
    authoring::DeskModel m_model;
    BackgroundWork m_reader;
    // The slot the suggestions were listed for.
    std::optional<authoring::Slot> m_slot;

    bool m_creating = false;  // the creation grid was shown at the last change of the desk
    FillJob* m_job = nullptr;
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
