/*
 * Turns stored prescriptions and billings into records of the fresh model. Both readers check the
 * count and then go record by record: the fixed fields go into a new Predpis, the groups and notes
 * into the shared work object, and a record that passes keep() takes over the work object's
 * content. A record that is not kept is still read to its end, because the next one starts right
 * behind it. Openings, imports and scans share this path and differ in what keep() lets through; a
 * scan keeps no record and only collects dates.
 */
#include "ypx/model/prescriptionsection.h"

#include "common/io/binaryreader.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "ypx/model/costitems.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/metersection.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"

#include <QSet>
#include <memory>

namespace {

constexpr int32_t kMinPrescriptionBytes = 4 + 4 + 4 + 8 + 4 + 4;
// A lower bound of 260 bytes, of which the twelve months with two doubles each take 192. The
// deduction, the meter row count and the fields of later versions are not counted in, so a real
// record is longer.
constexpr int32_t kMinBillingBytes = 4 + 4 + 3 * 8 + 4 + 3 * 8 + 12 * 16 + 4 + 4;
constexpr int32_t kMinNoteBytes = 4;

quint64 keyOf(uint32_t id, uint32_t idPor)
{
    // The id is widened before the shift, as a 32-bit value cannot be shifted by 32. It fills the
    // upper half and idPor the lower, so different pairs get different keys: 3 and 2 give 3 *
    // 4294967296 + 2 = 12884901890.
    return (quint64(id) << 32) | idPor;
}

QString keyText(uint32_t id, uint32_t idPor)
{
    return QString::number(id) + QLatin1Char('-') + QString::number(idPor);
}

// The owners of the list by key, so that each record's owner is found at once.
QSet<quint64> ownerKeys(const NajomnikList& owners)
{
    QSet<quint64> keys;
    keys.reserve(owners.Count());
    for (const auto& owner : owners)
        keys.insert(keyOf(owner->id, owner->idPor));
    return keys;
}

// The notes are added to whatever the work object holds, so it has to be cleared before each
// record.
void readNotes(const SectionContext& ctx)
{
    const int32_t notes = ctx.r.readCount(kMinNoteBytes);
    for (int32_t i = 0; i < notes; ++i)
        ctx.work().AddPoznamka(ctx.r.readText());
}

// Which prescription is an owner's latest is known only after the last record. An import without a
// chosen date therefore gathers its records in candidates_ and picks from them at the end; in the
// other cases a kept record goes straight into the fresh model.
class PrescriptionReader {
public:
    explicit PrescriptionReader(const SectionContext& ctx)
        : ctx_(ctx),
          importing_(ctx.mode == datafile::kImportPredpis),
          dateChosen_(ctx.dt >= 0.0)
    {
        // An opening checks against the owners just read, so the owner list must be filled before
        // this section. An import checks against the open model, and in the other modes the set
        // stays empty.
        if (ctx.opening())
            owners_ = ownerKeys(ctx.fresh.NajomniciList);
        else if (importing_)
            owners_ = ownerKeys(ctx.current.NajomniciList);
    }

    void read(int32_t count)
    {
        ctx_.r.checkCount(count, kMinPrescriptionBytes);
        for (int32_t i = 0; i < count; ++i) {
            readRecord();
            ctx_.step();
        }
        if (importing_ && !dateChosen_)
            takeLastOfEachOwner();
    }

private:
    // Names that end in a blank lose it; an opening logs each repair.
    void trimName(QString& nazov, const Predpis& p)
    {
        // The cut stands first in the condition, so the name is shortened in every mode and only
        // the log line depends on the opening.
        if (!cutTrailingBlanks(nazov) || !ctx_.opening())
            return;
        const NajomnikList* owners = &ctx_.fresh.NajomniciList;
        ctx_.log.add(QStringLiteral("Oprava názvu položky, odstránená medzera na konci (predpis záloh, byt ") +
                     getNajName(p.id, p.idPor, 5, owners) + QStringLiteral(", ") +
                     getNajName(p.id, p.idPor, 1, owners) + QStringLiteral("): ") + nazov);
    }

