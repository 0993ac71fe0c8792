#include "window/colours.h"

#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

namespace colours {

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        if (background.isValid()) {
            palette.setColor(group, QPalette::Window, background);
            palette.setColor(group, QPalette::Base, background);
        }
    }
    widget->setPalette(palette);
    if (background.isValid())
        widget->setAutoFillBackground(true);
}

void setPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // Text drawn on the panel's own colour keeps the designed black under a dark desktop
    // palette, which would turn it white on teal.
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

void setDefinitionListColours(QListWidget* list)
{
    setColours(list, kYellow, kNavy);
    // One line high, the list is all selection: keep its navy and yellow when it follows a cell.
    QPalette palette = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelectedNavy);
        palette.setColor(group, QPalette::HighlightedText, kYellow);
    }
    list->setPalette(palette);
    // The scroll bar's buttons stay light: its arrows drawn navy rather than in the list's
    // yellow, which hardly shows on them.
    QPalette bar = list->verticalScrollBar()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        bar.setColor(group, QPalette::ButtonText, kNavy);
        bar.setColor(group, QPalette::WindowText, kNavy);
    }
    list->verticalScrollBar()->setPalette(bar);
}

}  // namespace colours
