// Every definition of the grid being solved at a glance, beside the grid: the rows, then the
// columns, the current cell's two lines highlighted; a click on a line makes its first white
// cell current.
#pragma once

#include <QDockWidget>

class QLabel;
class QListWidget;
namespace design { class Stage; }
namespace session { class Game; }

class DefinitionsPanel : public QDockWidget
{
    Q_OBJECT
public:
    // The panel's designed width in twips: beside it the stage keeps the rest of the window,
    // and both scale together.
    static constexpr int kWidthTwips = 3000;

    explicit DefinitionsPanel(session::Game& game, QWidget* parent = nullptr);

    // The row lines (1 to 14) and the column lines (A to N) as shown.
    QListWidget* rows() const { return m_rows; }
    QListWidget* columns() const { return m_columns; }

    // Takes its fonts from the stage's scale, and the width that lets the stage and the panel
    // share the window at one scale. Runs each time the stage is laid out.
    void follow(const design::Stage& stage);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDefinitions();
    void showCurrent();
    void bringCurrentIntoView();
    QListWidget* makeList(QWidget* parent, const QString& name);

    session::Game& m_game;
    QLabel* m_rowsTitle;
    QListWidget* m_rows;
    QLabel* m_columnsTitle;
    QListWidget* m_columns;
    double m_scale = 0;
};
