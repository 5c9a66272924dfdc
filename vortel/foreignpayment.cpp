#include "vortel/foreignpayment.h"

#include "vortel/certifyrequest.h"
#include "vortel/orderroad.h"
#include "vortel/paymentwire.h"
#include "vortel/replyreader.h"
#include "common/text/bankamount.h"

namespace vortel {

TPlatbaData foreignOrderOnRoad(const TForeignPayment& payment, int64_t cents)
{
    auto cut = [](const QString& text) { return text.left(255); };
    TPlatbaData order;
    order.Klient = cut(payment.name);
    order.Mena = cut(payment.currency);
    order.Cislo = cut(payment.account);
    order.KodBanky = cut(payment.bic);
    return withCentsSent(order, cents);
}

TQuery foreignPaymentQuery(const TForeignPayment& p, int64_t cents)
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    auto key = [](const char* name) { return QLatin1String(name); };
    TQuery q = {{key("zps_menoprijemcu"), p.name},
                {key("zps_ucetprijemcu"), p.account},
                {key("zps_adrprijulica"), p.street},
                {key("zps_adrprijmesto"), p.town},
                {key("zps_adrprijstat"), itemCode(p.country, 2)},
                {key("zps_bankprijmeno"), p.bankName},
                {key("zps_bankprijadrulica"), p.bankStreet},
                {key("zps_bankprijadrmesto"), p.bankTown},
                {key("zps_bankprijadrstat"), itemCode(p.bankCountry, 2)}};
    for (int i = 0; i < 4; ++i)
        q.append({QStringLiteral("zps_specifikplatby%1").arg(i + 1), p.specification[i]});
    q.append({key("zps_konfirmacia"), flag(p.confirm)});
    // The fax goes only with a confirmation asked for.
    q.append({key("zps_konfirmaciafax"), p.confirm ? p.fax : QString()});
    for (int i = 0; i < 3; ++i)
        q.append({QStringLiteral("zps_oznamybanke%1").arg(i + 1), p.notices[i]});
    q.append({key("zps_mena"), p.currency});
    q.append({key("zps_suma"), wireAmount(cents)});
    q.append({key("zps_datumsplatnosti"), wireDate(p.dueDate)});
    q.append({key("zps_individualpodm"), QStringLiteral("0")});
    q.append({key("zps_bic"), p.bic});
    q.append({key("zps_cc"), p.cc});
    q.append({key("zps_platobnytitul"), p.title});
    q.append({key("zps_sposobrealizacie"), QString::number(p.realization + 1)});
    q.append({key("zps_poplatkyznasa"), QString::number(p.fees + 1)});
    q.append({key("zps_kontaktnaosoba"), p.contact});
    q.append({key("zps_kontaktnaosobatelcislo"), p.phone});
    q.append({key("zps_zrychlenaplatba"), flag(p.express)});
    q.append({key("pa"), p.certification == 0 ? QStringLiteral("7") : QStringLiteral("1")});
    return q;
}

