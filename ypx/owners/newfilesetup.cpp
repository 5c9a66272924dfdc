/*
 * Writes what the wizard holds into the association record, then mirrors both addresses into the
 * address book. applyNewFile fills the record first, and storeEntry gets its values from there.
 * The ids go back into the caller's NewFileAddresses, which has to be kept between runs for an
 * entry to be replaced.
 */
#include "ypx/owners/newfilesetup.h"

#include "common/model/typx.h"

namespace {

// Puts the entry in place of the one this wizard made before, or appends it
// with a new id; gives back the entry's id.
int32_t storeEntry(TYpx& ypx, int32_t previousId, int32_t typ, const QString& ulica, const QString& mesto,
                   int32_t psc)
{
    TAdresa entry;
    entry.typ = typ;
    entry.ulica = ulica;
    entry.mesto = mesto;
    entry.psc = psc;
    const int32_t index = previousId == -1 ? -1 : ypx.getAdresaIndex(previousId);
    if (index >= 0) {
        entry.id = previousId;
        // The whole entry is overwritten below, so ine is carried over from the old one first.
        entry.ine = ypx.adresy[std::size_t(index)].ine;
        ypx.adresy[std::size_t(index)] = entry;
        return previousId;
    }
    entry.id = ypx.getNewAdresaID();
    ypx.AddAdresa(entry);
    return entry.id;
}

} // namespace

int32_t pscZTextu(const QString& text)
{
    if (text.size() != 5)
        return 0;
    for (QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return 0;
    // Leading zeros are lost here, 01001 gives 1001, and pscText puts them back.
    return text.toInt();
}

QString pscText(int32_t psc)
{
    return QString::number(psc).rightJustified(5, QLatin1Char('0'));
}

void applyNewFile(TYpx& ypx, const NewFileInput& in, NewFileAddresses& added)
{
    ypx.nazov = in.nazov;
    ypx.nazovPlny = in.nazov;
    ypx.zhodneAdresy = in.zhodneAdresy ? 1 : 0;
    ypx.ulica = in.ulica;
    ypx.mesto = in.mesto;
    ypx.psc = pscZTextu(in.psc);
    ypx.ulica2 = in.ulica2;
    ypx.mesto2 = in.mesto2;
    ypx.psc2 = pscZTextu(in.psc2);
    ypx.rok = in.rok;
    // Has to come before the storeEntry calls, so that both entries get the owners' address.
    if (in.zhodneAdresy) {
        ypx.ulica = ypx.ulica2;
        ypx.mesto = ypx.mesto2;
        ypx.psc = ypx.psc2;
    }
    added.vlastnaId = storeEntry(ypx, added.vlastnaId, -1, ypx.ulica, ypx.mesto, ypx.psc);
    ypx.adresaId = added.vlastnaId;
    added.vlastniciId = storeEntry(ypx, added.vlastniciId, 2, ypx.ulica2, ypx.mesto2, ypx.psc2);
}
