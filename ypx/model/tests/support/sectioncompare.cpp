/*
 * Adjusts a full model to what an older file version can carry, so that it can be compared with a
 * model read from such a file. Each field newer than the given version gets a fixed value, in
 * place, through every list of the later sections. The version limits must match those in the
 * section writer.
 */
#include "ypx/model/tests/support/sectioncompare.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/model/penaltyrecords.h"

void downgradeSections(YpxModel& m, double version)
{
    const bool v20 = version >= 2.0;
    const bool v206 = version >= 2.06;
    auto items = [&](std::vector<Group>& groups) {
        for (Group& g : groups)
            for (PolozkaPredpisu& i : g.polozky)
                if (!v20)
                    i.fs = 1;
    };
    // Serves both billing and water rows, whose fs and odberMiesto came with different versions,
    // 2.0 and 2.06.
    auto rows = [&](std::vector<TMeracVyuct>& list) {
        for (TMeracVyuct& r : list) {
            if (!v20)
                r.fs = 1;
            if (!v206)
                r.odberMiesto = 1;
        }
    };
    for (const auto& p : m.PredpisyList)
        items(p->skupiny);
    for (const auto& v : m.VyuctovaniaList) {
        items(v->skupiny);
        rows(v->meracVyuct);
        if (!v20)
            v->priznak = 0;
        if (version < 1.71)
            v->zostatokMinuly = v->vyrovnanie = v->zostatok = 0.0;
        if (version < 2.07)
            v->sumaA = v->sumaB = 0.0;
    }
    for (const auto& s : m.SpDomuList)
        items(s->skupiny);
    for (const auto& v : m.VodaList) {
        rows(v->vyuct);
        if (!v20) {
            v->fs = 1;
            v->dom = false;
        }
        if (!v206)
            for (TMeracStav& s : v->stavy)
                s.odberMiesto = 1;
    }
    for (const auto& c : m.CenyList)
        if (!v20) {
            c->mnozstvo = 0.0;
            c->naklady = 0.0;
            c->fs = 1;
        }
    // The discounts are copied out before the list is cleared, then added back in the same order
    // with PlatiPre set to 1.
    if (m.omesk && version < 1.8) {
        std::vector<TNajOmesk> discounts;
        for (int i = 0; i < m.omesk->NajCount(); ++i) {
            discounts.push_back(m.omesk->NajNastav(i));
            discounts.back().PlatiPre = 1;
        }
        m.omesk->ClearNajNastav();
        for (const TNajOmesk& d : discounts)
            m.omesk->AddNajNastav(d);
    }
}
