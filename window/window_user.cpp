#include "window/window_user.h"

#include "window/export_dialogs.h"
#include "window/messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QTimer>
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
    // The window shows what the command changed (a new grid and its desk) before the box
    // is built over it: both in one turn of the event loop would hold the window too long.
    QEventLoop shown;
    QTimer::singleShot(1, &shown, &QEventLoop::quit);
    shown.exec(QEventLoop::ExcludeUserInputEvents);
    // QInputDialog::getText() as it is, but with the text at the window's scale.
    QInputDialog dialog(m_window);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(proposed);
    messages::scaleText(&dialog, m_window);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QString answer = dialog.textValue();
    messages::giveBackFocus(m_window);
    if (!accepted)
        return std::nullopt;
    return answer;
}

std::optional<commands::PageChoice> WindowUser::askPageChoice(const QString& title, bool lettersOffered)
{
    return exportDialogs::askPageChoice(m_window, title, lettersOffered);
}

QString WindowUser::askSavePath(const QString& title, const QString& folder, const commands::SaveQuestion& question)
{
    return exportDialogs::askSavePath(m_window, title, folder, question);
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
