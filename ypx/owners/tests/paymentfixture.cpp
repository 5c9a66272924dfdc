/*
 * Builds in memory the association that the payment tests run against. The owner table is walked
 * once, giving the model an owner and an account per row, and then two owners receive last year's
 * balance. Tests name owners by their index in the list, so the table's order matters.
 */
#include "paymentfixture.h"

#include "testsupport/fixtures/records.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"

namespace paymentfixture {

namespace {

struct OwnerLine {
    uint32_t id;
    int flat;
    int entrance;
    const char* first;
    const char* last;
};

const OwnerLine kOwners[] = {
    {101, 1, 1, "Ján", "Novák"},
    {102, 2, 1, "Eva", "Kováčová"},
    {103, 2, 2, "Peter", "Horváth"},
    {104, 12, 3, "Mária", "Tóthová"},
    {105, 12, 1, "Anna", "Nagyová"},
};

} // namespace

std::unique_ptr<YpxModel> association()
{
    auto model = std::make_unique<YpxModel>();
    model->ypx.rok = 2016;
    model->ypx.kod = 7;
    model->ypx.poplatky = false;
    for (const OwnerLine& line : kOwners) {
        Najomnik& o = fixtures::addOwner(model->NajomniciList, line.id, 1);
        o.cisloBytu = line.flat;
        o.vchod = line.entrance;
        o.meno = QString::fromUtf8(line.first);
        o.priezvisko = QString::fromUtf8(line.last);
        o.prihlasenyOd = fixtures::day(2005, 1, 1);
        o.odhlasenyK = -1.0;
        // The owner is already in the list here, so Count() - 1 is its own index.
        o.pozicia = model->NajomniciList.Count() - 1;
        Platba& account = fixtures::addAccount(model->PlatbyList, line.id);
        for (auto& month : account.mesiace)
            month = {fixtures::day(2016, 1, 1), 80.0};
    }
    // Billings need their owners in the list first. Owner 1's goes in first, and tests reach it as
    // VyuctovaniaList.Items(0).
    addPreviousBilling(*model, 1, -100.0);
    addPreviousBilling(*model, 2, 40.0);
    return model;
}

// ownerIndex must name an owner already added; with rok 2016 the billing gets datum -2015.
void addPreviousBilling(YpxModel& model, int ownerIndex, double balance)
{
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    auto billing = std::make_unique<Predpis>();
    billing->id = owner.id;
    billing->idPor = owner.idPor;
    // A billing taken over from the previous year's file carries minus that year.
    billing->datum = -double(model.ypx.rok - 1);
    billing->zostatok = balance;
    model.VyuctovaniaList.Add(std::move(billing));
}

} // namespace paymentfixture
