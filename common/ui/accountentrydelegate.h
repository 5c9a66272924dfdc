#pragma once
// An entry of a bank-account list ("label#value@detail", as the banking
// library's balance text gives it): the label in a grey left quarter, the
// value bold at the top of the right part, the detail dark red below it.
// The selected entry is peach in a dark-red frame.
#include <QStyledItemDelegate>

struct TAccountEntry {
    QString label, value, detail;
};
// Splits at the first "#" and then at the first "@" after it; without "#"
// there is no label, without "@" no detail.
TAccountEntry splitAccountEntry(const QString& text);
// The detail as drawn: the bank's balances ("UZ: 12345.67 EUR") with the
// desktop's decimal separator, as the program shows every amount. The
// entry's text keeps the bank's form; only the drawing changes it.
QString shownDetail(const TAccountEntry& entry);

class TAccountEntryDelegate : public QStyledItemDelegate {
public:
    // entryHeight 0: 30 pixels when the list is taller than 30, else 22.
    explicit TAccountEntryDelegate(QObject* parent, int entryHeight = 0);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static int adaptiveHeight(int listHeight) { return listHeight > 30 ? 30 : 22; }

private:
    int entryHeight_;
};
