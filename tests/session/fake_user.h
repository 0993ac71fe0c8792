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
    std::optional<commands::PageChoice> pageAnswer;  // the answer to every page question
    bool lettersOffered = false;           // as the last page question offered them
    QString pathAnswer;                    // the file chosen in every save dialog; empty cancels
    QString folderAsked;                   // where the last save dialog opened
    commands::SaveQuestion saveAsked;      // what it proposed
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
    std::optional<commands::PageChoice> askPageChoice(const QString& title, bool offered) override
    {
        shown << title;
        lettersOffered = offered;
        return pageAnswer;
    }
    QString askSavePath(const QString& title, const QString& folder, const commands::SaveQuestion& question) override
    {
        shown << title;
        folderAsked = folder;
        saveAsked = question;
        return pathAnswer;
    }
    void beginBusy() override { maxBusy = std::max(maxBusy, ++busy); }
    void endBusy() override { --busy; }
    void resetWindowPointer() override {}
};
