// Adding a menu entry that tests and tools find by its objectName.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

// A new entry `text` at the end of `menu`, named `name`, with `shortcut` when one is given.
inline QAction* addMenuEntry(QMenu& menu, const QString& text, const QString& name,
                             const QKeySequence& shortcut = QKeySequence())
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}
