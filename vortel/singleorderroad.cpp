#include "vortel/singleorderroad.h"

#include "vortel/listhandover.h"
#include "vortel/masspaymententry.h"
#include "vortel/orderroad.h"
#include "vortel/orderstore.h"

#include "common/text/numfmt.h"

#include <QFileInfo>

namespace vortel {

using orderroadformat::Step;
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

// A folder whose single orders were kept in the record of the roads
// ("OffData.bnk.cesta") by an earlier version: those still untold are taken
// into the database, then marked told on the record. A run that ends
// between the two tells them once more, never less.
void takeOverSingleOrders(const QString& folder, TOrderStore& store)
{
    const TOrderRoad road(folder);
    if (!road.begun())
        return;
    const TRoadLoad known = road.load();
    QList<TStoredStep> copies;
    QList<quint64> taken;
    for (const OrderState& order : known.orders) {
        if (!waitsUntold(order) || !order.content)
            continue;
        TStoredStep copy;
        copy.step = order.step;
        copy.where = order.where;
        copy.content = order.content;
        copy.cents = centsOnRoad(*order.content);
        copies << copy;
        taken << order.order;
    }
    if (copies.isEmpty())
        return;
    TStoreResult added;
    store.addAll(copies, &added);
    if (added)
        road.stepEach([&taken](const OrderState& order) { return taken.contains(order.order); }, Step::Kept);
}

} // namespace

// Single orders are kept in the orders' database (orderstore.h): each step
// one transaction, the amount in whole cents beside the order.
TListResult TSingleOrderRoad::sending(const TPlatbaData& order)
{
    TOrderStore store(folder_);
    if (const TStoreResult opened = store.open(); !opened)
        return {false, opened.message};
    TStoredStep step;
    step.step = Step::Sending;
    step.where = singleOrderWhere(kind_);
    step.content = order;
    step.cents = centsOnRoad(order);
    TStoreResult kept;
    const quint64 id = store.add(step, &kept);
    if (!kept)
        return {false, kept.message};
    order_ = id;
    return {true, QString()};
}

TListResult TSingleOrderRoad::answered(Step step) const
{
    if (order_ == 0)
        return {true, QString()};
    TStoredStep outcome;
    outcome.step = step;
    // Should the database refuse even this (a disk that filled since the
    // order was sent), it still says the order is about to be sent: the
    // next opening tells that the bank may have it, which is the side that
    // never sends it twice; the caller tells the person so.
    TOrderStore store(folder_);
    TStoreResult kept = store.open();
    if (kept)
        kept = store.record(order_, outcome);
    return {kept.ok, kept.message};
}

TListResult TSingleOrderRoad::certified() const
{
    if (order_ == 0)
        return {true, QString()};
    TOrderStore store(folder_);
    TStoreResult done = store.open();
    if (done) {
        TStoredStep step;
        step.step = Step::Done;
        done = store.record(order_, step);
    }
    return {done.ok, done.message};
}

TUntoldSingleOrders singleOrdersLeftUntold(const TOffLineFile& file)
{
    TUntoldSingleOrders out;
    TOrderStore store(file.folder());
    // A folder never sent a single order from has no database to read; the
    // record of an earlier version may still hold some.
    if (!store.exists() && !QFileInfo::exists(TOrderRoad(file.folder()).recordPath()))
        return out;
    if (!store.open())
        return out;
    takeOverSingleOrders(file.folder(), store);
    for (const TStoredOrder& order : store.waiting()) {
        if (!storedWaitsUntold(order) || !order.content)
            continue;
        out.identities.append(order.id);
        out.lines.append(singleOrderLine(order.where, *order.content, order.cents));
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
    TOrderStore store(file.folder());
    if (!store.exists())
        return {true, QString()};
    if (const TStoreResult opened = store.open(); !opened)
        return {false, opened.message};
    QList<std::pair<quint64, TStoredStep>> told;
    TStoredStep kept;
    kept.step = Step::Kept;
    for (const TStoredOrder& order : store.waiting())
        if (storedWaitsUntold(order) && (which.isEmpty() || which.contains(order.id)))
            told.append({order.id, kept});
    const TStoreResult written = store.record(told);
    return {written.ok, written.message};
}

} // namespace vortel
