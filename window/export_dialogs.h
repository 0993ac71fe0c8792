// The questions a print or an export asks: the page's choices and where the file goes.
#pragma once

#include "commands/export_grid.h"

#include <QString>

#include <optional>

class QWidget;

namespace exportDialogs {

// The two questions before a print or a PDF; nothing when the user cancels.
std::optional<commands::PageChoice> askPageChoice(QWidget* parent, const QString& title, bool lettersOffered);
// Qt's own save dialog, the same everywhere, which asks before replacing a file.
QString askSavePath(QWidget* parent, const QString& title, const QString& folder,
                    const commands::SaveQuestion& question);

}  // namespace exportDialogs
