// The window's colours, and how a control takes them through its palette.
#pragma once

#include <QColor>

class QListWidget;
class QWidget;

namespace colours {

const QColor kWindowTeal(0, 192, 192);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kSelectedNavy(0, 0, 160);
const QColor kYellow(255, 255, 0);
const QColor kGridBlue(0, 0, 192);
const QColor kResultGreen(0, 255, 0);
const QColor kResultRed(255, 0, 0);
// The frame of the cells selected for a fill, and the tint over them.
const QColor kSelectionBlue(0, 90, 255);
const QColor kSelectionTint(0, 90, 255, 40);

// Text colour, and a filled background when `background` is valid.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());
// A panel shows `colour` around its controls, which inherit a white base and black text:
// text boxes and lists stay white, and 392 cells need no palette of their own until they
// change colour.
void setPanelColour(QWidget* panel, const QColor& colour);
// Navy bands with yellow lines, which keep their look when they follow a cell.
void setDefinitionListColours(QListWidget* list);

}  // namespace colours
