#include "ypx/billing/ownergriddelegate.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"

#include <QPainter>

namespace {

QColor c(quint32 value) { return wincolor::toQColor(value); }

bool livesThereToday(const Najomnik& owner)
{
    const int today = tdate::wholeDay(ypxclock::today());
    const bool movedIn = tdate::wholeDay(owner.prihlasenyOd) <= today;
    const bool notOut = owner.odhlasenyK < 0.0 || tdate::wholeDay(owner.odhlasenyK) > today;
    return movedIn && notOut;
}

} // namespace

TOwnerGridDelegate::TOwnerGridDelegate(const YpxModel& model, Kind kind, QObject* parent)
    : TNumberCellDelegate(parent), model_(model), kind_(kind)
{
    // An empty cell stores 0, as the pages have always read one.
    const auto emptyIsZero = [](numinput::Limits limits) {
        limits.why = "an emptied cell of the billing's pages is 0, as the pages have always read one";
        return limits;
    };
    switch (kind) {
    case PersonMonths:
        setNumberColumn(2, {QStringLiteral("Osobomesiace"), emptyIsZero(wholeCell(5)), {}});
        break;
    case Consumption:
        // A flat is linked to a consumption table by its marker, typed or
        // set by the page's commands; any other negative number is none.
        setNumberColumn(2, {QStringLiteral("Spotreba"), emptyIsZero(decimalCell(3, false)),
                            {QStringLiteral("-30"), QStringLiteral("-40"), QStringLiteral("-50")}});
        break;
    case Amount:
        // An extraordinary item may credit a flat.
        setNumberColumn(2, {QStringLiteral("Hodnota"), decimalCell(2, true), {}});
        break;
    }
}

QString TOwnerGridDelegate::valueText(const QString& cell) const
{
    // outside the reader: drawn only; the cell's delegate reads what is typed
    const auto number = numfmt::parse(cell);
    switch (kind_) {
    case PersonMonths:
        return number ? QString::number(int(*number)) : QStringLiteral("0");
    case Consumption:
        if (!number)
            return QStringLiteral("Pol. nedef.");
        switch (int(*number)) {
        case -50: return QStringLiteral("AUTO ÚK");
        case -40: return QStringLiteral("AUTO TÚV");
        case -30: return QStringLiteral("AUTO SV");
        case -1: return QStringLiteral("0");
        // Two decimals, and the third the cell takes when one is typed:
        // drawn with two only, 12,345 would show as another figure than the
        // one billed.
        default: return numfmt::formatFloat(QStringLiteral("##0.00#"), *number);
        }
    case Amount:
        if (cell.isEmpty())
            return QStringLiteral("- ") + model_.ypx.getMenaText();
        return numfmt::formatFloat(QStringLiteral("##0.00"), number.value_or(0.0)) + QLatin1Char(' ')
               + model_.ypx.getMenaText();
    }
    return cell;
}

void TOwnerGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int row = index.row();
    const NajomnikList& owners = model_.NajomniciList;
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected) && index.column() >= 2;
    if (selected) {
        painter->fillRect(r, c(0xDDE9FF));
        painter->setPen(c(0x000082));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        painter->fillRect(r, index.column() == 1 ? c(0xF5F5F5) : c(0xF7FDFD));
        painter->setPen(index.column() >= 2 ? c(0xEEEAEC) : c(0xF7FDFD));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    painter->setPen(option.palette.color(QPalette::Text));
    if (row < owners.Count()) {
        const Najomnik& owner = *owners.Items(row);
        const QString cell = index.data().toString();
        if (index.column() == 0) {
            painter->fillRect(r.adjusted(0, 0, -1, -1), c(0xE0DADD));
            TOwnerDraw::WriteText(painter, QString::number(owner.cisloBytu) + QLatin1Char('.'), r, 2);
        } else if (index.column() == 1) {
            painter->fillRect(QRect(r.left(), r.top(), 5, r.height()),
                              livesThereToday(owner) ? c(0xBCFFAE) : c(0xBBC8FD));
            TOwnerDraw::WriteText(painter, owner.priezvisko + QLatin1Char(' ') + owner.meno,
                                  r.adjusted(10, 0, 0, 0), 0);
        } else {
            // outside the reader: drawn only; the cell's delegate reads what is typed
            const auto number = numfmt::parse(cell);
            if (kind_ == Consumption && number && *number < -1.0)
                painter->fillRect(r.adjusted(0, 0, 0, -1), c(0xE0DADD));
            TOwnerDraw::WriteText(painter, valueText(cell), r.adjusted(0, 0, -5, 0), 1);
        }
    }
    painter->restore();
}
