// A definition line cut short in its list shows whole in a tooltip.
#pragma once

class QListWidget;

namespace definitionTips {

// From now on, hovering a line of `list` that does not fit shows it whole.
void showCutLines(QListWidget* list);

}  // namespace definitionTips
