// The menus and their entries, under the names tests and tools find them by. F1 on a
// highlighted entry of « ? » asks for that entry's help topic.
#pragma once

#include "session/game.h"

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

class WindowActions : public QObject
{
    Q_OBJECT
public:
    struct Entries
    {
        QMenu* file = nullptr;            // MnuFichier
        QMenu* edit = nullptr;            // MnuEdit
        QMenu* view = nullptr;            // MnuAffichage
        QMenu* help = nullptr;            // MnuHelp
        QAction* print = nullptr;         // MnuImprimer
        QAction* exportPdf = nullptr;     // MnuExportPdf
        QAction* exportIpuz = nullptr;    // MnuExportIpuz
        QAction* quit = nullptr;          // MnuQuitter
        QAction* check = nullptr;         // MnuControl
        QAction* save = nullptr;          // MnuEnregistre
        QAction* create = nullptr;        // MnuCréer
        QAction* resume = nullptr;        // MnuGrille
        QAction* helpContents = nullptr;  // MnuSommaire
        QAction* about = nullptr;         // A_Propos
        QAction* undo = nullptr;          // MnuAnnuler
        QAction* redo = nullptr;          // MnuRetablir
        QAction* allDefinitions = nullptr;  // MnuDefinitions
        QAction* open = nullptr;          // MnuOuvrir
        QAction* checkCell = nullptr;     // MnuControlerCase
        QAction* checkWord = nullptr;     // MnuControlerMot
        QAction* revealCell = nullptr;    // MnuRevelerCase
        QAction* revealWord = nullptr;    // MnuRevelerMot
        QAction* preferences = nullptr;   // MnuPreferences
        QAction* statusBar = nullptr;     // MnuBarreEtat
    };

    // Builds « Fichier », « Edition » and « ? » in `bar`.
    WindowActions(QMenuBar& bar, QObject* parent);
    const Entries& entries() const { return m_entries; }

    // « Annuler » and « Rétablir » at the end of « Edition ».
    void addHistory();
    // « Affichage » before « ? », holding the entry that shows and hides the panel of every
    // definition (checked while it is shown), which is built when first asked for.
    void addViewMenu();
    // « Ouvrir… », the four aids of « Edition », « Préférences » and the status bar's entry.
    void addSolverAids();

    // Print and export need a grid shown; the check is locked while a grid is created.
    void showDesk(const session::Game::Desk& desk);

signals:
    /// F1 on a highlighted entry of « ? ».
    void helpTopicAsked(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar& m_bar;
    Entries m_entries;
};
