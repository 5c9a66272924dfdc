#pragma once
// List lines drawn in the program's list look (TOwnerDraw::DrawListItem):
// the selected line peach in a dark-red frame, the others light grey, the
// text not bold at the given pixel height.
#include <QStyledItemDelegate>

class TOwnerDraw;

class TListLineDelegate : public QStyledItemDelegate {
public:
    explicit TListLineDelegate(QObject* parent, int fontHeight = 12, int lineHeight = 18);
    ~TListLineDelegate() override;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TOwnerDraw* draw_;
    int fontHeight_;
    int lineHeight_;
};
