/*
 * Writes the sections of a data file that follow the owners, and fills a model with sample data
 * for them. writeLaterSectionsFixture passes the model to SectionFixtureWriter, which walks the
 * lists in file order and leaves out fields newer than the version. The top-level lists get no
 * count here, since the file header already holds it; lists nested inside a record carry their
 * own. writeMeterRowFixture is also used for the heating rows of the owners, so a change to it
 * affects both places. addSampleSections works on a model that already has two owners.
 */
#include "ypx/model/tests/support/sectionfixtures.h"
#include "testsupport/fixtures/records.h"

#include "common/io/binarywriter.h"
#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/time/tdatetime.h"
#include "common/model/penaltyrecords.h"

#include <QString>

namespace {

// Holds a reference to the writer and so must not outlive it; it is made and used within a single
// call.
class SectionFixtureWriter {
public:
    SectionFixtureWriter(BinaryWriter& w, double version) : w_(w), version_(version) {}

    // The order matches the order of the counts in the header: prescriptions, constants, billings,
    // house costs, water, prices. The penalties come last and have no count there.
    void write(const YpxModel& m)
    {
        for (const auto& p : m.PredpisyList)
            prescription(*p);
        // Without konstanty nothing is written, which fits the 0 the header stores in that case.
        if (m.konstanty)
            for (const CGroup& g : m.konstanty->skupiny)
                constantGroup(g);
        for (const auto& v : m.VyuctovaniaList)
            billing(*v);
        for (const auto& s : m.SpDomuList)
            house(*s);
        for (const auto& v : m.VodaList)
            water(*v);
        for (const auto& c : m.CenyList)
            price(*c);
        // The penalties section is always present, so a model without omesk gets the values of a
        // default-constructed object instead of a gap.
        static const TPoplatkyOmesk none;
        penalties(m.omesk ? *m.omesk : none);
    }

private:
    bool from(double version) const { return version_ >= version; }

    // One item has three shapes, chosen by the caller: prescriptions take flag and text, billings
    // flag and costs, house costs text and costs. The switches must match the section, as nothing
    // in the file says which fields are there. fs closes the item from 2.0 on.
    void item(const PolozkaPredpisu& i, bool flag, bool text, bool costs)
    {
        w_.writeInt32(i.idKonst);
        if (flag)
            w_.writeByte(i.priznak);
        w_.writeText(i.nazov);
        if (text)
            w_.writeText(i.text);
        w_.writeInt32(i.kluc);
        w_.writeDouble(i.suma);
        w_.writeInt32(i.typ);
        w_.writeInt32(i.mj);
        if (costs) {
            w_.writeDouble(i.datum);
            w_.writeDouble(i.zaloha);
            w_.writeDouble(i.naklady);
        }
        if (from(2.0))
            w_.writeInt32(i.fs);
    }

    // Writes the number of groups, then for each its name, its item count and its items. The
    // counts come from the vectors themselves, not from a stored count field.
    void groups(const std::vector<Group>& groups, bool flag, bool text, bool costs)
    {
        w_.writeCount(qsizetype(groups.size()));
        for (const Group& g : groups) {
            w_.writeText(g.nazov);
            w_.writeCount(qsizetype(g.polozky.size()));
            for (const PolozkaPredpisu& i : g.polozky)
                item(i, flag, text, costs);
        }
    }

    // Rows of billings and water items, which unlike the heating rows of an owner are written
    // without poradie.
    void meterRows(const std::vector<TMeracVyuct>& rows)
    {
        w_.writeCount(qsizetype(rows.size()));
        for (const TMeracVyuct& r : rows)
            writeMeterRowFixture(w_, version_, r);
    }

    void prescription(const Predpis& p)
    {
        w_.writeUInt32(p.id);
        w_.writeUInt32(p.idPor);
        w_.writeInt32(p.cislo);
        w_.writeDouble(p.datum);
        groups(p.skupiny, true, true, false);
        w_.writeTexts(p.poznamky);
    }

    void constantGroup(const CGroup& g)
    {
        w_.writeText(g.nazov);
        w_.writeCount(qsizetype(g.konstanty.size()));
        for (const Konstanta& k : g.konstanty) {
            w_.writeInt32(k.id);
            w_.writeText(k.nazov);
            w_.writeDouble(k.hodnota);
        }
    }

