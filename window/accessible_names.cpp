/*
 * Gives the main window's widgets their accessible names, and builds the texts spoken for a grid
 * cell and for the direction button. Widgets are looked up by objectName at run time, so one
 * renamed elsewhere goes unnamed without any error. Nothing is kept here: a button whose caption
 * changes later needs nameControls again.
 */
#include "window/accessible_names.h"

#include "commands/texts.h"
#include "grid/puzzle.h"

#include <QAbstractButton>
#include <QWidget>

#include <utility>

namespace accessible {

namespace {

// Searches all descendants of the window; null when none has both this objectName and the type
// Control, so callers test the result.
template <typename Control = QWidget>
Control* control(QWidget* window, const char* name)
{
    return window->findChild<Control*>(QLatin1String(name));
}

void name(QWidget* window, const char* objectName, const QString& text)
{
    if (QWidget* widget = control(window, objectName))
        widget->setAccessibleName(text);
}

// A caption as said aloud: without its padding and without the shortcut's "&".
QString spoken(const QString& caption)
{
    // Trims the ends and collapses inner spaces: "  &Ouvrir " becomes "&Ouvrir", then "Ouvrir".
    QString text = caption.simplified();
    return text.remove(QLatin1Char('&'));
}

}  // namespace

void nameControls(QWidget* window)
{
    name(window, "List1", texts::nameAcross());
    name(window, "List2", texts::nameDown());
    name(window, "ToutesHorizontales", texts::nameAcross());
    name(window, "ToutesVerticales", texts::nameDown());
    name(window, "File1", texts::nameFiles());
    name(window, "Dir1", texts::nameDirectories());
    name(window, "Drive1", texts::nameDrives());
    name(window, "Cadre2", texts::nameSolvingGrid());
    name(window, "cadre1", texts::nameCreationGrid());
    name(window, "Image2", texts::nameCover());
    name(window, "Command8", texts::nameDirectionChange());
    name(window, "PictH", texts::nameHorizontalPicture());
    name(window, "PictV", texts::nameVerticalPicture());
    // The buttons with a caption, and the pictures beside them that do what they do.
    const std::pair<const char*, const char*> buttons[] = {
        {"Cmd3", "Picture3"},  {"Command7", "Picture2"}, {"Command1", "Picture5"}, {"Command3", "Picture1"},
        {"Command4", "Picture6"}, {"Command9", "Picture4"}, {"Command2", nullptr},  {"Command5", nullptr},
    };
    for (const auto& [button, picture] : buttons) {
        // Looked up as a button because text() is needed; when it is missing, its picture is
        // skipped too.
        const auto* found = control<QAbstractButton>(window, button);
        if (!found)
            continue;
        name(window, button, spoken(found->text()));
        if (picture)
            name(window, picture, spoken(found->text()));
    }
}

QString cellName(grid::CellIndex index, const QString& text, bool black)
{
    // rowOf counts from 0, the spoken row from 1.
    const int row = grid::rowOf(index) + 1;
    const QString column = grid::columnTag(grid::columnOf(index));
    // Tested before the letter, so that the marker's text is not read out as one.
    if (black || text == grid::blackMarker())
        return texts::cellBlack(row, column);
    return text.isEmpty() ? texts::cellEmpty(row, column) : texts::cellLetter(row, column, text);
}

QString directionName(grid::Direction direction)
{
    switch (direction) {
    case grid::Direction::Horizontal: return texts::nameHorizontal();
    case grid::Direction::Vertical: return texts::nameVertical();
    case grid::Direction::None: break;
    }
    // Reached for None; without a default case, compilers can warn when a new direction is left
    // out.
    return texts::nameStill();
}

}  // namespace accessible
