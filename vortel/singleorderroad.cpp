#include "vortel/singleorderroad.h"

#include "vortel/handedoverorders.h"
#include "vortel/masspaymententry.h"
#include "vortel/orderroad.h"
#include "vortel/orderstore.h"

#include "common/text/numfmt.h"

namespace vortel {

using orderroadformat::Step;
using orderroadformat::Frame;
using orderroadformat::OrderState;

namespace {

bool waitsUntold(const OrderState& order)
{
    return isSingleOrder(order)
        && (order.step == Step::Sending || order.step == Step::Taken || order.step == Step::Unknown);
}

// The amount as typed, to the cent.
QString exactAmount(qint64 cents) { return numfmt::formatFloat(QStringLiteral("0.00"), double(cents) / 100.0); }

QString singleOrderLine(const QString& where, const TPlatbaData& o, qint64 cents)
{
    if (where == singleOrderWhere(TSingleOrderKind::Domestic)) {
        // The order as the list's orders are told, its amount to the cent.
        const QString line = orderLine(o);
        return QStringLiteral("platbu %1%2 zadanú tlačidlom „Zadať platbu“")
            .arg(exactAmount(cents), line.mid(line.indexOf(QLatin1Char(' '))));
    }
    return QStringLiteral("zahraničnú platbu %1 %2 pre „%3“ na účet %4 (BIC %5)")
        .arg(exactAmount(cents), o.Mena, o.Klient, o.Cislo, o.KodBanky);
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

namespace {

// The cents the road keeps in `Doklad` (domesticOrderOnRoad,
// foreignOrderOnRoad), else the float's.
qint64 centsOnRoad(const TPlatbaData& order)
{
    bool whole = false;
    // outside the reader: the whole cents the road itself wrote
    const qint64 cents = order.Doklad.toLongLong(&whole);
    return whole ? cents : amountCents(order.Suma);
}

bool storedWaitsUntold(const TStoredOrder& order)
{
    return (order.where == singleOrderWhere(TSingleOrderKind::Domestic)
            || order.where == singleOrderWhere(TSingleOrderKind::Foreign))
        && (order.state == Step::Sending || order.state == Step::Taken || order.state == Step::Unknown);
}

// A single order's first steps on the road: about to be sent, and out of
// any list from then on, so that no order of the list is ever taken for it.
QList<Frame> singleOrderBegun(quint64 order, const QString& where, const TPlatbaData& content)
{
    Frame sending;
    sending.step = Step::Sending;
    sending.order = order;
    sending.where = where;
    sending.content = content;
    Frame apart;
    apart.step = Step::OutOfList;
    apart.order = order;
    return {sending, apart};
}

// A folder whose single orders an earlier version kept in the database's
// own table of orders (orderstore.h) apart from the road: those still
// untold are put on the road, then marked told in that table. A run that
// ends between the two tells them once more, never less. A table that
// cannot be read (or orders that cannot be put on the road) leaves
// `unreadable` saying why: what it holds is not known, never taken for
// nothing.
bool takeOverStoredSingleOrders(const QString& folder, const TOrderRoad& road, const TRoadLoad& known,
                                QString* unreadable)
{
    TOrderStore store(folder);
    if (!known.ok() || !store.exists())
        return false;
    if (const TStoreResult opened = store.open(); !opened) {
        *unreadable = opened.message;
        return false;
    }
    QString error;
    const QList<TStoredOrder> waiting = store.waiting(&error);
    if (!error.isEmpty()) {
        *unreadable = error;
        return false;
    }
    QList<Frame> frames;
    QList<std::pair<quint64, TStoredStep>> told;
    TStoredStep kept;
    kept.step = Step::Kept;
    quint64 next = known.nextOrder();
    for (const TStoredOrder& order : waiting) {
        if (!storedWaitsUntold(order) || !order.content)
            continue;
        // The whole cents beside the order, where the road keeps them.
        TPlatbaData content = *order.content;
        content.Doklad = QString::number(order.cents);
        frames += singleOrderBegun(next, order.where, content);
        if (order.state != Step::Sending) {
            Frame outcome;
            outcome.step = order.state;
            outcome.order = next;
            frames += outcome;
        }
        ++next;
        told.append({order.id, kept});
    }
    if (frames.isEmpty())
        return false;
    if (const TListResult put = road.append(frames); !put) {
        *unreadable = put.message;
        return false;
    }
    store.record(told);
    return true;
}

} // namespace

// Single orders go on the orders' road as the list's do (orderroad.h):
// each step one transaction, the amount in whole cents in the order's
// `Doklad`.
TListResult TSingleOrderRoad::sending(const TPlatbaData& order)
{
    const TOrderRoad road(folder_);
    const TRoadLoad known = road.load();
    if (!known.ok())
        return {false, known.message};
    const quint64 id = known.nextOrder();
    if (const TListResult kept = road.append(singleOrderBegun(id, singleOrderWhere(kind_), order)); !kept)
        return kept;
    order_ = id;
    return {true, QString()};
}

TListResult TSingleOrderRoad::answered(Step step) const
{
    if (order_ == 0)
        return {true, QString()};
    Frame outcome;
    outcome.step = step;
    outcome.order = order_;
    // Should the road refuse even this (a disk that filled since the order
    // was sent), it still says the order is about to be sent: the next
    // opening tells that the bank may have it, which is the side that never
    // sends it twice; the caller tells the person so.
    return TOrderRoad(folder_).append(outcome);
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
    const TOrderRoad road(file.folder());
    // A folder never sent a single order from has no road to read (nor a
    // database an earlier version kept them in apart from the road).
    if (!road.begun() && !TOrderStore(file.folder()).exists())
        return out;
    TRoadLoad known = road.load();
    if (!known.ok()) {
        out.unreadable = known.message;
        return out;
    }
    if (takeOverStoredSingleOrders(file.folder(), road, known, &out.unreadable))
        known = road.load();
    if (!known.ok()) {
        out.unreadable = known.message;
        return out;
    }
    for (const OrderState& order : std::as_const(known.orders)) {
        if (!waitsUntold(order) || !order.content)
            continue;
        out.identities.append(order.order);
        out.lines.append(singleOrderLine(order.where, *order.content, centsOnRoad(*order.content)));
    }
    return out;
}

QString singleOrdersUnreadableText(const QString& reason)
{
    return (reason.isEmpty() ? QString() : reason + QLatin1Char(' '))
         + QStringLiteral("Či pri predchádzajúcej práci s bankou zostala platba zadaná tlačidlom „Zadať platbu“ alebo "
                          "zahraničná platba, o ktorej nebolo známe, čo s ňou banka urobila, sa preto nedá zistiť. "
                          "Takú platbu overte (Príkazy EB, obraty) skôr, ako ju zadáte znova.");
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
    const TOrderRoad road(file.folder());
    if (!road.begun())
        return {true, QString()};
    return road.stepEach(
        [&which](const OrderState& order) {
            return waitsUntold(order) && (which.isEmpty() || which.contains(order.order));
        },
        Step::Kept);
}

} // namespace vortel
