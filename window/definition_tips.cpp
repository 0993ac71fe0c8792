/*
 * Answers a list's tooltip requests through an event filter, showing a line's full text only when
 * it is wider than its room.
 */
#include "window/definition_tips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace definitionTips {

namespace {

class CutLineTips : public QObject
{
public:
    explicit CutLineTips(QListWidget* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QListWidgetItem* item = m_list->itemAt(help->pos());
        if (item && isCut(*item))
            QToolTip::showText(help->globalPos(), item->text(), m_list->viewport(), m_list->visualItemRect(item));
        else
            QToolTip::hideText();
        // Consumed either way, so the view's own tooltip handling does not run.
        return true;
    }

private:
    bool isCut(const QListWidgetItem& item) const
    {
        // The room the list gives the text: its line less the item's own margins.
        const int room = m_list->visualItemRect(&item).width() - 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        return m_list->fontMetrics().horizontalAdvance(item.text()) > room;
    }

    QListWidget* m_list;
};

}  // namespace

void showCutLines(QListWidget* list)
{
    // The list owns the filter; the viewport is watched because itemAt() takes viewport
    // coordinates.
    list->viewport()->installEventFilter(new CutLineTips(list));
}

}  // namespace definitionTips
