// The author's workbench on the desk: the symmetry of the black cells, the banned words, and the
// statistics of the draft, always in view on the stage under the grid.
#pragma once

#include "authoring/word_list.h"

#include <QLabel>

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QListWidget;
class QPushButton;
namespace session { class Game; }

class WorkbenchPanel : public QWidget
{
    Q_OBJECT
public:
    // `words` is the list the desk's aids use; `chosenWord` gives the word "Refuser ce mot"
    // refuses (a suggestion chosen, or the word of the grid), empty when there is none; the
    // statistics go on `stage`.
    WorkbenchPanel(session::Game& game, const authoring::WordList& words, std::function<QString()> chosenWord,
                   QWidget* stage, QWidget* parent);
    ~WorkbenchPanel() override;

    // The words never to offer, kept per user ("mots-refuses.txt" in the data directory).
    QStringList banned() const { return m_banned; }
    QAction* refuseAction() const { return m_refuse; }
    // The figures follow the draft and the list at the next turn of the event loop.
    void showSoon();

protected:
    void changeEvent(QEvent* event) override;

signals:
    /// A word was refused or accepted again: the desk's list must leave it out or take it back.
    void bannedChanged();

private:
    void refuseChosen();
    void acceptSelected();
    void setBanned(QStringList words);
    void showStatistics();
    void followFont();
    void showBannedRow();
    void showStatisticsPanel();

    session::Game& m_game;
    const authoring::WordList& m_words;
    std::function<QString()> m_chosenWord;
    QStringList m_banned;
    QTimer m_show;

    QComboBox* m_symmetry = nullptr;
    QAction* m_refuse = nullptr;
    QPushButton* m_refuseButton = nullptr;
    QListWidget* m_bannedList = nullptr;
    QPushButton* m_accept = nullptr;
    QPointer<QLabel> m_statistics;  // the stage may delete it first, with its other children
};
