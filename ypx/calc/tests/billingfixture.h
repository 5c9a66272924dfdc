#pragma once
// An association of the data year 2010 whose flats are billed for the whole
// year on 20 January 2011: owners with their billings, the house item table
// and the wizard's inputs, and the log lines the computation writes.
#include "calcfixture.h"
#include "common/model/kurenie.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/flatbilling.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace billingfixture {

using namespace calcfixture;

// The group of advance items the billing tests put their items in.
inline const QString kAdvancesGroup = QStringLiteral("Zálohy");

class RecordingLog : public TVyuctLog {
public:
    void addLine(const QString& line, bool repaint) override
    {
        lines.append(line);
        if (repaint)
            ++repaints;
    }
    QStringList lines;
    int repaints = 0;
};

class Association {
public:
    static double kDate() { return d(2011, 1, 20); }

    Association()
    {
        model.ypx.rok = 2010;
        model.ypx.zakon630 = false;
        model.ypx.korekciaTUV = false;
        model.ypx.podielMJ = 1;
        model.plText[3] = QStringLiteral("Vyrovnanie vyúčtovania");
    }

    // An owner living in the flat the whole year, with a heat item and a
    // payment account at his index.
    Najomnik& owner(uint32_t id, int flat, float up = 0.0f)
    {
        Najomnik& n = addOwner(model, id, 1);
        n.cisloBytu = flat;
        n.vchod = 1;
        n.priezvisko = QStringLiteral("Vlastník%1").arg(flat);
        n.plochaUP = up;
        n.osoby.fill(2);
        model.KurenieList.Add(std::make_unique<Kurenie>());
        return n;
    }
    Najomnik& ownerAt(int index) { return *model.NajomniciList.Items(index); }

    // The owner's billing of the date holding the groups as given.
    Predpis& billing(const Najomnik& n, std::vector<Group> groups, int personMonths = 24)
    {
        Predpis& b = addPredpis(model.VyuctovaniaList, n, kDate(), std::move(groups));
        b.pocetMes = personMonths;
        return b;
    }
    Predpis& billingOf(int index)
    {
        const Najomnik& n = ownerAt(index);
        for (const auto& b : model.VyuctovaniaList)
            if (b->id == n.id && b->idPor == n.idPor && b->datum == kDate())
                return *b;
        throw std::logic_error("no billing");
    }

    // A billing item as the records are made: no price, cost or advances yet.
    static PolozkaPredpisu billed(const QString& name, int typ, int mj, double quantity = 0.0, int fs = 1)
    {
        PolozkaPredpisu p = item(name, typ, mj, -1.0, 1, fs);
        p.zaloha = quantity;
        p.naklady = -1.0;
        p.datum = -1.0;
        return p;
    }

    // An entry of the house item table: costs, months they cover, quantity.
    void houseItem(const QString& name, int typ, int mj, double costs, int months, double quantity = 0.0,
                   int fs = 1, const QString& groupName = QStringLiteral("Služby"))
    {
        int g = -1;
        for (std::size_t i = 0; i < house.skupiny.size(); ++i)
            if (house.skupiny[i].nazov == groupName)
                g = int(i);
        if (g == -1) {
            Group added;
            added.nazov = groupName;
            house.AddGroup(added);
            g = int(house.skupiny.size()) - 1;
        }
        PolozkaPredpisu p = item(name, typ, mj, costs, months, fs);
        p.zaloha = quantity;
        p.idKonst = int(house.skupiny[std::size_t(g)].polozky.size());
        house.AddPolozka(g, p);
    }

    TVyuctData& prepared()
    {
        bindModel(data, model);
        data.kurenie = &model.KurenieList;
        data.dom = &house;
        if (data.datumOd < 0.0) {
            data.datumOd = d(2010, 1, 1);
            data.datumDo = d(2010, 12, 31);
        }
        data.log = &log;
        return data;
    }

    int calc(int ownerIndex) { return CalcVyuct(ownerIndex, kDate(), &prepared()); }

    // Every owner in one run, as the wizard computes them.
    void calcAll()
    {
        TVyuctVypocet run(prepared(), kDate());
        for (int i = 0; i < model.NajomniciList.Count(); ++i)
            run.CalcVyuct(i);
    }

    static const PolozkaPredpisu& itemOf(const Predpis& b, const QString& name)
    {
        for (const Group& g : b.skupiny)
            for (const PolozkaPredpisu& p : g.polozky)
                if (p.nazov == name)
                    return p;
        throw std::logic_error("no item");
    }

    YpxModel model;
    TPredpis house;
    RecordingLog log;
    TVyuctData data;
};

class BillingTest : public ::testing::Test, public Association {
};

} // namespace billingfixture
