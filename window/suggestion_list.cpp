/*
 * Serves a scored word list to a Qt view in batches and paints each word with a bar for its score.
 * A new list resets the model and exposes at most one batch; the view then asks for more, which
 * only moves the end of the visible range over words already held. The delegate reads the score
 * through the model's own role, and its size hint adds the height that its painting takes away
 * from the word.
 */
#include "window/suggestion_list.h"

#include "commands/texts.h"
#include "window/colours.h"

#include <QPainter>

namespace {

constexpr int kBatch = 300;  // words a view takes at a time: a long list lays out in steps

int barHeight(const QStyleOptionViewItem& option)
{
    // The floor of 2 keeps the bar visible with small fonts: a height of 12 gives 1, raised to 2,
    // while 24 gives 3.
    return std::max(2, option.fontMetrics.height() / 8);
}

}  // namespace

void SuggestionModel::show(authoring::Suggestions suggestions)
{
    beginResetModel();
    m_suggestions = std::move(suggestions);
    m_shown = std::min(m_suggestions.count, kBatch);
    endResetModel();
}

int SuggestionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant SuggestionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    const int score = m_suggestions.scores[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return m_suggestions.word(index.row());
    case Qt::ToolTipRole:
        return texts::deskWordScore(score);
    case kScoreRole:
        return score;
    default:
        return {};
    }
}

bool SuggestionModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_shown < m_suggestions.count;
}

void SuggestionModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const int more = std::min(kBatch, m_suggestions.count - m_shown);
    // The last row is inclusive: with 700 words and 600 shown, 100 more are announced as rows 600
    // to 699.
    beginInsertRows({}, m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
}

void ScoreDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem word = option;
    const int bar = barHeight(option);
    word.rect.setBottom(option.rect.bottom() - bar - 1);
    QStyledItemDelegate::paint(painter, word, index);
    // A thin line under the word, as long as the word is well known: seen, not read.
    const int score = index.data(SuggestionModel::kScoreRole).toInt();
    QRect line(option.rect.left() + 2, option.rect.bottom() - bar, 0, bar);
    // Multiplied before dividing, as these are integers: 200 pixels at score 45 give 90, and score
    // 0 draws nothing.
    line.setWidth((option.rect.width() - 4) * score / 100);
    painter->fillRect(line, colours::kNavy);
}

QSize ScoreDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(size.height() + barHeight(option) + 1);
    return size;
}
