// Adding a menu entry that tests and tools find by its objectName.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

// A new entry `text` in `menu`, before `before` or at the end, named `name`, with `shortcut`
// when one is given.
inline QAction* addMenuEntry(QMenu& menu, const QString& text, const QString& name,
                             const QKeySequence& shortcut = QKeySequence(), QAction* before = nullptr)
{
    auto* action = new QAction(text, &menu);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    menu.insertAction(before, action);
    return action;
}
