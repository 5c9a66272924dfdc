/*
 * Fetches the turnovers of one account in a single run and turns them into TImpPlatba records.
 * downloadTurnovers() logs in, reads the account list, chooses the account, asks for the filtered
 * turnovers and logs out; a step that fails after the login logs out as well. turnoverQuery()
 * builds the request and readTurnover() makes a record of each element of the reply. The turnover
 * query names only the counter account, so the client's own account has to be chosen in a request
 * before it.
 */
#include "vortel/turnoverexport.h"

#include "vortel/bankclient.h"
#include "vortel/exportsession.h"
#include "vortel/replyreader.h"

#include "common/model/tgetobratysetup.h"
#include "common/time/tdatetime.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace vortel {

namespace {

// Takes the first character of the locale's short date format that is neither a letter nor a
// space: "dd.MM.yyyy" gives "." and "M/d/yy" gives "/". The slash at the end serves a format that
// has no such character.
QString regionalDateSeparator()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter() && !c.isSpace())
            return QString(c);
    return QStringLiteral("/");
}

QString queryDate(double date)
{
    return regionalQueryDate(tdate::toQDate(date));
}

} // namespace

QString regionalQueryDate(const QDate& day)
{
    const QString separator = regionalDateSeparator();
    return QString::number(day.day()) + separator + QString::number(day.month()) + separator
         + QString::number(day.year());
}

namespace {

// Only exactly 1 counts as switched on; any other value is sent as "0".
QString flag(uint8_t value)
{
    return value == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// Tries day first, then year first, then the locale's short format. A text that fits one of the
// two patterns is not tried further: "31.2.2010" fits the first, makes an invalid date and is
// given back as no date.
std::optional<QDate> readDate(const QString& text)
{
    static const QRegularExpression dayFirst(QStringLiteral("^\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{4})\\s*$"));
    // Open at the end, so a time may follow the day: "2010-03-05T12:00" is read as 5 March 2010.
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})"));
    QDate date;
    if (const auto m = dayFirst.match(text); m.hasMatch())
        // outside the reader: a date in the bank's turnover export
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m = iso.match(text); m.hasMatch())
        // outside the reader: a date in the bank's turnover export
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else
        date = QLocale().toDate(text.trimmed(), QLocale::ShortFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString cut(const QString& text)
{
    return text.left(255);
}

} // namespace

int64_t amountInCents(const QString& text)
{
    // At most fifteen digits before the separator, so that the value times 100 stays well inside
    // 64 bits. A longer number, or one with blanks between its digits, does not match and gives 0,
    // which a caller cannot tell from a real zero.
    static const QRegularExpression amount(QStringLiteral("^\\s*([+-]?)(\\d{1,15})(?:[.,](\\d*))?\\s*$"));
    const QRegularExpressionMatch m = amount.match(text);
    if (!m.hasMatch())
        return 0;
    int64_t cents = m.captured(2).toLongLong() * 100; // outside the reader: an amount in the bank's turnover export
    const QString fraction = m.captured(3);
    // Padding makes one decimal digit mean tens of cents: "12.3" gives 1200 + 30 = 1230. No
    // fraction at all is padded to "00".
    cents += fraction.left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    // Half a cent and more rounds away from zero.
    if (fraction.size() > 2 && fraction[2] >= QLatin1Char('5'))
        cents += 1;
    // The sign comes last, so rounding works on the bare amount: "-12,345" gives 1200 + 34 + 1 =
    // 1235 and then -1235.
    return m.captured(1) == QLatin1String("-") ? -cents : cents;
}

bool readTurnover(QStringView turnover, TImpPlatba* record)
{
    auto field = [turnover](const char* name) { return childText(turnover, QLatin1String(name)); };
    // Read before anything is written, so a turnover without a readable date leaves the record
    // untouched.
    const std::optional<QDate> date = readDate(field("maturity-date"));
    if (!date)
        return false;
    record->protiucet = cut(field("counter-prefix") + QLatin1Char('-') + field("counter-account")
                            + QLatin1Char('/') + field("counter-bank"));
    record->doklad = cut(field("statement"));
    record->centy = amountInCents(field("amount"));
    // A float carries about seven significant digits, so centy is the exact amount and suma an
    // approximation of it.
    record->suma = float(double(record->centy) / 100.0);
    // Type 2 is for amounts above zero; zero, and with it an amount that could not be read, falls
    // under type 1.
    record->typ = record->centy > 0 ? 2 : 1;
    record->vs = cut(field("variable-symb"));
    record->ks = cut(field("constant-symb"));
    record->ss = cut(field("spec-symb"));
    record->datum = tdate::fromQDate(*date);
    const QString first = StripControlChars(cut(field("message1")));
    const QString second = StripControlChars(cut(field("message2")));
    // Two messages of 255 characters with " / " between them make 513, so the joined text is cut
    // once more. With only one message present no separator is added.
    record->text = cut(!first.isEmpty() && !second.isEmpty() ? first + QStringLiteral(" / ") + second
                                                               : first + second);
    return true;
}