namespace {

// Each row: its label and the parts of its value, children of
// "fpayment-info" and the separators between them (in quotes: literal).
struct TSummaryRow {
    const char* label;
    std::initializer_list<const char*> parts;
};

const TSummaryRow kRows[] = {
    {"Meno príjemcu", {"beneficiary-name"}},
    {"Číslo účtu/IBAN", {"acctidben"}},
    {"Ulica/Mesto/Štát", {"beneficiary-street", "', '", "beneficiary-town", "', '", "beneficiary-country"}},
    {"Banka príjemcu", {"bankben-name"}},
    {"BIC/CC kód banky", {"biccode", "'/'", "cccode"}},
    {"Ulica/Mesto/Štát", {"bankben-street", "', '", "bankben-town", "', '", "bankben-country"}},
    {"Suma", {"amount", "' '", "currency"}},
    {"Dátum splatnosti", {"matur_date"}},
    {"Platobný titul", {"trnlabel"}},
    {"Spôsob realizácie", {"trntype"}},
    {"Poplatky znáša", {"feestype"}},
    {"Kontaktná osoba", {"contactperson"}},
    {"Tel. číslo kontakt. osoby", {"contactpersontel"}},
    {"Konfirmácia pre príjemcu", {"confirmfaxflag"}},
    {"Fax konfirmácie", {"confirmfax"}},
    {"Špecifikácia platby", {"trnpurpose1"}},
    {"", {"trnpurpose2"}},
    {"", {"trnpurpose3"}},
    {"", {"trnpurpose4"}},
    {"Oznamy banke", {"addinfos1"}},
    {"", {"addinfos2"}},
    {"", {"addinfos3"}},
};

// The bank echoes what was typed: "&" and "<" come back as XML entities.
QString withoutEntities(QString text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

namespace {

QString filledIn(const QString& field)
{
    return QStringLiteral("Pole „%1“ nie je vyplnené. Banka platbu bez neho neprijme.").arg(field);
}

} // namespace

std::optional<TForeignFieldProblem> foreignPaymentProblem(const TForeignPayment& p, int lastStep)
{
    auto required = [](const QString& value, const char* control, int step,
                       const QString& field) -> std::optional<TForeignFieldProblem> {
        if (value.trimmed().isEmpty())
            return TForeignFieldProblem{QLatin1String(control), step, filledIn(field)};
        return std::nullopt;
    };
    // What is typed goes to the bank as it is: the form of an account, an
    // IBAN, a BIC or a payment title is the bank's to judge, and it tells
    // what it refuses. A check here could only be right for some countries
    // (an account of digits is right in one, wrong where IBANs are the rule).
    // A field left empty is told here all the same, on the step that holds
    // it: no bank takes a foreign order without it, whatever the country,
    // and the person learns it before anything is sent rather than from a
    // refusal after the order went out.
    if (auto problem = required(p.name, "KlMeno", 1, QStringLiteral("Meno príjemcu")))
        return problem;
    if (auto problem = required(p.account, "CisloUct", 1, QStringLiteral("Číslo účtu/IBAN")))
        return problem;
    if (auto problem = required(p.bankName, "BnkNazov", 1, QStringLiteral("Názov banky príjemcu")))
        return problem;
    if (auto problem = required(p.bic, "BnkBIC", 1, QStringLiteral("BIC kód")))
        return problem;
    if (auto problem = required(p.bankTown, "BnkMesto", 1, QStringLiteral("Mesto banky príjemcu")))
        return problem;
    if (p.bankCountry.trimmed().isEmpty())
        return TForeignFieldProblem{QStringLiteral("BnkStat"), 1, QStringLiteral("Vyberte štát banky príjemcu.")};
    if (p.currency.trimmed().isEmpty())
        return TForeignFieldProblem{QStringLiteral("Mena"), 1, QStringLiteral("Vyberte menu platby.")};
    if (auto problem = required(p.title, "PlTitul", 1, QStringLiteral("Platobný titul")))
        return problem;
    if (lastStep < 2)
        return std::nullopt;
    if (auto problem = required(p.contact, "KOsoba", 2, QStringLiteral("Kontaktná osoba")))
        return problem;
    if (auto problem = required(p.phone, "TelCislo", 2, QStringLiteral("Telefónne číslo (medzinárodné)")))
        return problem;
    return std::nullopt;
}

QStringList foreignSummaryLabels()
{
    QStringList out;
    for (const TSummaryRow& row : kRows)
        out << QString::fromUtf8(row.label);
    return out;
}

QStringList foreignSummaryValues(QStringView reply)
{
    const QString parent = QStringLiteral("fpayment-info");
    QStringList out;
    for (const TSummaryRow& row : kRows) {
        QString value;
        for (const char* part : row.parts) {
            const QString p = QString::fromUtf8(part);
            if (p.startsWith(QLatin1Char('\'')))
                value += p.mid(1, p.size() - 2);
            else if (p == QLatin1String("amount"))
                value += bankamount::shown(ElementText(parent, p, reply));
            else
                value += withoutEntities(ElementText(parent, p, reply));
        }
        out << value;
    }
    return out;
}

} // namespace vortel
