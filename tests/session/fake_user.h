// A user for the commands that answers from a script and records what he was shown.
#pragma once

#include "commands/user.h"

#include <QStringList>

#include <optional>

struct FakeUser : commands::User
{
    QStringList shown;                     // "title|text" of every box
    bool yes = true;                       // the answer to every question
    std::optional<QString> nameAnswer;     // the answer to every input box
    int busy = 0;
    int maxBusy = 0;

    void showError(const QString& text, const QString& title) override { shown << title + u'|' + text; }
    void showExclamation(const QString& text, const QString& title) override { shown << title + u'|' + text; }
    bool askYesNo(const QString& text, const QString& title) override
    {
        shown << title + u'|' + text;
        return yes;
    }
    std::optional<QString> askText(const QString& prompt, const QString& title, const QString&) override
    {
        shown << title + u'|' + prompt;
        return nameAnswer;
    }
    std::optional<commands::PageChoice> askPageChoice(const QString& title, bool) override
    {
        shown << title;
        return std::nullopt;
    }
    QString askSavePath(const QString& title, const QString&, const commands::SaveQuestion&) override
    {
        shown << title;
        return QString();
    }
    void beginBusy() override { maxBusy = std::max(maxBusy, ++busy); }
    void endBusy() override { --busy; }
    void resetWindowPointer() override {}
};
