// The program's modal message boxes: an icon, a text, a title, and OK or Yes/No.
#pragma once

#include <QString>

class QWidget;

namespace messages {

void error(QWidget* parent, const QString& text, const QString& title);
void exclamation(QWidget* parent, const QString& text, const QString& title);
// True on Yes.
bool askYesNo(QWidget* parent, const QString& text, const QString& title);
// Makes `parent`'s window active again after a modal dialog closed.
void giveBackFocus(QWidget* parent);
// Gives a box opened over `parent` the text size of `parent`'s window at its current scale.
void scaleText(QWidget* box, const QWidget* parent);

}  // namespace messages
