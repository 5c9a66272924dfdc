/*
 * Carries bank turnovers from a download to the texts and values an entry needs. The filter built
 * from the two direction boxes goes to the bank, and the reply is sorted once more by the number
 * from directionFilter, since the request alone doesn't settle what comes back. The resulting list
 * can be handed to TTurnoverList, which owns the turnovers and keeps the shown position. The
 * turnover at that position is what the label and fill functions take, and neither of them changes
 * it.
 */
#include "kasor/statementimport.h"

#include "common/model/timpplatba.h"
#include "common/model/typx.h"
#include "common/statement/paymentmatch.h"
#include "common/statement/readrefusal.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <QStringList>

namespace statementimport {

namespace {

constexpr int kDebit = 1;
constexpr int kCredit = 2;
constexpr int kTextLimit = 255;

// The limit counts QChar units, not bytes; a shorter text comes back whole.
QString cut(const QString& text)
{
    return text.left(kTextLimit);
}

} // namespace

int directionFilter(bool vklady, bool vybery)
{
    if (vklady && vybery)
        return statement::kAllKinds;
    if (vybery)
        return kDebit;
    // Reached with credits alone and also with neither box ticked, so the filter is never empty.
    return kCredit;
}

bool passes(const TImpPlatba& turnover, int filter)
{
    return filter == statement::kAllKinds || turnover.typ == filter;
}

std::optional<Message> readResultMessage(int result, const QString& damage)
{
    const std::optional<statement::Refusal> refusal = statement::refusalOf(result, damage);
    if (!refusal)
        return std::nullopt;
    return Message{refusal->caption, refusal->text};
}

Message bankNotAvailable()
{
    return {QStringLiteral("Chyba!"), QStringLiteral("Modul Databanking nie je k dispozícii.")};
}

Message nothingDownloaded()
{
    return {QStringLiteral("Chyba!"),
            QStringLiteral("Nepodarilo sa prevziať žiadne obraty. Skontrolujte či je správne nastavené obdobie.")};
}

Message incompleteDownload()
{
    return {QStringLiteral("Chyba!"), QStringLiteral("Zoznam obratov z banky nie je úplný, niektoré platby môžu "
                                                     "chýbať. Skúste ich prevziať znovu.")};
}

Message noTurnoverInStatement(bool vklady, bool vybery)
{
    // Goes through directionFilter so that the message names the kind the filter really keeps:
    // with neither box ticked it speaks of a credit.
    const int filter = directionFilter(vklady, vybery);
    const QString what = filter == statement::kAllKinds ? QStringLiteral("žiadny obrat")
                       : filter == 1                    ? QStringLiteral("žiadny výber")
                                                        : QStringLiteral("žiadny vklad");
    return {QStringLiteral("Informácia"), QStringLiteral("Vybraný výpis neobsahuje %1.").arg(what)};
}

// Takes over the turnovers and destroys the previous ones, so a pointer obtained earlier from
// current() must not be used afterwards. The position returns to 0, as an old one could lie beyond
// the end of a shorter list.
void TTurnoverList::replace(statement::TurnoverList turnovers)
{
    items_ = std::move(turnovers);
    index_ = 0;
}

void TTurnoverList::clear()
{
    items_.clear();
    index_ = 0;
}

const TImpPlatba* TTurnoverList::current() const
{
    // In an empty list index_ is 0 and count() is 0, so the range test fails and null is returned.
    // The list keeps ownership of what it returns.
    return index_ >= 0 && index_ < count() ? items_[std::size_t(index_)].get() : nullptr;
}

bool TTurnoverList::next()
{
    if (!hasNext())
        return false;
    ++index_;
    return true;
}

bool TTurnoverList::previous()
{
    if (!hasPrevious())
        return false;
    --index_;
    return true;
}

QString TTurnoverList::counterText() const
{
    return QString::number(index_ + 1) + QLatin1Char('/') + QString::number(count());
}

TurnoverLabels turnoverLabels(const TImpPlatba& turnover, const TYpx& ypx)
{
    TurnoverLabels labels;
    labels.cisloUctu = cut(turnover.protiucet);
    labels.doklad = cut(turnover.doklad);
    // The amount keeps its sign here, unlike in turnoverFill; the blank at the end of the format
    // separates it from the currency.
    labels.suma = numfmt::formatFloat(QStringLiteral("0.00 "), turnover.amount()) + ypx.getMenaText();
    labels.vs = cut(turnover.vs);
    labels.ks = cut(turnover.ks);
    labels.ss = cut(turnover.ss);
    // A date of 0 means none is known: the label stays empty, and the year check below is skipped
    // too.
    labels.datum = turnover.datum > 0.0 ? tdate::format(turnover.datum, QStringLiteral("dd.MM.yyyy")) : QString();
    labels.text = cut(turnover.text);
    if (ypx.rok > 0 && turnover.datum > 0.0 && tdate::yearOf(turnover.datum) != ypx.rok)
        labels.mimoRoka = QStringLiteral("Obrat nie je z roku %1, za ktorý sa vedie tento denník.").arg(ypx.rok);
    return labels;
}

// Reports only the first failure, so the order matters: both days must be given before they are
// compared. The field starts as Od, hence only the branches that blame the last day set it. Today
// itself passes, and so does a period of one day.
Period checkPeriod(double od, double po, double today)
{
    Period p;
    if (od < 1.0) {
        p.refusal = QStringLiteral("Zadajte dátum „Výpis od“.");
    } else if (po < 1.0) {
        p.refusal = QStringLiteral("Zadajte dátum „do“.");
        p.field = Period::Field::Do;
    } else if (tdate::compareDays(od, today) > 0) {
        p.refusal = QStringLiteral("Dátum „Výpis od“ nesmie byť neskôr ako dnes.");
    } else if (tdate::compareDays(po, today) > 0) {
        p.refusal = QStringLiteral("Dátum „do“ nesmie byť neskôr ako dnes.");
        p.field = Period::Field::Do;
    } else if (tdate::compareDays(od, po) > 0) {
        p.refusal = QStringLiteral("Dátum „Výpis od“ nesmie byť neskôr ako dátum „do“.");
    }
    return p;
}

TurnoverFill turnoverFill(const TImpPlatba& turnover, const TYpx& ypx, bool useNumber, bool useText)
{
    TurnoverFill fill;
    fill.datum = turnover.datum;
    // A debit comes negative; the entry's amount is positive either way.
    fill.centy = turnover.typ == kDebit ? -turnover.centy : turnover.centy;
    // Made from the cents already turned positive, so text and number agree: a debit of -1250
    // cents gives 1250 and an amount of 12.50.
    fill.suma = numfmt::formatFloat(QStringLiteral("0.00"), double(fill.centy) / 100.0);
    // Left without a value when not asked for, which differs from a turnover whose voucher number
    // is empty.
    if (useNumber)
        fill.doklad = cut(turnover.doklad);
    if (useText)
        fill.popis = cut(turnover.text);
    const TVchodByt where = statement::decodeTurnover(ypx, turnover);
    fill.vchod = where.vchod;
    fill.cisloBytu = where.byt;
    fill.prijem = turnover.typ == kCredit;
    return fill;
}

TGetObratySetup downloadFilter(const QDate& from, const QDate& to, bool vklady, bool vybery, const TYpx& ypx)
{
    TGetObratySetup filter;
    filter.datumOd = tdate::fromQDate(from);
    filter.datumDo = tdate::fromQDate(to);
    // With both boxes ticked, or neither, the choices stay as TGetObratySetup sets them. For
    // neither, the request is therefore not narrowed to credits, and the sorting after the
    // download has to do it.
    if (vklady && !vybery) {
        filter.volby[TGetObratySetup::Credits] = 1;
        filter.volby[TGetObratySetup::Debits] = 0;
        filter.volby[TGetObratySetup::Fees] = 0;
    } else if (vybery && !vklady) {
        filter.volby[TGetObratySetup::Credits] = 0;
        filter.volby[TGetObratySetup::Debits] = 1;
    }
    filter.mena = ypx.hlavnaMena == 1 ? QStringLiteral("EUR") : QStringLiteral("SKK");
    return filter;
}

// The filter is taken by value because the banking function gets a pointer to it; whatever it does
// there doesn't reach the caller's copy.
Download downloadTurnovers(kasor::GetObratListFn getObratList, TProgSetup* setup, TGetObratySetup filter,
                           int account, int directionFilter, QProgressBar* progress)
{
    Download download;
    // The status is still NotAvailable from the default of Download.
    if (!getObratList || !setup)
        return download;
    // Starts at 1 and only 2 is tested afterwards, before the check for an empty list. A
    // broken-off download is thus reported as Incomplete even if no turnover passed the filter.
    int status = 1;
    const QList<TImpPlatba> received = getObratList(setup, &filter, account, progress, &status);
    for (const TImpPlatba& turnover : received)
        if (passes(turnover, directionFilter))
            download.turnovers.push_back(std::make_unique<TImpPlatba>(turnover));
    // Status 2: the bank broke the list off.
    if (status == 2)
        download.status = Download::Status::Incomplete;
    else if (download.turnovers.empty())
        download.status = Download::Status::Nothing;
    else
        download.status = Download::Status::Read;
    return download;
}

bool listsAccounts(const QStringList& entries)
{
    // Only the first entry is examined; an empty list counts as no accounts.
    return !entries.isEmpty() && !entries.front().startsWith(QStringLiteral("Databanking#"));
}

} // namespace statementimport
