#pragma once
// The self-drawn entries of the main window: the owner list, the month list,
// the payments grid, the persons grid and the side bar's prescription grid.
#include <QStyledItemDelegate>
#include <functional>

// Owner list: the flat number large in a box, the name, and below it the
// entrance part with the owner's tenure word.
class TOwnerListDelegate : public QStyledItemDelegate {
public:
    // The tenure word and its Windows colour of the owner at a row.
    using TenureOf = std::function<std::pair<QString, int>(int row)>;
    TOwnerListDelegate(TenureOf tenure, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TenureOf tenure_;
};

// The owner-list entry split into the flat part, the part in parentheses and
// the name.
struct OwnerEntryParts {
    QString flat, detail, name;
};
OwnerEntryParts splitOwnerEntry(const QString& entry);

class TMonthListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Payments grid and side-bar grid show amounts with the currency.
class TAmountGridDelegate : public QStyledItemDelegate {
public:
    enum Kind { Payments, SideBar };
    TAmountGridDelegate(Kind kind, std::function<QString()> currency, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Kind kind_;
    std::function<QString()> currency_;
};

// "##0.00" and the currency; "- " and the currency for a text that is no
// number; empty for an empty cell.
QString amountCellText(const QString& cell, const QString& currency);

class TPersonsGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
