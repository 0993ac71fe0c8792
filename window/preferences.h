// The solver's preferences, kept per user; every option is off until the user turns it on,
// so that a first start behaves as the program always did.
#pragma once

#include <QString>

struct Preferences
{
    bool modernInput = false;
    bool resumeEachGrid = false;
    bool askBeforeQuit = false;
    // The status bar takes room from the grid area: shown on request, from the Affichage menu.
    bool statusBar = false;

    bool operator==(const Preferences& other) const
    {
        return modernInput == other.modernInput && resumeEachGrid == other.resumeEachGrid
            && askBeforeQuit == other.askBeforeQuit && statusBar == other.statusBar;
    }

    // The user's settings file, in his configuration directory.
    static QString filePath();
    // What is kept; off for whatever is missing or unreadable.
    static Preferences load();
    // False when the settings could not be written.
    bool save() const;
};
