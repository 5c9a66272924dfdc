/*
 * Fills a new association record with default titles and texts, the current year as data year and
 * billing group 1, and maintains its billing groups and address book. Both lists carry a count
 * field that each add, delete or clear method here updates along with them. Address entries are
 * found by id or by their use.
 */
#include "common/model/typx.h"

#include "common/time/clock.h"

TYpx::TYpx()
    : nazovProgramu(QStringLiteral("Ypx Menvor"))
    , rok(ypxclock::now().date().year())
    , nadpisy{QStringLiteral("Predpis záloh a poplatkov"),
              QStringLiteral("VYÚČTOVANIE"),
              QStringLiteral("skutočných nákladov za služby spojené s bývaním"),
              QStringLiteral("Zálohové platby"),
              QStringLiteral("Platby do fondu opráv"),
              QStringLiteral("Ostatné platby"),
              QStringLiteral("Mimoriadne náklady"),
              QStringLiteral("Náklady spojené so správou a činnosťou spoločenstva"),
              QStringLiteral("Ostatné náklady")}
    , textPenale(QStringLiteral("Poplatky z omeškania"))
    , textSV(QStringLiteral("Studená voda"))
    , textTV(QStringLiteral("Teplá voda"))
{
    // AddFS appends without looking for duplicates, so code that fills in other groups has to call
    // ClearFS first if this default must not stay.
    AddFS(1);
}

QString TYpx::getMenaText() const
{
    return hlavnaMena == 1 ? QStringLiteral("€") : QStringLiteral("Sk");
}

QString associationName(const TYpx& ypx) { return ypx.nazovPlny.isEmpty() ? ypx.nazov : ypx.nazovPlny; }

void TYpx::AddFS(int32_t id)
{
    fs.push_back(id);
    pocetFs = int32_t(fs.size());
}

void TYpx::ClearFS()
{
    fs.clear();
    pocetFs = 0;
}

void TYpx::AddAdresa(const TAdresa& adresa)
{
    adresy.push_back(adresa);
    pocetAdries = int32_t(adresy.size());
}

void TYpx::ClearAdresy()
{
    adresy.clear();
    pocetAdries = 0;
}

int32_t TYpx::DelAdresa(int32_t index)
{
    if (index < 0 || index >= int32_t(adresy.size()))
        return -1;
    // Read before the erase, which destroys the entry.
    const int32_t id = adresy[std::size_t(index)].id;
    adresy.erase(adresy.begin() + index);
    pocetAdries = int32_t(adresy.size());
    return id;
}

int32_t TYpx::getNewAdresaID() const
{
    if (adresy.empty())
        return 0;
    // Ids below -1 are ignored, so a book holding only such ids yields -1.
    int32_t highest = -2;
    for (const TAdresa& a : adresy)
        if (a.id >= -1 && a.id > highest)
            highest = a.id;
    // Gaps are not filled: ids 0 and 3 give 4.
    return highest + 1;
}

int32_t TYpx::getAdresaIndex(int32_t id) const
{
    for (std::size_t i = 0; i < adresy.size(); ++i)
        if (adresy[i].id == id)
            return int32_t(i);
    return -1;
}

int32_t TYpx::getDefAdresaIndex(int32_t typ) const
{
    for (std::size_t i = 0; i < adresy.size(); ++i)
        if (adresy[i].typ == typ)
            return int32_t(i);
    return -1;
}

bool TYpx::isDefAdresa(int32_t typ) const
{
    // An entry for both uses counts here, so this can be true while getDefAdresaIndex gives -1 for
    // the same use.
    for (const TAdresa& a : adresy)
        if (a.typ == typ || a.typ == 2)
            return true;
    return false;
}
