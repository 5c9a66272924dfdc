/*
 * Turns address entries into lines for display and writes an edited book back into the
 * association's data. An entry's kind packs two yes/no defaults into one number; defaultsOf
 * unpacks it over a whole book, and store builds its notice from the result. That notice blocks
 * nothing, since the book has been replaced by the time it is returned.
 */
#include "ypx/setup/addressbook.h"
#include "common/text/numberinput.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/typx.h"

#include <algorithm>

namespace addressbook {

int32_t kindOf(bool forPrescriptions, bool forBillings)
{
    // Tested first, because a later test would report an entry holding both defaults as 0 alone.
    if (forPrescriptions && forBillings)
        return 2;
    if (forPrescriptions)
        return 0;
    return forBillings ? 1 : -1;
}

bool isPrescriptionDefault(int32_t kind) { return kind == 0 || kind == 2; }
bool isBillingDefault(int32_t kind) { return kind == 1 || kind == 2; }

QString shortened(const QString& other)
{
    QString text = other.left(50);
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    // Keeping blank + 1 characters leaves the blank before the dots; with no blank in the first 50
    // characters only "..." remains.
    text.truncate(blank < 0 ? 0 : blank + 1);
    return text + QStringLiteral("...");
}

QString listLine(const TAdresa& entry)
{
    QString line = entry.ulica + QStringLiteral(", ") + entry.mesto;
    if (!entry.ine.isEmpty())
        line += QStringLiteral(", ") + shortened(entry.ine);
    return line;
}

QString choiceLine(const TAdresa& entry)
{
    return entry.ulica + QStringLiteral(", ") + entry.mesto + QStringLiteral(", ") + entry.ine;
}

// Pads with leading zeros to five digits, so 1001 shows as 01001.
QString postalCode(int32_t psc) { return QStringLiteral("%1").arg(psc, 5, 10, QLatin1Char('0')); }

int32_t readPostalCode(const QString& text)
{
    // Its field's mask takes digits only; an empty code is none (0).
    const numinput::Limits code = numinput::wholeNumber(5);
    return int32_t(numinput::read(text, code).value.value_or(0.0));
}

int32_t nextId(const std::vector<TAdresa>& book)
{
    if (book.empty())
        return 0;
    // Gaps are not filled: ids 0, 4 and 2 give 5.
    int32_t highest = book.front().id;
    for (const TAdresa& a : book)
        highest = std::max(highest, a.id);
    return highest + 1;
}

Defaults defaultsOf(const std::vector<TAdresa>& book)
{
    Defaults d;
    for (const TAdresa& a : book) {
        d.prescriptions = d.prescriptions || isPrescriptionDefault(a.typ);
        d.billings = d.billings || isBillingDefault(a.typ);
    }
    return d;
}

QString store(TYpx& ypx, NajomnikList& owners, const std::vector<TAdresa>& book, int32_t chosenId)
{
    // The new book must be in place before the lookups below, which decide by it whether an id
    // still exists.
    ypx.ClearAdresy();
    for (const TAdresa& a : book)
        ypx.AddAdresa(a);
    ypx.adresaId = chosenId >= 0 && ypx.getAdresaIndex(chosenId) >= 0 ? chosenId : -1;
    for (int i = 0; i < owners.Count(); ++i) {
        Najomnik& owner = *owners.Items(i);
        if (owner.adresaId >= 0 && ypx.getAdresaIndex(owner.adresaId) < 0)
            owner.adresaId = -1;
    }
    const Defaults d = defaultsOf(book);
    if (d.prescriptions && d.billings)
        return {};
    // At least one default is missing here, so the last branch means that only billings lack one.
    const QString missing = !d.prescriptions && !d.billings ? QStringLiteral("predpisov a vyúčtovaní.")
                            : !d.prescriptions             ? QStringLiteral("predpisov.")
                                                           : QStringLiteral("vyúčtovaní.");
    return QStringLiteral("POZOR!\n\nNie je zadaná žiadna adresa pre tlač ") + missing;
}

} // namespace addressbook