    // Billings use the same Predpis type as prescriptions but a layout of their own: cislo is left
    // out, and the period, the totals and the meter rows are added.
    void billing(const Predpis& v)
    {
        w_.writeUInt32(v.id);
        w_.writeUInt32(v.idPor);
        w_.writeDouble(v.datum);
        w_.writeDouble(v.obdobieOd);
        w_.writeDouble(v.obdobieDo);
        w_.writeInt32(v.pocetMes);
        w_.writeDouble(v.celkom);
        w_.writeDouble(v.naklady);
        w_.writeDouble(v.zaplatene);
        w_.writeDouble(v.odpocet);
        // The two blocks came with different versions, so a file of 1.71 to below 2.07 has the
        // three balances but not sumaA and sumaB.
        if (from(1.71)) {
            w_.writeDouble(v.zostatokMinuly);
            w_.writeDouble(v.vyrovnanie);
            w_.writeDouble(v.zostatok);
        }
        if (from(2.07)) {
            w_.writeDouble(v.sumaA);
            w_.writeDouble(v.sumaB);
        }
        // The months have no count in front; their number is fixed by the layout.
        for (const PredpisMesiac& month : v.mesiace) {
            w_.writeDouble(month.a);
            w_.writeDouble(month.b);
        }
        groups(v.skupiny, true, false, true);
        // This is the flag of the billing itself, apart from the priznak each item carries in
        // every version.
        if (from(2.0))
            w_.writeByte(v.priznak);
        w_.writeTexts(v.poznamky);
        meterRows(v.meracVyuct);
    }

    // House costs belong to no owner, so there is no id, and their items go without priznak.
    void house(const VSpDomu& s)
    {
        w_.writeDouble(s.datum);
        groups(s.skupiny, false, true, true);
    }

    void water(const VodaItems& v)
    {
        w_.writeUInt32(v.id);
        w_.writeUInt32(v.idPor);
        // Below 2.0 neither fs nor dom is stored, so the item of the house differs from those of
        // the flats by its id alone.
        if (from(2.0)) {
            w_.writeInt32(v.fs);
            w_.writeBool(v.dom);
        }
        w_.writeCount(qsizetype(v.stavy.size()));
        for (const TMeracStav& s : v.stavy) {
            w_.writeDouble(s.datum);
            if (from(2.06))
                w_.writeInt32(s.odberMiesto);
            w_.writeText(s.cislo);
            w_.writeInt32(s.medium);
            w_.writeDouble(s.stav);
            w_.writeInt32(s.druh);
        }
        meterRows(v.vyuct);
    }

    // With 4-byte integers and 8-byte doubles a price takes 32 bytes below 2.0 and 52 from then
    // on.
    void price(const TCenaV& c)
    {
        w_.writeDouble(c.od);
        w_.writeDouble(c.do_);
        w_.writeInt32(c.druh);
        w_.writeInt32(c.typ);
        w_.writeDouble(c.cena);
        if (from(2.0)) {
            w_.writeDouble(c.mnozstvo);
            w_.writeDouble(c.naklady);
            w_.writeInt32(c.fs);
        }
    }

    // Both lists bring their own count, as the header has none for them.
    void penalties(const TPoplatkyOmesk& o)
    {
        w_.writeInt32(o.TypVypoctu);
        w_.writeInt32(o.PocitajOd);
        w_.writeBool(o.AutoAktual);
        w_.writeInt32(o.DefCount());
        for (int i = 0; i < o.DefCount(); ++i) {
            const TDefOmesk& r = o.DefNastavenie(i);
            w_.writeInt32(r.Intenzita);
            w_.writeInt32(r.Den);
            w_.writeDouble(r.Hodnota);
            w_.writeInt32(r.TypVypoctu);
            w_.writeInt32(r.TypPlatby);
        }
        w_.writeInt32(o.NajCount());
        for (int i = 0; i < o.NajCount(); ++i) {
            const TNajOmesk& n = o.NajNastav(i);
            w_.writeInt32(n.IDcislo);
            w_.writeInt32(n.IDpor);
            w_.writeDouble(n.DatumOd);
            w_.writeDouble(n.DatumDo);
            w_.writeDouble(n.ZlavaPercento);
            // Closes each discount from 1.8 on, making it 36 bytes instead of 32.
            if (from(1.8))
                w_.writeInt32(n.PlatiPre);
        }
    }

    BinaryWriter& w_;
    double version_;
};

using fixtures::meterRow;
using fixtures::reading;

// Takes the arguments in another order than fixtures::item, with typ after suma, and adds the
// three fields set below. priznak is 1 for every item made here.
PolozkaPredpisu item(const QString& nazov, int32_t idKonst, int32_t kluc, double suma, int32_t typ, int32_t fs)
{
    PolozkaPredpisu i = fixtures::item(nazov, typ, 2, kluc, suma);
    i.idKonst = idKonst;
    i.priznak = 1;
    i.fs = fs;
    return i;
}

} // namespace

// The two version checks stand at opposite ends of the row and give three shapes: neither field
// below 2.0, fs alone from 2.0, and odberMiesto as well from 2.06.
void writeMeterRowFixture(BinaryWriter& w, double version, const TMeracVyuct& r)
{
    if (version >= 2.06)
        w.writeInt32(r.odberMiesto);
    w.writeDouble(r.od);
    w.writeDouble(r.do_);
    w.writeText(r.cislo);
    w.writeInt32(r.druh);
    w.writeDouble(r.spotreba);
    w.writeDouble(r.naklady);
    if (version >= 2.0)
        w.writeInt32(r.fs);
}

