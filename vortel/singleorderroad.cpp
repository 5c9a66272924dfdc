#include "vortel/singleorderroad.h"

#include "vortel/listhandover.h"
#include "vortel/masspaymententry.h"
#include "vortel/orderroad.h"

#include "common/text/numfmt.h"

namespace vortel {

using orderroadformat::Frame;
using orderroadformat::Step;
using orderroadformat::OrderState;

namespace {

bool waitsUntold(const OrderState& order)
{
    return isSingleOrder(order)
        && (order.step == Step::Sending || order.step == Step::Taken || order.step == Step::Unknown);
}

// The amount as typed, to the cent.
QString exactAmount(const TPlatbaData& o)
{
    bool whole = false;
    // outside the reader: the whole cents the road itself wrote
    const qint64 cents = o.Doklad.toLongLong(&whole);
    return numfmt::formatFloat(QStringLiteral("0.00"), double(whole ? cents : amountCents(o.Suma)) / 100.0);
}

QString singleOrderLine(const OrderState& order)
{
    const TPlatbaData& o = *order.content;
    if (order.where == singleOrderWhere(TSingleOrderKind::Domestic)) {
        // The order as the list's orders are told, its amount to the cent.
        const QString line = orderLine(o);
        return QStringLiteral("platbu %1%2 zadanú tlačidlom „Zadať platbu“")
            .arg(exactAmount(o), line.mid(line.indexOf(QLatin1Char(' '))));
    }
    return QStringLiteral("zahraničnú platbu %1 %2 pre „%3“ na účet %4 (BIC %5)")
        .arg(exactAmount(o), o.Mena, o.Klient, o.Cislo, o.KodBanky);
}

} // namespace

QString singleOrderWhere(TSingleOrderKind kind)
{
    // Neither is the name of a file the program writes, so no hand-over
    // record is ever taken for one.
    return kind == TSingleOrderKind::Domestic ? QStringLiteral("Jednoduchý platobný príkaz")
                                              : QStringLiteral("Zahraničný platobný príkaz");
}

bool isSingleOrder(const OrderState& order)
{
    return order.where == singleOrderWhere(TSingleOrderKind::Domestic)
        || order.where == singleOrderWhere(TSingleOrderKind::Foreign);
}

TPlatbaData domesticOrderOnRoad(const TDomesticOrder& typed, int64_t cents)
{
    TPlatbaData order = typedOrderRecord(typed);
    order.Suma = float(double(cents) / 100.0);
    order.Doklad = QString::number(cents);
    return order;
}

TPlatbaData foreignOrderOnRoad(const TForeignPayment& payment, int64_t cents)
{
    auto cut = [](const QString& text) { return text.left(255); };
    TPlatbaData order;
    order.Klient = cut(payment.name);
    order.Suma = float(double(cents) / 100.0);
    order.Doklad = QString::number(cents);
    order.Mena = cut(payment.currency);
    order.Cislo = cut(payment.account);
    order.KodBanky = cut(payment.bic);
    return order;
}

TListResult TSingleOrderRoad::sending(const TPlatbaData& order)
{
    const TOrderRoad road(folder_);
    const TRoadLoad known = road.load();
    if (!known.ok())
        return {false, known.message};
    Frame step;
    step.step = Step::Sending;
    step.order = known.nextOrder();
    step.where = singleOrderWhere(kind_);
    step.content = order;
    // Never in the list: no order of the list is ever taken for it.
    Frame apart;
    apart.step = Step::OutOfList;
    apart.order = step.order;
    TListResult kept;
    const qint64 room = road.appendWithReserve({step, apart}, &kept);
    if (!kept)
        return kept;
    order_ = step.order;
    room_ = room;
    return {true, QString()};
}

void TSingleOrderRoad::answered(Step step) const
{
    if (order_ == 0)
        return;
    Frame outcome;
    outcome.step = step;
    outcome.order = order_;
    // Should the road refuse even this, it says the bank may have the
    // order, which is the side that never sends it twice.
    TOrderRoad(folder_).settle(room_, outcome);
}

TListResult TSingleOrderRoad::certified() const
{
    if (order_ == 0)
        return {true, QString()};
    Frame done;
    done.step = Step::Done;
    done.order = order_;
    return TOrderRoad(folder_).append(done);
}

TUntoldSingleOrders singleOrdersLeftUntold(const TOffLineFile& file)
{
    TUntoldSingleOrders out;
    const TRoadLoad road = TOrderRoad(file.folder()).load();
    for (const OrderState& order : road.orders) {
        if (!waitsUntold(order) || !order.content)
            continue;
        out.identities.append(order.order);
        out.lines.append(singleOrderLine(order));
    }
    return out;
}

QString singleOrdersByEarlierRunText(const QStringList& lines)
{
    const bool one = lines.size() == 1;
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bolo známe, čo banka s "
                          "platbou urobila. Banka dostala alebo mohla dostať %1. %2 v žiadnom zozname ani súbore. Či "
                          "%3 banka vykonala, overte (Príkazy EB, obraty); ak nie, zadajte %3 znova.")
        .arg(lines.join(QStringLiteral("; ")), one ? QStringLiteral("Nie je") : QStringLiteral("Nie sú"),
             one ? QStringLiteral("ju") : QStringLiteral("ich"));
}

TListResult singleOrdersTold(const TOffLineFile& file, const QList<quint64>& which)
{
    return TOrderRoad(file.folder())
        .stepEach([&which](const OrderState& order) { return waitsUntold(order) && (which.isEmpty() || which.contains(order.order)); },
                  Step::Kept);
}

} // namespace vortel
