#pragma once
// How the meter register draws its flat list and its readings grids. The
// drawing only reads the cells: a text that is no number is shown as it
// stands, and storing names it.
#include "mesgo/numbercelldelegate.h"

#include <QStyledItemDelegate>

// The readings of a flat's meters (TabSV, TabTV) or of a house meter
// (MeracDomSV, MeracDomTV): row number, date, serial in capitals, state
// "##0.0000" (" !!!" behind a negative one), reading kind as a word. A
// state is typed through the one number reader: a text that is no meter's
// state is refused in its cell.
class TReadingGridDelegate : public TNumberCellDelegate {
public:
    enum Style { Flat, House };
    TReadingGridDelegate(Style style, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A state the grid holds as the program wrote it ("1.125" on a desktop
    // with a decimal point) opens as the one reader takes it back, with all
    // its places ("1.1250"); left so, it is the state held, not typing.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // not a derived figure: a state left as it opened is not written again
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    // The text the state cell's editor opens with for the cell's own text.
    static QString editorText(const QString& held);

    Style style_;
};

// The flat list: "7 :: Ján Novák" drawn as the number in a grey cell and
// the name beside it.
class TFlatListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The entry split at the first "::": the number with its trailing
    // blank, and the rest from two characters behind the "::".
    static std::pair<QString, QString> split(const QString& entry);
};