void writeLaterSectionsFixture(BinaryWriter& w, double version, const YpxModel& model)
{
    SectionFixtureWriter(w, version).write(model);
}

// Expects at least two owners in NajomniciList, whose ids it copies, so it has to run after they
// are added. A second call would append to the lists again, while konstanty would be replaced.
void addSampleSections(YpxModel& m)
{
    const double jan1 = tdate::encode(2024, 1, 1);
    const double dec31 = tdate::encode(2024, 12, 31);

    // Two prescriptions of the first owner (the second one valid from July)
    // and one of the second owner, with groups, a linked item and notes.
    for (int k = 0; k < 3; ++k) {
        // The values 0 and 1 of k give the first owner, 2 the second.
        const Najomnik& owner = *m.NajomniciList.Items(k == 2 ? 1 : 0);
        auto p = std::make_unique<Predpis>();
        p->id = owner.id;
        p->idPor = owner.idPor;
        p->cislo = 10 + k;
        p->datum = k == 1 ? tdate::encode(2024, 7, 1) : jan1;
        // Groups and items are put together in a TPredpis, items by the index of their group, and
        // then copied into the record that goes on the list.
        TPredpis work;
        work.AddGroup(Group{QStringLiteral("Zálohy"), {}, 0});
        // idKonst 4 is the id of the constant "Teplo za m2" added further down; the other items of
        // the prescription have -1 and no such link.
        work.AddPolozka(0, item(QStringLiteral("Teplo"), 4, -2, 0.0, 1, 1));
        work.AddPolozka(0, item(QStringLiteral("Studená voda"), -1, -4, 2.5 + k, 2, 2));
        work.skupiny[0].polozky[1].text = QStringLiteral("osoby");
        work.AddGroup(Group{QStringLiteral("Fond opráv"), {}, 0});
        work.AddPolozka(1, item(QStringLiteral("Fond"), -1, -3, 0.35, 5, 1));
        work.AddGroup(Group{QStringLiteral("Správa"), {}, 0});
        work.AddPolozka(2, item(QStringLiteral("Správca"), -1, 1, 9.0, 7, 1));
        work.AddPoznamka(QStringLiteral("Splatné do 15. dňa v mesiaci."));
        // An empty note after a filled one: the list must keep two entries, so empty texts may not
        // be dropped on the way.
        work.AddPoznamka(QString());
        p->copyFrom(work);
        m.PredpisyList.Add(std::move(p));
    }

    m.konstanty = std::make_unique<TKonstanty>();
    m.konstanty->AddGroup(CGroup{QStringLiteral("Ceny energií"), {}, 0});
    m.konstanty->AddKonstanta(0, Konstanta{4, QStringLiteral("Teplo za m2"), 1.15});
    m.konstanty->AddKonstanta(0, Konstanta{9, QStringLiteral("Ohrev"), 0.5});
    // A group without constants, which is written as its name and a count of 0.
    m.konstanty->AddGroup(CGroup{QStringLiteral("Prázdna"), {}, 0});

    // A billing of each owner with cost items and meter rows.
    for (int k = 0; k < 2; ++k) {
        const Najomnik& owner = *m.NajomniciList.Items(k);
        auto v = std::make_unique<Predpis>();
        v->id = owner.id;
        v->idPor = owner.idPor;
        v->datum = tdate::encode(2023, 12, 31);
        v->obdobieOd = tdate::encode(2023, 1, 1);
        v->obdobieDo = tdate::encode(2023, 12, 31);
        v->pocetMes = 12;
        v->celkom = 1200.5 + k;
        v->naklady = 1100.25;
        v->zaplatene = 1180.0;
        v->odpocet = 3.5;
        v->zostatokMinuly = -20.0;
        v->vyrovnanie = 15.0;
        // Agrees with the amounts above: 1180.0 - 1100.25 - 3.5 - 20.0 + 15.0 = 71.25. It is a
        // plain literal, so changing one of them does not carry over.
        v->zostatok = 71.25;
        v->sumaA = 7.0;
        v->sumaB = 8.0;
        // Gives 100 to 111 and 90 to 101, so a month that is shifted or swapped shows up.
        for (int i = 0; i < 12; ++i)
            v->mesiace[std::size_t(i)] = PredpisMesiac{100.0 + i, 90.0 + i};
        TPredpis work;
        work.AddGroup(Group{QStringLiteral("Zálohové platby"), {}, 0});
        PolozkaPredpisu cost = item(QStringLiteral("Teplo"), 4, -2, 1.15, 1, 1);
        cost.datum = v->datum;
        cost.zaloha = 600.0;
        cost.naklady = 580.5;
        work.AddPolozka(0, cost);
        work.AddPoznamka(QStringLiteral("Preplatok vrátime."));
        v->copyFrom(work, true);
        // Set after copyFrom, so that the copy cannot overwrite it.
        v->priznak = 1;
        // The second row has the same dates negated, so dates of both signs go through the file.
        v->setMeracVyuct({meterRow(1, v->obdobieOd, v->obdobieDo, QStringLiteral("SV-1"), 30.0, 90.0, 1, 1),
                          meterRow(20, -v->obdobieOd, -v->obdobieDo, QStringLiteral("TV-1"), 2.0, 8.0, 1, 2)});
        m.VyuctovaniaList.Add(std::move(v));
    }

    auto s = std::make_unique<VSpDomu>();
    s->datum = tdate::encode(2023, 12, 31);
    {
        TPredpis work;
        work.AddGroup(Group{QStringLiteral("Náklady domu"), {}, 0});
        PolozkaPredpisu cost = item(QStringLiteral("Teplo dom"), -1, -2, 0.0, 1, 1);
        // The house layout does not store priznak, so the 1 set by item could not come back from a
        // file.
        cost.priznak = 0;
        cost.datum = s->datum;
        cost.zaloha = 12000.0;
        cost.naklady = 11800.0;
        work.AddPolozka(0, cost);
        // Serves only to turn the TPredpis into the group vector that VSpDomu holds.
        Predpis holder;
        holder.copyFrom(work, true);
        s->skupiny = holder.skupiny;
        // Assigning the vector does not touch the separate count, so it is set here.
        s->skupinyPocet = int32_t(s->skupiny.size());
    }
    m.SpDomuList.Add(std::move(s));

    // Water items of both flats and of the house, four meters each.
    for (int k = 0; k < 3; ++k) {
        auto v = std::make_unique<VodaItems>();
        if (k < 2) {
            v->id = m.NajomniciList.Items(k)->id;
            v->idPor = m.NajomniciList.Items(k)->idPor;
        } else {
            v->id = 999001;
            v->idPor = 1;
            v->dom = true;
            v->fs = 1;
        }
        // Each item gets twelve readings and four rows, meters 0 and 1 with medium 1, meters 2 and
        // 3 with medium 2. Meter 3 reads 30.0, 34.5 and 39.0; the difference of 9.0 is the same
        // for every meter and matches the 9.0 in its row.
        for (int meter = 0; meter < 4; ++meter) {
            const int32_t medium = meter < 2 ? 1 : 2;
            const QString cislo = QStringLiteral("M%1-%2").arg(k).arg(meter);
            v->AddStav(reading(jan1, meter + 1, cislo, medium, 10.0 * meter, 1));
            v->AddStav(reading(tdate::encode(2024, 6, 30), meter + 1, cislo, medium, 10.0 * meter + 4.5, 2));
            v->AddStav(reading(dec31, meter + 1, cislo, medium, 10.0 * meter + 9.0, 3));
            v->AddVyuct(meterRow(medium, jan1, dec31, cislo, 9.0, 27.0, 1, meter + 1));
        }
        m.VodaList.Add(std::move(v));
    }

    for (int typ = 1; typ <= 2; ++typ) {
        auto c = std::make_unique<TCenaV>();
        c->od = jan1;
        c->do_ = dec31;
        c->druh = 1;
        c->typ = typ;
        c->cena = typ == 1 ? 3.0 : 6.5;
        c->mnozstvo = 400.0;
        // Equals mnozstvo times cena: 400 * 3.0 = 1200 and 400 * 6.5 = 2600.
        c->naklady = typ == 1 ? 1200.0 : 2600.0;
        c->fs = 1;
        m.CenyList.Add(std::move(c));
    }

    // sampleModel already supplies an empty object, which is kept and filled; one is made only for
    // models without it.
    if (!m.omesk)
        m.omesk = std::make_shared<TPoplatkyOmesk>();
    m.omesk->TypVypoctu = 1;
    m.omesk->PocitajOd = 1;
    m.omesk->AutoAktual = false;
    m.omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 0});
    // The second field is a whole date here and the plain number 15 in the row above. The cast is
    // needed because a braced list does not accept a double for an int.
    m.omesk->AddDefNastavenie(TDefOmesk{1, int(tdate::encode(2024, 3, 31)), 0.1, 0, 1});
    const Najomnik& first = *m.NajomniciList.Items(0);
    // The closing 2 differs from the 1 that downgradeSections sets below version 1.8, so the two
    // cases can be told apart.
    m.omesk->AddNajNastav(TNajOmesk{int(first.id), int(first.idPor), jan1, tdate::encode(2024, 3, 31), 50.0, 2});
}
