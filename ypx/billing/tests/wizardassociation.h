#pragma once
// An association of the data year 2010 billed on 20 January 2011 by the
// wizard: three flats with prescriptions of a keyed item (cleaning by
// person-months), cold and hot water, heating and a fund; flat 1 has heat
// read-offs (so the wizard links its heating), flat 3 moved in on 1 July.
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "testsupport/fixtures/records.h"
#include "ypx/calc/listmaintenance.h"

#include <QDateTime>
#include <tuple>

namespace wizardfixture {

inline double d(int y, int m, int day) { return fixtures::day(y, m, day); }

inline PolozkaPredpisu item(const QString& name, int typ, int mj, double suma)
{
    return fixtures::item(name, typ, mj, -1, suma);
}

inline const QString kSluzby = QStringLiteral("Služby");

struct Association {
    Association()
    {
        ypxclock::setFixed(at());
        model.ypx.rok = 2010;
        model.ypx.podielMJ = 1;
        owner(1, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), 2, 60.0f, d(2000, 1, 1));
        owner(2, 2, QStringLiteral("Eva"), QStringLiteral("Kováčová"), 1, 40.0f, d(2000, 1, 1));
        owner(3, 3, QStringLiteral("Peter"), QStringLiteral("Horváth"), 3, 50.0f, d(2010, 7, 1));
        TMeracVyuct heatRow;
        model.KurenieList.Items(0)->AddVyuct(heatRow);
        // The house's areas as loading the file counts them.
        std::tie(model.ypx.plochaCP, model.ypx.plochaUP) = CountPlochaDomu(&model.NajomniciList, model.ypx.rok);
    }

    ~Association() { ypxclock::reset(); }
    Association(const Association&) = delete;
    Association& operator=(const Association&) = delete;

    static QDateTime at() { return QDateTime(QDate(2011, 1, 20), QTime(10, 0)); }

    Najomnik& owner(uint32_t id, int flat, const QString& meno, const QString& priezvisko, int persons, float up,
                    double since)
    {
        Najomnik& n = fixtures::addFlatOwner(model, id, 1, flat, 1, 1, meno, priezvisko, since);
        n.osoby.fill(persons);
        n.plochaUP = up;
        n.plochaCP = up + 5.0f;
        fixtures::addPrescription(model.PredpisyList, id, 1, since > d(2010, 1, 1) ? since : d(2010, 1, 1),
                                  {fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 5.0),
                                                             item(QStringLiteral("Studená voda"), 3, 4, 10.0),
                                                             item(QStringLiteral("Teplá voda"), 4, 4, 15.0),
                                                             item(QStringLiteral("Kúrenie"), 5, 3, 40.0)}),
                                   fixtures::group(QStringLiteral("Fond"),
                                                   {item(QStringLiteral("Fond opráv"), 6, 5, 20.0)})});
        return n;
    }

    YpxModel model;
};

} // namespace wizardfixture