QList<std::pair<QString, QString>> turnoverQuery(const TGetObratySetup& f)
{
    using T = TGetObratySetup;
    return {
        {QStringLiteral("no_f_no_do"), queryDate(f.datumDo)},
        {QStringLiteral("no_f_no_od"), queryDate(f.datumOd)},
        {QStringLiteral("no_s_how_much"), QStringLiteral("showall")},
        {QStringLiteral("no_f_predcislo"), f.texty[T::CounterPrefix]},
        {QStringLiteral("no_f_cislo"), f.texty[T::CounterNumber]},
        {QStringLiteral("no_f_banka"), f.texty[T::CounterBank]},
        {QStringLiteral("no_f_vs"), f.texty[T::Vs]},
        {QStringLiteral("no_f_ks"), f.texty[T::Ks]},
        {QStringLiteral("no_f_ss"), f.texty[T::Ss]},
        {QStringLiteral("no_f_amount1"), QStringLiteral("0.01")},
        {QStringLiteral("no_f_amount2"), QStringLiteral("999999999999")},
        {QStringLiteral("no_c_poplatky"), flag(f.volby[T::Fees])},
        {QStringLiteral("no_direction"), QString()},
        {QStringLiteral("no_s_amounts"), QStringLiteral("amntnone")},
        {QStringLiteral("no_c_karty"), flag(f.volby[T::Cards])},
        {QStringLiteral("no_c_ebprik"), flag(f.volby[T::EbOrders])},
        {QStringLiteral("no_c_ostatne"), flag(f.volby[T::Others])},
        {QStringLiteral("no_c_kreditne"), flag(f.volby[T::Credits])},
        {QStringLiteral("no_c_debetne"), flag(f.volby[T::Debits])},
        {QStringLiteral("no_c_zps"), flag(f.volby[T::Foreign])},
        {QStringLiteral("no_c_tps"), flag(f.volby[T::Domestic])},
        {QStringLiteral("no_c_prior"), flag(f.volby[T::Priority])},
        {QStringLiteral("currency"), f.mena},
    };
}

TTurnoverDownload downloadTurnovers(const TBankEndpoint& endpoint, const TProgSetup& setup,
                                    const TGetObratySetup& filter, int account,
                                    const std::function<void(int)>& progress,
                                    const std::atomic<bool>* cancel)
{
    auto step = [&progress](int position) {
        if (progress)
            progress(position);
    };
    TTurnoverDownload result;
    // Refused before a client exists: nothing is sent and progress is not called.
    if (account < 0) {
        result.message = QStringLiteral("Nie je vybraný účet.");
        return result;
    }
    TBankClient client(endpoint, setup, cancel);
    const TLoginResult login = exportLogin(client, setup, endpoint);
    step(5);
    // No logout here, as there is no login to close. The result's status is Error from the start,
    // so the early returns only add a message.
    if (login.failed) {
        result.message = login.message;
        return result;
    }
    step(25);

    const TBankReply list = client.get(QStringLiteral("/ebanking/accounts/ibxaccounts.xml"));
    step(45);
    // Two kinds of failure share this exit: a request that failed has its own error, while an
    // answer that came through may hold the bank's error element.
    if (!list.ok || ReplyHasElement(QStringLiteral("error"), list.text)) {
        result.message = list.ok ? ReplyErrorText(list.text) : list.error;
        exportLogout(client);
        return result;
    }
    // The items are views into list.text, so list has to live until the selection query below has
    // been built.
    const QList<QStringView> accounts =
        itemsOf(list.text, QStringLiteral("reply-account-list"), QStringLiteral("account-data"));
    // Positions count from 0 and the message from 1: with two accounts, position 2 is refused as
    // account 3.
    if (account >= accounts.size()) {
        result.message = QStringLiteral("Účet %1 banka nepozná.").arg(account + 1);
        exportLogout(client);
        return result;
    }
    const QStringView chosen = accounts[account];
    const TBankReply selection = client.get(
        QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml"),
        {{QStringLiteral("uid"), childText(chosen, QStringLiteral("account-id"))},
         {QStringLiteral("utyp"), childText(chosen, QStringLiteral("account-type"))},
         {QStringLiteral("ucis"), childText(chosen, QStringLiteral("account-number"))},
         {QStringLiteral("uprcis"), childText(chosen, QStringLiteral("account-prefix"))}});
    step(55);
    if (!selection.ok || !ReplyIsOk(selection.text)) {
        result.message = selection.ok ? ReplyErrorText(selection.text) : selection.error;
        exportLogout(client);
        return result;
    }

    const TBankReply reply = client.get(QStringLiteral("/ebanking/accto/ibxtofilter.xml"), turnoverQuery(filter));
    if (!reply.ok) {
        result.message = reply.error;
    } else if (ReplyHasElement(QStringLiteral("error"), reply.text)) {
        result.message = ReplyErrorText(reply.text);
    } else if (!ReplyHasElement(QStringLiteral("turnovers"), reply.text)) {
        result.message = QStringLiteral("Banka neposlala zoznam obratov.");
    } else {
        bool whole = true;
        result.status = TurnoverStatus::Ok;
        // Reading stops at the first turnover that cannot be read. The records before it are kept
        // and the status becomes Partial, as it also does when itemsOf() clears whole. An empty
        // but complete list stays Ok.
        for (QStringView item : itemsOf(reply.text, QStringLiteral("turnovers"), QStringLiteral("turnover"), &whole)) {
            TImpPlatba record;
            if (!readTurnover(item, &record)) {
                whole = false;
                break;
            }
            result.turnovers.append(record);
        }
        if (!whole) {
            result.status = TurnoverStatus::Partial;
            result.message = QStringLiteral("Zoznam obratov od banky nie je úplný.");
        }
    }
    step(85);
    // Reached by every outcome of the turnover request, so the login is closed after an error
    // reply too.
    exportLogout(client);
    step(100);
    return result;
}

} // namespace vortel
