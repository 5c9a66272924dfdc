/*
 * Builds the query that enters a domestic order and serves the choice lists for bank, constant
 * symbol and currency. domesticOrderQuery copies the text fields as they are and converts only the
 * flags, the amount, the date and the certification item. It checks nothing, so whatever has to be
 * valid must be so before the call. The lists are built on first use and shared by reference from
 * then on.
 */
#include "vortel/domesticorder.h"

#include "vortel/certifyrequest.h"
#include "vortel/paymentwire.h"

namespace vortel {

// The amount comes separately because TDomesticOrder has no field for it; 12.50 is passed as 1250.
// Fields left at their defaults are sent too: prefix, ss and repeatDays as "0", ks and vs as empty
// text.
TQuery domesticOrderQuery(const TDomesticOrder& o, int64_t cents)
{
    // A flag that is off is sent as "0" and not left out, so the query has the same keys for every
    // order.
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // The service fixes the order of the keys, so a new one has to go to its proper place. typu is
    // "2" for a future order and "0" for a current one. Nothing here ties repeat to repeatDays:
    // both go out as held. pa is derived from the item's position in the certification choice, not
    // from its text.
    return {{QStringLiteral("pu_predcislo"), o.prefix},
            {QStringLiteral("pu_cislo"), o.number},
            {QStringLiteral("pu_kbanky"), o.bankCode},
            {QStringLiteral("ks"), o.ks},
            {QStringLiteral("vs"), o.vs},
            {QStringLiteral("ss"), o.ss},
            {QStringLiteral("suma"), wireAmount(cents)},
            {QStringLiteral("mena"), o.currency},
            {QStringLiteral("poznamka"), o.note},
            {QStringLiteral("typu"), o.future ? QStringLiteral("2") : QStringLiteral("0")},
            // Sent for a current order too: the bank wants the key.
            {QStringLiteral("datum_valuty"), wireDate(o.dueDate)},
            {QStringLiteral("odvol"), flag(o.revocable)},
            {QStringLiteral("opak"), flag(o.repeat)},
            {QStringLiteral("opak_dni"), o.repeatDays},
            {QStringLiteral("zrpr"), flag(o.express)},
            {QStringLiteral("sprava_pre_banku"), QString()},
            {QStringLiteral("pay_back"), QString()},
            {QStringLiteral("pa"), certificationPa(o.certification)}};
}

const QStringList& domesticBankItems()
{
    // Cut the code by position, not at the dash: "0900- Slovenská sporiteľňa a.s." has no blank
    // before it, yet its first four characters still give 0900. The name is no key either, as 0720
    // and 1030 both name Národná banka Slovenska.
    static const QStringList items = {
        QStringLiteral("0200 - Všeobecná úverová banka a.s."),
        QStringLiteral("0720 - Národná banka Slovenska"),
        QStringLiteral("0900- Slovenská sporiteľňa a.s."),
        QStringLiteral("1030 - Národná banka Slovenska -  zúč.cent.MPS"),
        QStringLiteral("1100 - Tatra banka a.s."),
        QStringLiteral("1200 - UniBanka, a.s."),
        QStringLiteral("3000 - Slovenská záručná a rozvoj. banka, a.s."),
        QStringLiteral("3100 - Ľudová banka a.s. Bratislava"),
        QStringLiteral("4900 - Istrobanka a.s."),
        QStringLiteral("5200 - OTP Banka Slovensko, a.s."),
        QStringLiteral("5600 - Dexia Banka Slovensko a.s."),
        QStringLiteral("5900 - Prvá stavebná sporiteľňa a.s."),
        QStringLiteral("6500 - Poštová banka a.s."),
        QStringLiteral("7300 - ING Bank  N.V. Amsterdam"),
        QStringLiteral("7500 - Československá obchodní banka a.s., SR"),
        QStringLiteral("7930 - Stavebná sporiteľňa VUB Wustenrot"),
        QStringLiteral("8020 - CCredit Lyonnais  Bank Slovakia a.s."),
        QStringLiteral("8080 - HVB Bank Slovakia, a.s."),
        QStringLiteral("8100 - Komerční banka Bratislava a.s."),
        QStringLiteral("8120 - Banka Slovakia a.s. Banská Bystrica"),
        QStringLiteral("8130 - Citibank (Slovakia) a.s. Bratislava"),
        QStringLiteral("8160 - EXIMBANKA SR"),
        QStringLiteral("8170 - ČSOB stavebná sporiteľňa, a.s."),
        QStringLiteral("9950 - Autoriz. centrum SR a.s. 3T pre zúčt.PK"),
        QStringLiteral("9951 - Burza cenných papierov  a.s."),
    };
    return items;
}

const QStringList& constantSymbolItems()
{
    // The symbols are text with leading zeros: read as a number, "0008" would become 8 and lose
    // its four-character form. Wordings that end in "..." are shortened and serve only for
    // reading.
    static const QStringList items = {
        QStringLiteral("0001 - Platby za t. na zákl. práv. a vykonat. r..."),
        QStringLiteral("0008 - Platby za tovar bezhotovostné<option"),
        QStringLiteral("0038 - Bezhotovostné prostriedky na mzdy"),
        QStringLiteral("0058 - Bezhotovostné penále a poplatky z omeška..."),
        QStringLiteral("0068 - Prevody prostriedkov na mzdy a ostat. os..."),
        QStringLiteral("0138 - Bezhotovostné zrážky z miezd"),
        QStringLiteral("0168 - Bezhotovostné splátky úverov a pôžičiek"),
        QStringLiteral("0178 - Tržby za poskytnuté služby"),
        QStringLiteral("0298 - Ostatné bezhotovostné prevody"),
        QStringLiteral("0304 - Platby za služby prednostné"),
        QStringLiteral("0308 - Platby za služby bezhotovostné"),
        QStringLiteral("0358 - Platby určené na výplaty prostredníctvom..."),
        QStringLiteral("0379 - Ostatné príjmy, príjmy z pošt. poukážok"),
        QStringLiteral("0498 - Splátky úverov a pôžičiek"),
        QStringLiteral("0558 - Bezhotovostné ostatné finančné platby"),
        QStringLiteral("0934 - Dávky soc. zabezpečenia - prednostné pla..."),
        QStringLiteral("0968 - Ostatné bezhotovostné prevody"),
        QStringLiteral("1144 - platba prednostná - záloha"),
        QStringLiteral("1148 - platba - bežná záloha"),
        QStringLiteral("1744 - Vyúčtovanie dane u dane  z príjmov FP a ..."),
        QStringLiteral("1748 - vyučt. dane za posl. zdaňovacie obdobie ..."),
        QStringLiteral("3118 - poistné a príspevok zamestnávateľa do po..."),
        QStringLiteral("3344 - penále zo správy prednostné"),
        QStringLiteral("3348 - Penále zo správy"),
        QStringLiteral("3554 - platby poistného poisťovniam"),
        QStringLiteral("3558 - Bezhotovostné platby poistného poisťovňi..."),
    };
    return items;
}

const QStringList& domesticCurrencies()
{
    // The query sends the currency unchanged under "mena", so an item must stay a bare code. EUR
    // comes first and is also the default in TDomesticOrder.
    static const QStringList items = {QStringLiteral("EUR"), QStringLiteral("SKK")};
    return items;
}

} // namespace vortel
