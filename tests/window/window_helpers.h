// What the window tests share: the contents of the window_*.grd fixtures, cells, clicks and keys.
#pragma once

#include "support/program.h"
#include "support/controls.h"
#include "window/cell.h"
#include "window/widgets.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringDecoder>

namespace testing {

// A grid fixture read line by line: the fixtures hold no quotes and no comma inside a
// definition, so that this reading stays independent of the program's field reader.
struct GridFixture
{
    QStringList answers;  // 196 cells, "$" for black cells
    QStringList across;   // the lines after the 14 rows, up to 15
    QStringList down;     // the next lines, up to 14
    QString level;
};

inline GridFixture readFixture(const QString& name)
{
    QStringDecoder decode("windows-1252");
    QStringList lines = QString(decode(readBytes(dataPath(name)))).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    GridFixture fixture;
    for (int row = 0; row < grid::kRows && row < lines.size(); ++row)
        fixture.answers += lines.at(row).split(QLatin1Char(','));
    fixture.across = lines.mid(grid::kRows, 15);
    fixture.down = lines.mid(grid::kRows + 15, 14);
    if (lines.size() > grid::kRows + 29)
        fixture.level = lines.at(grid::kRows + 29);
    return fixture;
}

// Gives the window the keyboard back after a message box or the help viewer, as the window
// manager does (the tests' X server runs without one).
inline void reactivate(MainWindow& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

inline QList<int> greenCells(MainWindow& window)
{
    QList<int> green;
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (cosCell(window, i)->background() == grid::Background::Green)
            green.append(i);
    }
    return green;
}

inline QStringList cosTexts(MainWindow& window)
{
    QStringList texts;
    for (int i = 0; i < grid::kCellCount; ++i)
        texts.append(cosCell(window, i)->text());
    return texts;
}

inline int focusedCell(MainWindow& window)
{
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (QApplication::focusWidget() == cosCell(window, i))
            return i;
    }
    return -1;
}

inline void clickCell(MainWindow& window, int index)
{
    QTest::mouseClick(cosCell(window, index), Qt::LeftButton);
}

// A key press and release on the focused widget; `text` is what the key types.
inline void press(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
}

// Opens the menu named `menuName` from the menu bar with the mouse, as a user does.
inline QMenu* openMenu(MainWindow& window, const QString& menuName)
{
    auto* menu = window.findChild<QMenu*>(menuName);
    if (!menu)
        return nullptr;
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Chooses `entry` of the menu `menuName` with the mouse.
inline void chooseMenuEntry(MainWindow& window, const QString& menuName, QAction* entry)
{
    QMenu* menu = openMenu(window, menuName);
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// Clicks Command6 until its caption is `caption`.
inline void setMode(MainWindow& window, const QString& caption)
{
    for (int i = 0; i < 3 && testing::ui(window).Command6->text() != caption; ++i)
        QTest::mouseClick(testing::ui(window).Command6, Qt::LeftButton);
    QCOMPARE(testing::ui(window).Command6->text(), caption);
}

inline const QString kAcross = QStringLiteral("Déplacement Horizontal");
inline const QString kDown = QStringLiteral("Déplacement Vertical");
inline const QString kStill = QString();

// Types every white cell's answer in reading order, lower case as a user would, starting
// in the focused cell 0; `wrong` maps cells to the text typed instead of their answer.
inline void typeAnswers(MainWindow& window, const QStringList& answers, const QMap<int, QString>& wrong = {})
{
    for (int i = 0; i < grid::kCellCount; ++i) {
        if (answers.at(i) == grid::blackMarker())
            continue;
        QCOMPARE(focusedCell(window), i);
        typeText(wrong.value(i, answers.at(i).toLower()));
    }
}

}  // namespace testing
