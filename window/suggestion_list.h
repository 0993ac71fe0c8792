// The suggestions of the author's desk: every word listed, made into items only as the view
// scrolls to them, each with its score drawn as a thin bar under it.
#pragma once

#include "authoring/suggestions.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

class SuggestionModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kScoreRole = Qt::UserRole;  // 0 to 100

    using QAbstractListModel::QAbstractListModel;

    void show(authoring::Suggestions suggestions);
    void clear() { show({}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    authoring::Suggestions m_suggestions;
    int m_shown = 0;  // the rows the view has asked for so far
};

class ScoreDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
