// How the commands speak to the user: message boxes, a question, a name, the busy cursor.
// The window implements it; tests can answer it without any widget.
#pragma once

#include <QString>

#include <optional>

namespace commands {

// What goes on the page of a print or a PDF besides the grid and its definitions.
struct PageChoice
{
    bool withLetters = false;   // the solver's letters in the grid
    bool withSolution = false;  // the solution on a second page
};

// The file a save dialog proposes: its name, the suffix it adds, the filter it lists, and the
// dialog's own name.
struct SaveQuestion
{
    QString proposedName;
    QString suffix;
    QString filter;
    QString dialogName;
};

class User
{
public:
    virtual ~User() = default;
    // A modal box with the error or the exclamation icon and an OK button.
    virtual void showError(const QString& text, const QString& title) = 0;
    virtual void showExclamation(const QString& text, const QString& title) = 0;
    // A modal question with Yes and No; true on Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    // A modal input box with a proposed answer; nothing when cancelled.
    virtual std::optional<QString> askText(const QString& prompt, const QString& title, const QString& proposed) = 0;
    // What to put on the page; the letters are offered only when `lettersOffered`. Nothing
    // when cancelled.
    virtual std::optional<PageChoice> askPageChoice(const QString& title, bool lettersOffered) = 0;
    // The file to write, asked in `folder`; empty when cancelled. Replacing a file is asked there.
    virtual QString askSavePath(const QString& title, const QString& folder, const SaveQuestion& question) = 0;
    // The hourglass over the whole screen while a file operation works; calls nest.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    // The window's own pointer back to the arrow.
    virtual void resetWindowPointer() = 0;
};

// The busy cursor for one scope, or until released (before a message box).
class Busy
{
public:
    explicit Busy(User& user) : m_user(user) { m_user.beginBusy(); }
    ~Busy() { release(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    void release()
    {
        if (m_active)
            m_user.endBusy();
        m_active = false;
    }

private:
    User& m_user;
    bool m_active = true;
};

}  // namespace commands
