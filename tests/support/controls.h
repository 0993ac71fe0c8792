// The main window's controls as tests meet them: found by their objectName.
#pragma once

#include "window/cell.h"
#include "window/directory_list.h"
#include "window/help_window.h"
#include "window/main_window.h"
#include "window/widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace testing {

// A snapshot of pointers into one window, taken when it is built. The window's object tree owns
// the controls, so the pointers must not be used after the window is gone, and a control created
// later is not picked up.
struct Controls
{
    explicit Controls(MainWindow& w)
        : Label2(find<QLabel>(w, "Label2")), List1(find<QListWidget>(w, "List1")),
          Label3(find<QLabel>(w, "Label3")), List2(find<QListWidget>(w, "List2")),
          Text1(find<QPlainTextEdit>(w, "Text1")), Label7(find<QLabel>(w, "Label7")),
          Command8(find<QPushButton>(w, "Command8")), PictH(find<PictureBox>(w, "PictH")),
          PictV(find<PictureBox>(w, "PictV")), Command6(find<QPushButton>(w, "Command6")),
          Cmd3(find<QPushButton>(w, "Cmd3")), Picture3(find<PictureBox>(w, "Picture3")),
          Command7(find<QPushButton>(w, "Command7")), Picture2(find<PictureBox>(w, "Picture2")),
          Command1(find<QPushButton>(w, "Command1")), Picture5(find<PictureBox>(w, "Picture5")),
          Command3(find<QPushButton>(w, "Command3")), Picture1(find<PictureBox>(w, "Picture1")),
          Command4(find<QPushButton>(w, "Command4")), Picture6(find<PictureBox>(w, "Picture6")),
          Command9(find<QPushButton>(w, "Command9")), Picture4(find<PictureBox>(w, "Picture4")),
          Label4(find<QLabel>(w, "Label4")), Image2(find<PictureBox>(w, "Image2")),
          Cadre2(find<QFrame>(w, "Cadre2")), cadre1(find<QFrame>(w, "cadre1")),
          Label6(find<QLabel>(w, "Label6")), Frame1(find<QGroupBox>(w, "Frame1")),
          Dir1(find<DirectoryList>(w, "Dir1")), Drive1(find<QComboBox>(w, "Drive1")),
          File1(find<QListWidget>(w, "File1")), Label5(find<QLabel>(w, "Label5")),
          Label1(find<QLabel>(w, "Label1")), Label9(find<QLabel>(w, "Label9")),
          Label12(find<QLabel>(w, "Label12")), Label8(find<QLabel>(w, "Label8")),
          Command2(find<QPushButton>(w, "Command2")), Command5(find<QPushButton>(w, "Command5")),
          Label11(find<QLabel>(w, "Label11")), Cache(find<SpotLabel>(w, "Caché")),
          MnuQuitter(find<QAction>(w, "MnuQuitter")), MnuControl(find<QAction>(w, "MnuControl")),
          MnuEnregistre(find<QAction>(w, "MnuEnregistre")), MnuCreer(find<QAction>(w, "MnuCréer")),
          MnuGrille(find<QAction>(w, "MnuGrille")), MnuSommaire(find<QAction>(w, "MnuSommaire")),
          A_Propos(find<QAction>(w, "A_Propos")), MnuHelp(find<QMenu>(w, "MnuHelp"))
    {
        // The numbered labels, Label_0 onwards, are looked up directly and not through find(), so
        // a missing one leaves a null entry here instead of stopping at the assertion.
        for (int row = 0; row < grid::kRows; ++row)
            Label.at(std::size_t(row)) = w.findChild<QLabel*>(QStringLiteral("Label_%1").arg(row));
    }

    QLabel* Label2;
    QListWidget* List1;
    QLabel* Label3;
    QListWidget* List2;
    QPlainTextEdit* Text1;
    QLabel* Label7;
    QPushButton* Command8;
    PictureBox* PictH;
    PictureBox* PictV;
    QPushButton* Command6;
    QPushButton* Cmd3;
    PictureBox* Picture3;
    QPushButton* Command7;
    PictureBox* Picture2;
    QPushButton* Command1;
    PictureBox* Picture5;
    QPushButton* Command3;
    PictureBox* Picture1;
    QPushButton* Command4;
    PictureBox* Picture6;
    QPushButton* Command9;
    PictureBox* Picture4;
    QLabel* Label4;
    // One entry for each grid row, null until the constructor's body fills it.
    std::array<QLabel*, grid::kRows> Label{};
    PictureBox* Image2;
    QFrame* Cadre2;
    QFrame* cadre1;
    QLabel* Label6;
    QGroupBox* Frame1;
    DirectoryList* Dir1;
    QComboBox* Drive1;
    QListWidget* File1;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label12;
    QLabel* Label8;
    QPushButton* Command2;
    QPushButton* Command5;
    QLabel* Label11;
    // The control's objectName has an accent, "Caché", which the member's name drops. MnuCreer
    // differs from "MnuCréer" in the same way.
    SpotLabel* Cache;
    QAction* MnuQuitter;
    QAction* MnuControl;
    QAction* MnuEnregistre;
    QAction* MnuCreer;
    QAction* MnuGrille;
    QAction* MnuSommaire;
    QAction* A_Propos;
    QMenu* MnuHelp;

private:
    // Searches all descendants of the window for an object that matches both the name and the type
    // T. A control that has the name but is of another class is therefore not found.
    template <typename T>
    static T* find(MainWindow& window, const char* name)
    {
        // The names are UTF-8 literals and some hold accented letters, so they must be decoded as
        // UTF-8 to match.
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        // Stops the test with the missing name in the message. Where Qt's assertions are compiled
        // out, the null pointer is returned instead.
        Q_ASSERT_X(found, "testing::Controls", name);
        return found;
    }
};

// Looks up every control again on each call. The result may be a temporary, as in
// ui(window).Command7, because the pointers belong to the window and not to the returned struct.
inline Controls ui(MainWindow& window)
{
    return Controls(window);
}

// The help viewer, once the window has shown it.
inline HelpWindow* helpWindow(MainWindow& window)
{
    // Null as long as the window has no such child, so callers must test the result as
    // helpTopicShown() does.
    return window.findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
}

// The help topic shown, 0 before any.
inline int helpTopicShown(MainWindow& window)
{
    const HelpWindow* help = helpWindow(window);
    return help ? help->topic() : 0;
}

// Cell i of the solving grid ("cos_i") or of the creation grid ("cas_i", once created).
inline GridCell* cosCell(MainWindow& window, int index)
{
    // The index goes into the name unchecked: an index without a cell gives null.
    return window.findChild<GridCell*>(QStringLiteral("cos_%1").arg(index));
}

inline GridCell* casCell(MainWindow& window, int index)
{
    // Also null before the creation grid exists, so a test has to start the creation first.
    return window.findChild<GridCell*>(QStringLiteral("cas_%1").arg(index));
}

// The colour of a cell's letter, as its palette shows it.
inline grid::Rgb textColour(const QWidget* cell)
{
    // rgb() carries the alpha in its top byte. The mask drops it, so opaque red 0xFFFF0000 becomes
    // 0xFF0000 and can be compared with a plain RGB value.
    return cell->palette().color(QPalette::Text).rgb() & 0xFFFFFFu;
}

}  // namespace testing
