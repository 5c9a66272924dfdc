/*
 * Supplies the choice lists of a foreign payment. Each is a function-local static, filled on the
 * first call and handed out by const reference for the rest of the run, so callers share one copy.
 * Positions and leading codes matter more than wording: foreignPaymentQuery sends some choices by
 * position and takes a code from others.
 */
#include "vortel/foreigncodelists.h"

#include <QHash>

namespace vortel {

const QStringList& countryItems()
{
    // The include supplies the items between the braces, so that file may hold nothing but
    // comma-separated initializers. foreignPaymentQuery asks for a two-character code from the
    // chosen country, so the code has to come first in each item.
    static const QStringList items = {
#include "vortel/countrynames.inc"
    };
    return items;
}

const QStringList& paymentTitleItems()
{
    // The lambda runs once and joins the codes with their wordings. The order comes from codes
    // alone and isn't ascending (695 follows 960), so don't sort it.
    static const QStringList items = [] {
        // The bank's order of the title codes.
        static const char* const codes[] = {
            "110", "120", "210", "215", "220", "230", "235", "240",
            "245", "250", "285", "330", "335", "340", "348", "352",
            "355", "360", "372", "410", "620", "690", "720", "735",
            "770", "820", "835", "910", "920", "940", "945", "960",
            "695", "122", "225", "710", "760", "840", "112", "132",
            "199", "218", "222", "232", "238", "242", "255", "299",
            "312", "320", "325", "378", "382", "390", "399", "499",
            "520", "530", "531", "550", "599", "622", "625", "629",
            "631", "634", "645", "646", "650", "712", "713", "714",
            "715", "716", "718", "725", "740", "741", "746", "799",
            "810", "812", "813", "814", "815", "816", "818", "825",
            "899", "946", "950", "970", "971", "972", "973", "990",
            "999", "790", "370", "640", "533", "540", "628", "260",
            "261", "262", "263", "264", "265", "266", "267", "270",
            "275", "295", "333", "334", "350", "510", "637", "750",
            "795", "850", "930", "947", "949", "365", "130", "310",
            "315", "316", "329", "331", "332", "345", "346", "347",
            "366", "379", "380", "392", "395", "397", "532", "535",
            "545", "611", "614", "616", "617", "632", "635", "693",
            "717", "722", "745", "755", "769", "817", "822", "855",
            "363", "375", "376", "377", "393", "100", "388", "612",
            "613", "615", "618", "845", "385", "386", "387",        };
        // The wordings the bank's own form gives.
        const QHash<QString, QString> wording = {
            {QStringLiteral("110"), QStringLiteral("Vývoz tovaru")},
            {QStringLiteral("120"), QStringLiteral("Dovoz tovaru")},
            {QStringLiteral("920"), QStringLiteral("Pevody medzi bankami")},
            {QStringLiteral("380"), QStringLiteral("nepoužívať !!!")},
            {QStringLiteral("375"), QStringLiteral("Vládne príjmy a výdavky - nepoužívať !!")},
            {QStringLiteral("385"), QStringLiteral("Služby v oblasti vzdel. - kult. - ... nepoužívať !!")},
            {QStringLiteral("100"), QStringLiteral("Cezhran.prev.do 12500 EUR v EUR v rámci EU a EHP")},
        };
        QStringList out;
        for (const char* code : codes) {
            const QString c = QLatin1String(code);
            // value gives an empty QString for a code the hash lacks: 110 becomes "110 - Vývoz
            // tovaru", while 122 stays "122". A wording whose code is missing from codes would
            // never show.
            const QString text = wording.value(c);
            out << (text.isEmpty() ? c : c + QStringLiteral(" - ") + text);
        }
        return out;
    }();
    return items;
}

const QStringList& foreignCurrencies()
{
    // foreignPaymentQuery sends the currency as held, so an item has to remain a bare code without
    // a description.
    static const QStringList items = {
        QStringLiteral("EUR"), QStringLiteral("SKK"), QStringLiteral("AUD"), QStringLiteral("CAD"),
        QStringLiteral("CHF"), QStringLiteral("CZK"), QStringLiteral("DKK"), QStringLiteral("GBP"),
        QStringLiteral("HUF"), QStringLiteral("JPY"), QStringLiteral("NOK"), QStringLiteral("PLN"),
        QStringLiteral("SEK"), QStringLiteral("SIT"), QStringLiteral("USD"),
    };
    return items;
}

const QStringList& realizationItems()
{
    // The order is part of what is sent: SWIFT goes out as 1, the cheque to the payee's address as
    // 2, personal collection as 3. Moving or inserting an item changes what the bank is told.
    static const QStringList items = {QStringLiteral("S - SWIFT"), QStringLiteral("A - Šekom na adresu príjemcu"),
                                      QStringLiteral("O - Šekom k osobnému prevzatiu")};
    return items;
}

const QStringList& feeItems()
{
    // Position counts here too: BEN is sent as 1, SHA as 2, OUR as 3. The letters themselves
    // aren't sent, so a swap of items would charge the fees to the wrong side.
    static const QStringList items = {
        QStringLiteral("BEN - všetky poplatky hradí príjemca (suma bude znížená o poplatky)"),
        QStringLiteral("SHA - poplatky v SLSP hradí príkazca, poplatky zahr. bánk hradí príjemca"),
        QStringLiteral("OUR - všetky poplatky hradí príkazca"),
    };
    return items;
}

} // namespace vortel
