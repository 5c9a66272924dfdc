#pragma once
// How the result window's billing grid draws: group rows on grey in bold,
// item rows with their number, name and billing group, the unit with its
// exponent, and the amounts with the currency (and, in dual currency, the
// other currency below in grey).
#include <QStyledItemDelegate>

class YpxModel;

class TVyuctGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TVyuctGridDelegate(const YpxModel& model, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A cell's text as drawn (empty when nothing is drawn).
    QString cellText(int column, const QString& cell) const;

private:
    const YpxModel& model_;
};
