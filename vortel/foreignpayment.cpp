#include "vortel/foreignpayment.h"

#include "vortel/certifyrequest.h"
#include "vortel/paymentwire.h"
#include "vortel/replyreader.h"
#include "common/text/bankamount.h"

#include <QRegularExpression>

namespace vortel {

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

QString compact(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out.toUpper();
}

bool isAsciiLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString filledIn(const QString& field)
{
    return QStringLiteral("Pole „%1“ nie je vyplnené. Banka platbu bez neho neprijme.").arg(field);
}

QString typedIn(const QString& text, const QString& field)
{
    return QStringLiteral("„%1“ v poli „%2“ ").arg(text.trimmed(), field);
}

std::optional<TForeignFieldProblem> accountProblem(const QString& typed)
{
    const QString field = QStringLiteral("Číslo účtu/IBAN");
    const QString account = compact(typed);
    if (account.isEmpty())
        return TForeignFieldProblem{QStringLiteral("CisloUct"), 1, filledIn(field)};
    if (isAsciiLetter(account.front()) || account.front().isLetter()) {
        if (ibanIsValid(account))
            return std::nullopt;
        static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$"));
        const QString why = form.match(account).hasMatch()
                              ? QStringLiteral("nie je platný IBAN: jeho kontrolné číslice nesedia. Skontrolujte, "
                                               "či je správne opísaný.")
                              : QStringLiteral("nie je platný IBAN. IBAN sa začína kódom štátu (dve písmená) a dvomi "
                                               "kontrolnými číslicami, napríklad DE89 3704 0044 0532 0130 00.");
        return TForeignFieldProblem{QStringLiteral("CisloUct"), 1, typedIn(typed, field) + why};
    }
    static const QRegularExpression number(QStringLiteral("^[0-9]([0-9/-]{0,32}[0-9])?$"));
    if (number.match(account).hasMatch())
        return std::nullopt;
    return TForeignFieldProblem{QStringLiteral("CisloUct"), 1,
                                typedIn(typed, field)
                                    + QStringLiteral("nie je číslo účtu ani IBAN. Číslo účtu tvoria číslice (oddelené "
                                                     "najviac pomlčkou alebo lomkou), IBAN sa začína kódom štátu, "
                                                     "napríklad DE89 3704 0044 0532 0130 00.")};
}

} // namespace

bool ibanIsValid(const QString& text)
{
    const QString iban = compact(text);
    if (iban.size() < 15 || iban.size() > 34)
        return false;
    for (int i = 0; i < iban.size(); ++i) {
        const QChar c = iban[i];
        const bool ok = i < 2 ? isAsciiLetter(c) : (i < 4 ? isAsciiDigit(c) : isAsciiLetter(c) || isAsciiDigit(c));
        if (!ok)
            return false;
    }
    // The country and the check digits go to the end; letters count 10 to 35.
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (QChar c : moved) {
        const int value = isAsciiDigit(c) ? c.unicode() - '0' : c.unicode() - 'A' + 10;
        remainder = (value >= 10 ? remainder * 100 : remainder * 10) + value;
        remainder %= 97;
    }
    return remainder == 1;
}

bool bicIsValid(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Z]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    return form.match(text.trimmed().toUpper()).hasMatch();
}

std::optional<TForeignFieldProblem> foreignPaymentProblem(const TForeignPayment& p, int lastStep)
{
    auto required = [](const QString& value, const char* control, int step,
                       const QString& field) -> std::optional<TForeignFieldProblem> {
        if (value.trimmed().isEmpty())
            return TForeignFieldProblem{QLatin1String(control), step, filledIn(field)};
        return std::nullopt;
    };
    if (auto problem = required(p.name, "KlMeno", 1, QStringLiteral("Meno príjemcu")))
        return problem;
    if (auto problem = accountProblem(p.account))
        return problem;
    if (auto problem = required(p.bankName, "BnkNazov", 1, QStringLiteral("Názov banky príjemcu")))
        return problem;
    if (auto problem = required(p.bic, "BnkBIC", 1, QStringLiteral("BIC kód")))
        return problem;
    if (!bicIsValid(p.bic))
        return TForeignFieldProblem{
            QStringLiteral("BnkBIC"), 1,
            typedIn(p.bic, QStringLiteral("BIC kód"))
                + QStringLiteral("nie je BIC kód banky. BIC má 8 alebo 11 znakov: 4 písmená banky, 2 písmená štátu, "
                                 "2 znaky miesta a prípadne 3 znaky pobočky, napríklad GIBASKBX.")};
    if (auto problem = required(p.bankTown, "BnkMesto", 1, QStringLiteral("Mesto banky príjemcu")))
        return problem;
    if (p.bankCountry.trimmed().isEmpty())
        return TForeignFieldProblem{QStringLiteral("BnkStat"), 1, QStringLiteral("Vyberte štát banky príjemcu.")};
    if (p.currency.trimmed().isEmpty())
        return TForeignFieldProblem{QStringLiteral("Mena"), 1, QStringLiteral("Vyberte menu platby.")};
    if (auto problem = required(p.title, "PlTitul", 1, QStringLiteral("Platobný titul")))
        return problem;
    static const QRegularExpression title(QStringLiteral("^\\s*[0-9]{3}\\s*$"));
    if (!title.match(p.title).hasMatch())
        return TForeignFieldProblem{QStringLiteral("PlTitul"), 1,
                                    typedIn(p.title, QStringLiteral("Platobný titul"))
                                        + QStringLiteral("nie je kód platobného titulu. Zadajte trojmiestny kód "
                                                         "alebo ho vyberte zo zoznamu.")};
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