    void readRecord()
    {
        BinaryReader& r = ctx_.r;
        TPredpis& work = ctx_.work();
        auto p = std::make_unique<Predpis>();
        work.Clear();
        p->id = r.readUInt32();
        p->idPor = r.readUInt32();
        p->cislo = r.readInt32();
        p->datum = r.readDouble();

        // The owner's numbers are already in p at this point; the callback needs them to name the
        // flat and owner in the log.
        readGroups(ctx_, work, kPrescriptionItem, [&](QString& nazov) { trimName(nazov, *p); });
        readNotes(ctx_);

        if (ctx_.mode == datafile::kScanPredpis)
            ctx_.addFoundDate(p->datum);
        if (keep(*p)) {
            p->takeFrom(work);
            if (importing_ && !dateChosen_)
                candidates_.Add(std::move(p));
            else
                ctx_.fresh.PredpisyList.Add(std::move(p));
        }
        work.Clear();
    }

    bool keep(const Predpis& p)
    {
        if (ctx_.opening()) {
            if (owners_.contains(keyOf(p.id, p.idPor)))
                return true;
            const QString key = keyText(p.id, p.idPor);
            ctx_.log.add(QStringLiteral("Vlastník číslo ") + key + QStringLiteral(" neexistuje. Predpis pre vlastníka ") +
                         key + QStringLiteral(" zmazaný."));
            return false;
        }
        // A prescription of an owner the open model does not have would
        // belong to no one.
        if (!importing_ || !owners_.contains(keyOf(p.id, p.idPor)))
            return false;
        // An owner who already has a prescription valid from that day keeps it;
        // so does one who got it earlier in this import.
        const NajomnikList* owners = &ctx_.current.NajomniciList;
        // The fresh list holds only what was already stored. Without a chosen date it is still
        // empty here, so several prescriptions of one owner can pass and wait in candidates_.
        if (ExistPredpDate(p.datum, p.id, p.idPor, owners, &ctx_.current.PredpisyList) ||
            ExistPredpDate(p.datum, p.id, p.idPor, owners, &ctx_.fresh.PredpisyList))
            return false;
        return !dateChosen_ || tdate::sameDay(p.datum, ctx_.dt);
    }

    // Without a chosen date each owner of the open model takes his latest
    // prescription of the other file, valid at his moving out.
    void takeLastOfEachOwner()
    {
        TPredpis& work = ctx_.work();
        for (const auto& owner : ctx_.current.NajomniciList) {
            // The index refers to candidates_; an owner for whom nothing is found there gets no
            // prescription.
            const int index = RetLastPredpis(owner->id, owner->idPor, owner->odhlasenyK, &candidates_);
            if (index == -1)
                continue;
            const Predpis& last = *candidates_.Items(index);
            auto copy = std::make_unique<Predpis>();
            copy->id = last.id;
            copy->idPor = last.idPor;
            copy->datum = last.datum;
            copy->datum2 = last.datum2;
            copy->obdobieOd = last.obdobieOd;
            copy->obdobieDo = last.obdobieDo;
            copy->pocetMes = last.pocetMes;
            copy->celkom = last.celkom;
            copy->naklady = last.naklady;
            copy->zaplatene = last.zaplatene;
            // The number from the other file is not carried over.
            copy->cislo = -1;
            work.Clear();
            // Groups and notes travel through the work object, from which copyFrom takes them. It
            // is cleared before and after, so that nothing of one owner reaches the next.
            work.skupiny = last.skupiny;
            work.skupinyPocet = last.skupinyPocet;
            work.poznamky = last.poznamky;
            work.poznamkyPocet = last.poznamkyPocet;
            copy->copyFrom(work);
            work.Clear();
            ctx_.fresh.PredpisyList.Add(std::move(copy));
        }
        candidates_.Clear();
    }

    const SectionContext& ctx_;
    const bool importing_;
    const bool dateChosen_;
    QSet<quint64> owners_;
    PredpisList candidates_;
};

// An opening keeps every billing whose date is not -1.0, without looking for its owner. An import
// needs a chosen date; unlike prescriptions, billings have no fallback to the latest one.
class BillingReader {
public:
    explicit BillingReader(const SectionContext& ctx)
        : ctx_(ctx), importing_(ctx.mode == datafile::kImportVyuct)
    {
        if (importing_)
            owners_ = ownerKeys(ctx.current.NajomniciList);
    }

