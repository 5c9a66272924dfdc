#pragma once
// An entry of a bank-account list ("label#value@detail", as the banking
// library's balance text gives it): the label in a grey left quarter, the
// value bold at the top of the right part, the detail dark red below it.
// The selected entry is peach in a dark-red frame.
//
// Each text is drawn whole wherever it can be: in the designed font, else
// in its narrow cut and smaller, down to a least readable size; the label
// may take two lines of the entry. What still does not fit gives way by
// the less important part: the minimum and then the booked balance leave
// the detail before the available balance does, each balance whole, and
// only the last resort cuts a text with "…". The whole entry is then the
// entry's tool tip.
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
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static int adaptiveHeight(int listHeight) { return listHeight > 30 ? 30 : 22; }

    // The least entry width at which `text` is drawn whole, every balance
    // of its detail included, in an entry `height` pixels high.
    static int wholeWidth(const QString& text, int height);

private:
    int entryHeight_;
};
