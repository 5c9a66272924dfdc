/*
 * Sums room areas and ownership shares, and replaces an owner's arrays together with their counts.
 * Stored floats pass through numfmt::shortestDecimal before they are added as doubles: 12.3 in a
 * float is about 12.3000002, and such tails would add up over many rooms or owners.
 */
#include "common/model/najomnik.h"

#include "common/model/owninglist.h"
#include "common/text/numfmt.h"

void BankSpojenie::initOldBankRec()
{
    bankaMeno.clear();
    bankaIndex = -1;
    cisloUctu.clear();
    kodBanky.clear();
}

namespace {

// Each room's area read as typed, as every computation (prescriptions and
// billing alike) reads an area.
double sumAreas(const std::vector<Miestnost>& rooms)
{
    double sum = 0.0;
    for (const Miestnost& room : rooms)
        sum += numfmt::shortestDecimal(room.plocha);
    return sum;
}

} // namespace

double Najomnik::SumaVykurPlochy() const
{
    return sumAreas(vykur);
}

double Najomnik::SumaNevykurPlochy() const
{
    return sumAreas(nevykur);
}

void Najomnik::setNevykur(std::vector<Miestnost> rooms)
{
    nevykur = std::move(rooms);
    pocetNevykur = int32_t(nevykur.size());
}

void Najomnik::setVykur(std::vector<Miestnost> rooms)
{
    vykur = std::move(rooms);
    pocetVykur = int32_t(vykur.size());
}

void Najomnik::setSpoluB(std::vector<SpoluB> coOwners)
{
    spoluB = std::move(coOwners);
    pocetSpoluB = int32_t(spoluB.size());
}

double getSumaVP(const OwningList<Najomnik>* owners)
{
    if (!owners)
        return 0.0;
    double sum = 0.0;
    for (const auto& owner : *owners)
        if (owner->odhlasenyK == -1.0)
            sum += numfmt::shortestDecimal(owner->podielVP);
    // Rounding once after the sum keeps the rounding errors of single shares from adding up.
    return numfmt::roundByFormat(sum, QStringLiteral("0.000"));
}