    void read(int32_t count)
    {
        ctx_.r.checkCount(count, kMinBillingBytes);
        for (int32_t i = 0; i < count; ++i) {
            readRecord();
            ctx_.step();
        }
        // Damaged records are only counted during the loop, so the log gets one summary however
        // many there were.
        if (damaged_ > 0 && ctx_.opening()) {
            ctx_.log.add(QStringLiteral("Pocas otvárania súboru sa našli chybné položky:"));
            ctx_.log.add(QStringLiteral("-- niekoré vypracované vyúčtovania uložené po páde programu pri "
                                        "nedokončenom sprievodcovi sú poškodené a boli odstránené."));
            ctx_.log.add(QStringLiteral("-- počet chybných vyúčtovaní: ") + QString::number(damaged_));
        }
    }

private:
    void readRecord()
    {
        BinaryReader& r = ctx_.r;
        TPredpis& work = ctx_.work();
        auto v = std::make_unique<Predpis>();
        work.Clear();
        v->id = r.readUInt32();
        v->idPor = r.readUInt32();
        v->datum = r.readDouble();
        v->obdobieOd = r.readDouble();
        v->obdobieDo = r.readDouble();
        v->pocetMes = r.readInt32();
        v->celkom = r.readDouble();
        v->naklady = r.readDouble();
        v->zaplatene = r.readDouble();
        // Every accepted version (1.6 on) stores the deduction.
        v->odpocet = r.readDouble();
        // Each block exists only from its version on and must be read at its place in the stored
        // order. A 1.8 file has the first block but not the second.
        if (ctx_.from(1.71)) {
            v->zostatokMinuly = r.readDouble();
            v->vyrovnanie = r.readDouble();
            v->zostatok = r.readDouble();
        }
        if (ctx_.from(2.07)) {
            v->sumaA = r.readDouble();
            v->sumaB = r.readDouble();
        }
        for (PredpisMesiac& month : v->mesiace) {
            month.a = r.readDouble();
            month.b = r.readDouble();
        }
        readGroups(ctx_, work, kBillingItem);
        if (ctx_.from(2.0))
            v->priznak = r.readByte();
        readNotes(ctx_);
        std::vector<TMeracVyuct> rows;
        const int32_t rowCount = r.readCount(kMinMeterRowBytes);
        rows.reserve(std::size_t(rowCount));
        for (int32_t i = 0; i < rowCount; ++i)
            rows.push_back(readMeterBillingRow(ctx_));

        if (ctx_.mode == datafile::kScanVyuct)
            ctx_.addFoundDate(v->datum);
        if (keep(*v)) {
            v->takeFrom(work, /*bezTextu=*/true);
            v->setMeracVyuct(std::move(rows));
            // A billing wizard that never finished leaves its record without a
            // date: such a record is damaged and is dropped.
            if (v->datum == -1.0)
                ++damaged_;
            else
                ctx_.fresh.VyuctovaniaList.Add(std::move(v));
        }
        work.Clear();
    }

    // More than a test: an accepted import has its date replaced here, after the day comparison
    // that still needs the stored one. With data year 2023 it becomes -2023.0, the value
    // importBillings later looks for to replace an earlier import. The fresh model's year must
    // therefore be read before the billings.
    bool keep(Predpis& v) const
    {
        if (ctx_.opening())
            return true;
        if (!importing_ || ctx_.dt < 0.0 || !owners_.contains(keyOf(v.id, v.idPor)) ||
            !tdate::sameDay(v.datum, ctx_.dt))
            return false;
        // An imported billing is keyed by the negated data year it comes from.
        v.datum = -double(ctx_.fresh.ypx.rok);
        return true;
    }

    const SectionContext& ctx_;
    const bool importing_;
    QSet<quint64> owners_;
    int damaged_ = 0;
};

} // namespace

void readPrescriptions(const SectionContext& ctx, int32_t count)
{
    PrescriptionReader(ctx).read(count);
}

void readBillings(const SectionContext& ctx, int32_t count)
{
    BillingReader(ctx).read(count);
}
