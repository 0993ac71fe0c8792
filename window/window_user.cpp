#include "window/window_user.h"

#include "window/messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QWidget>

void WindowUser::showError(const QString& text, const QString& title)
{
    messages::error(m_window, text, title);
}

void WindowUser::showExclamation(const QString& text, const QString& title)
{
    messages::exclamation(m_window, text, title);
}

bool WindowUser::askYesNo(const QString& text, const QString& title)
{
    return messages::askYesNo(m_window, text, title);
}

std::optional<QString> WindowUser::askText(const QString& prompt, const QString& title, const QString& proposed)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(m_window, title, prompt, QLineEdit::Normal, proposed, &accepted);
    messages::giveBackFocus(m_window);
    if (!accepted)
        return std::nullopt;
    return answer;
}

void WindowUser::beginBusy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowUser::endBusy()
{
    QApplication::restoreOverrideCursor();
}

void WindowUser::resetWindowPointer()
{
    m_window->unsetCursor();
}
