// The commands' user, as the main window meets him: modal boxes, the name question and the
// busy cursor over the whole screen.
#pragma once

#include "commands/user.h"

class QWidget;

class WindowUser : public commands::User
{
public:
    explicit WindowUser(QWidget* window) : m_window(window) {}

    void showError(const QString& text, const QString& title) override;
    void showExclamation(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
    std::optional<QString> askText(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<commands::PageChoice> askPageChoice(const QString& title, bool lettersOffered) override;
    QString askSavePath(const QString& title, const QString& folder, const commands::SaveQuestion& question) override;
    void beginBusy() override;
    void endBusy() override;
    void resetWindowPointer() override;

private:
    QWidget* m_window;
};
