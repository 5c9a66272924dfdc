/*
 * Tests the prescriptions and owners of a billing session, logs what it finds and updates the
 * session's data on the way. TestPredpisu() drives the passes. The one that may delete
 * prescriptions comes first, because the later ones read the same list and must see what remains.
 * Findings that make the test fail clear pass, while notes such as a deletion only set info.
 * Checks on prescriptions return positions in the list, which hold only as long as the list is not
 * changed.
 */
#include "ypx/billing/prescriptiontest.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/calc/billingadjust.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/calc/predpisfilter.h"

#include <QHash>
#include <QSet>

namespace prescriptiontest {

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

// Item types that must carry the same name in all prescriptions; TestZalPoloziek() checks other
// types for their unit only.
bool meteredType(int typ)
{
    return typ == 3 || typ == 4 || typ == 5;
}

} // namespace

// Returns positions in list order. nesedi may be null; otherwise it becomes true when two of the
// owner's prescriptions start on the same whole day, and false when none do.
std::vector<int> getAllPredpis(uint32_t id, uint32_t idPor, const OwningList<Predpis>* prescriptions, bool* nesedi)
{
    std::vector<int> out;
    QHash<int, int> days;
    bool twice = false;
    for (int i = 0; i < prescriptions->Count(); ++i) {
        const Predpis& p = *prescriptions->Items(i);
        if (p.id != id || p.idPor != idPor)
            continue;
        out.push_back(i);
        if (days.contains(tdate::wholeDay(p.datum)))
            twice = true;
        days.insert(tdate::wholeDay(p.datum), i);
    }
    if (nesedi)
        *nesedi = twice;
    return out;
}

// Stops at the first fault and returns its code with the positions, using -1 below the level where
// the fault lies: code 3 names a prescription and a group but no item. An owner whose
// prescriptions all start after his move-out gets code 1, the same as one who has none.
TTestPrRec TestPredpisov(uint32_t id, uint32_t idPor, double odhlaseny, const OwningList<Predpis>* prescriptions)
{
    TTestPrRec out;
    bool any = false;
    for (int i : getAllPredpis(id, idPor, prescriptions, nullptr)) {
        const Predpis& p = *prescriptions->Items(i);
        // A prescription starting on the very day of the move-out is still tested; an odhlaseny of
        // 0 sets no limit.
        if (odhlaseny > 0.0 && tdate::compareDays(p.datum, odhlaseny) > 0)
            continue;
        any = true;
        if (p.skupiny.empty())
            return {2, i, -1, -1};
        for (std::size_t g = 0; g < p.skupiny.size(); ++g) {
            const Group& group = p.skupiny[g];
            if (group.polozky.empty())
                return {3, i, int(g), -1};
            for (std::size_t k = 0; k < group.polozky.size(); ++k)
                if (group.polozky[k].nazov.trimmed().isEmpty())
                    return {4, i, int(g), int(k)};
        }
    }
    if (!any)
        out.kod = 1;
    return out;
}

// Texts for the codes of TestPredpisov() only. TestZalPoloziek() uses 1 and 2 for other faults,
// which TestPredpisu() words itself.
QString ErrTestPrDecode(int kod)
{
    switch (kod) {
    case 1: return QStringLiteral("Vlastník nemá žiadny predpis.");
    case 2: return QStringLiteral("Predpis neobsahuje žiadnu skupinu položiek.");
    case 3: return QStringLiteral("Skupina predpisu neobsahuje žiadnu položku.");
    case 4: return QStringLiteral("Položka predpisu nemá názov.");
    default: return QStringLiteral("Neznáma chyba predpisu.");
    }
}

// The first item with a name sets the unit for that name, and the first metered item of a type
// sets the name for that type. If the first has unit 6 and the next two have unit 2, both later
// ones are reported although they agree with each other. One item can be reported under both
// codes.
std::vector<TTestPrRec> TestZalPoloziek(const OwningList<Predpis>* prescriptions)
{
    std::vector<TTestPrRec> out;
    QHash<QString, int> unitOfName;
    QHash<int, QString> nameOfType;
    for (int i = 0; i < prescriptions->Count(); ++i) {
        const Predpis& p = *prescriptions->Items(i);
        for (std::size_t g = 0; g < p.skupiny.size(); ++g)
            for (std::size_t k = 0; k < p.skupiny[g].polozky.size(); ++k) {
                const PolozkaPredpisu& item = p.skupiny[g].polozky[k];
                const auto unit = unitOfName.constFind(item.nazov);
                if (unit == unitOfName.constEnd())
                    unitOfName.insert(item.nazov, item.mj);
                else if (*unit != item.mj)
                    out.push_back({1, i, int(g), int(k)});
                if (!meteredType(item.typ))
                    continue;
                const auto name = nameOfType.constFind(item.typ);
                if (name == nameOfType.constEnd())
                    nameOfType.insert(item.typ, item.nazov);
                else if (*name != item.nazov)
                    out.push_back({2, i, int(g), int(k)});
            }
    }
    return out;
}

// The dot comes on top of max: "Vodné a stočné" cut to 10 becomes "Vodné a st.", 11 characters
// long.
QString skratene(const QString& text, int max)
{
    return text.size() > max ? text.left(max) + QLatin1Char('.') : text;
}

// The number of steps to expect from TestPredpisu(), taken from the lists as they stand at the
// call: 20 owners and 25 prescriptions give 80 + 25 + 4 = 109. Deletions during the test shorten
// the prescription list, so ask before starting it.
int rozsah(const TBillingSession& session)
{
    return 4 * session.model().NajomniciList.Count() + session.model().PredpisyList.Count() + 4;
}

// Each callback in volby may be left empty; the lines are collected in the result's log either
// way. The call is not read-only: it can delete prescriptions and update billings and house
// records of the session.
TTestPrVysledok TestPredpisu(TBillingSession& session, const TTestPrVolby& volby)
{
    dbgLog trace(kOwner, QStringLiteral("TestPredpisu"), "()");
    TTestPrVysledok out;
    YpxModel& model = session.model();
    NajomnikList& owners = model.NajomniciList;
    PredpisList& prescriptions = model.PredpisyList;
    const double key = session.key();
    auto line = [&](const QString& text) {
        out.log << text;
        if (volby.riadok)
            volby.riadok(text);
    };
    auto step = [&]() {
        if (volby.krok)
            volby.krok();
    };
    auto name = [&](const Najomnik& owner, int style) { return getNajName(owner.id, owner.idPor, style, &owners); };

    line(QStringLiteral("Kontrola predpisov po bytoch..."));
    bool stopDeleting = false;
    // The prescriptions the administrator chose to keep are not asked about
    // again when the owner's list is read anew after a deletion.
    QSet<const Predpis*> kept;
    for (int o = 0; o < owners.Count(); ++o) {
        const Najomnik& owner = *owners.Items(o);
        bool nesedi = false;
        std::vector<int> own = getAllPredpis(owner.id, owner.idPor, &prescriptions, &nesedi);
        if (nesedi) {
            line(QStringLiteral("--- [Info] BYT-") + name(owner, 6) + QStringLiteral(" #ERRPr1 - Chyba v pocte predpisov !!!"));
            out.info = true;
        }
        // Only owners with a move-out date can have prescriptions that start too late. After a
        // cancelled question no further owner is asked.
        if (owner.odhlasenyK > 0.0 && !stopDeleting) {
            for (std::size_t k = 0; k < own.size(); ++k) {
                const int index = own[k];
                const double validFrom = prescriptions.Items(index)->datum;
                // A start on the day of the move-out is not too late and stays without a question.
                if (tdate::compareDays(validFrom, owner.odhlasenyK) <= 0 || kept.contains(prescriptions.Items(index)))
                    continue;
                // Without a callback the answer is yes, so the prescription is deleted unasked.
                const Zmazanie answer = volby.zmazat ? volby.zmazat(name(owner, 1), validFrom) : Zmazanie::Ano;
                if (answer == Zmazanie::Zrusit) {
                    // The deletions of this test are put back; the later
                    // prescriptions stay for the administrator to mend.
                    session.undoOutsideChanges();
                    // The break below leaves only this owner's loop; the flag carries the
                    // cancellation over to the owners after him.
                    stopDeleting = true;
                    line(QStringLiteral("--- [Info] Mazanie predpisov po dátume odhlásenia bolo zrušené."));
                    out.info = true;
                    break;
                }
                if (answer == Zmazanie::Nie) {
                    // Remembered by address, because positions shift with every deletion.
                    kept.insert(prescriptions.Items(index));
                    line(QStringLiteral("--- [Info] BYT-") + name(owner, 6) + QStringLiteral(" Predpis s platnosťou (")
                         + tdate::format(validFrom, QStringLiteral("dd.MM.yyyy"))
                         + QStringLiteral(")je po dátume odhlásenia. Bol ponechaný."));
                    out.info = true;
                    continue;
                }
                // The session receives the prescription taken out of the list, which is what lets
                // a later cancellation put it back.
                session.keepDeletedPrescription(index, prescriptions.Take(index));
                line(QStringLiteral("--- [Info] BYT-") + name(owner, 6) + QStringLiteral(" Predpis s platnosťou (")
                     + tdate::format(validFrom, QStringLiteral("dd.MM.yyyy"))
                     + QStringLiteral(")je po dátume odhlásenia. Bol zmazaný."));
                out.info = true;
                // The deletion makes the old positions stale, so they are read again and the scan
                // starts over. Setting k to the largest value lets the loop's ++k wrap it to 0.
                own = getAllPredpis(owner.id, owner.idPor, &prescriptions, nullptr);
                k = std::size_t(-1);
            }
        }
        // Runs after the deletions, so the position in fault fits the list as it is now.
        const TTestPrRec fault = TestPredpisov(owner.id, owner.idPor, owner.odhlasenyK, &prescriptions);
        if (fault.kod != 0) {
            line(QStringLiteral("--- [Chyba] BYT-") + name(owner, 6) + QLatin1Char(' ') + ErrTestPrDecode(fault.kod));
            if (fault.predpis >= 0 && fault.predpis < prescriptions.Count()) {
                const Predpis& p = *prescriptions.Items(fault.predpis);
                QString where = QStringLiteral("---- (Predpis od: ") + tdate::format(p.datum, QStringLiteral("dd.MM.yy"));
                // Codes 2 and 3 have no item position, so only the date of the prescription is
                // printed for them.
                if (fault.skupina >= 0 && fault.skupina < int(p.skupiny.size()) && fault.polozka >= 0
                    && fault.polozka < int(p.skupiny[std::size_t(fault.skupina)].polozky.size())) {
                    const Group& g = p.skupiny[std::size_t(fault.skupina)];
                    where += QStringLiteral(" - ") + skratene(g.nazov, 10) + QStringLiteral(" :: ")
                             + skratene(g.polozky[std::size_t(fault.polozka)].nazov, 20);
                }
                line(where + QLatin1Char(')'));
            }
            out.pass = false;
        } else if (session.rezim().editacia()) {
            // Reached only when editing, and only for an owner whose prescriptions passed without
            // a fault.
            porovnajUpravVyuct(o, key, mimoriadnePolozky(), &owners, &prescriptions, &session.billings(), model.ypx);
        }
        step();
    }
    line(QStringLiteral("-- Hotovo"));

    if (prescriptions.isEmpty()) {
        line(QStringLiteral("Chyba, neboli nájdené žiadne predpisy."));
        out.pass = false;
    } else {
        line(QStringLiteral("Kontrola MJ položiek predpisu."));
        // Named in the log because the comparison starts with it. A name it does not contain takes
        // its unit from the first later prescription that has it.
        const Predpis& first = *prescriptions.Items(0);
        line(QStringLiteral("- Referenčný predpis vlastníka: ") + getNajName(first.id, first.idPor, 1, &owners)
             + QStringLiteral(" Platnosť od ") + tdate::format(first.datum, QStringLiteral("dd.MM.yyyy")));
        for (const TTestPrRec& r : TestZalPoloziek(&prescriptions)) {
            if (r.predpis < 0 || r.skupina < 0 || r.polozka < 0)
                continue;
            const Predpis& p = *prescriptions.Items(r.predpis);
            const QString item = p.skupiny[std::size_t(r.skupina)].polozky[std::size_t(r.polozka)].nazov;
            const QString who = getNajName(p.id, p.idPor, 6, &owners);
            if (r.kod == 1)
                line(QStringLiteral("--- [Chyba] BYT-") + who + QStringLiteral(" - Rôzna MJ pre položku: ") + item);
            else if (r.kod == 2)
                line(QStringLiteral("--- [Chyba] BYT-") + who
                     + QStringLiteral(" - Názov položky sa nezhoduje pre rovnaký typ. Položka: ") + item);
            else
                line(QStringLiteral("Neznáma chyba !!!"));
            out.pass = false;
        }
        // The check above ran in one go, so its progress is reported afterwards, one step per
        // prescription.
        for (int i = 0; i < prescriptions.Count(); ++i)
            step();
        line(QStringLiteral("-- Hotovo"));
        line(QStringLiteral("-- Kontrola predpisov dokončená."));
    }

    if (volby.nadpis)
        volby.nadpis(QStringLiteral("Test dátumov prihlásenia ..."));
    line(QStringLiteral("------------------------------"));
    line(QStringLiteral("Kontrola dátumov prihlásenia..."));
    for (int a = 0; a < owners.Count(); ++a) {
        const Najomnik& A = *owners.Items(a);
        // An owner with a move-out date cannot clash with anyone here, but his step still has to
        // be counted.
        if (A.odhlasenyK > 0.0) {
            step();
            continue;
        }
        for (int b = 0; b < owners.Count(); ++b) {
            const Najomnik& B = *owners.Items(b);
            // Two owners clash when both are signed in with the same flat number and the same
            // entrance.
            if (a == b || B.odhlasenyK > 0.0 || A.cisloBytu != B.cisloBytu || A.vchod != B.vchod)
                continue;
            const QString text = QStringLiteral("Byt ") + QString::number(A.cisloBytu) + QStringLiteral(" - ")
                                 + QStringLiteral("má viac ako jedného prihláseného obyvateľa súčastne.");
            // Each pair comes up twice, as a-b and b-a, and gives the same text, so a line already
            // in the log is not repeated.
            if (!out.log.contains(text))
                line(text);
            out.pass = false;
        }
        step();
    }
    line(QStringLiteral("-- Hotovo"));

    line(QStringLiteral("Aktualizácia tabuľky spotrieb ...."));
    // Only the billings there are: a new billing's records are made when
    // step 1 is left, and its heating areas are filled then.
    spotreba::fillHeatingAreas(session);
    line(QStringLiteral("-- Hotovo"));

    line(QStringLiteral("Aktualizácia osobomesiacov domu ...."));
    out.osmDom = session.osmDom();
    line(QStringLiteral("-- Hotovo"));

    line(QStringLiteral("Kontrola počtu vyúčtovaní predchádzajúceho roku ...."));
    bool duplicate = false;
    const int previousYear = model.ypx.rok - 1;
    for (int o = 0; o < owners.Count(); ++o) {
        // None or one billing for the previous year is in order; from two on the test fails.
        const int n = CountMinulVyuct(o, model.ypx, &owners, &session.billings());
        if (n >= 2) {
            line(QStringLiteral("-- CHYBA !!! ") + owners.Items(o)->priezvisko + QStringLiteral(" - počet vyúčtovaní za rok ")
                 + QString::number(previousYear) + QStringLiteral(": ") + QString::number(n));
            out.pass = false;
            duplicate = true;
        }
        step();
    }
    if (duplicate) {
        line(QStringLiteral("PRE POKRAČOVANIE JE POTREBNÉ VYMAZAŤ VŠETKY VYÚČTOVANIA ROKU ") + QString::number(previousYear)
             + QStringLiteral(" A "));
        line(QStringLiteral("ZNOVU ICH IMPORTOVAŤ."));
    }
    line(QStringLiteral("-- Hotovo"));

    line(QStringLiteral("Vyhľadávanie/aktualizácia položiek vyúčtovania  ...."));
    // Works on the prescriptions left after the deletions, and passes its own progress on through
    // step.
    porovnajUpravSpDomu(key, &owners, &prescriptions, &session.houses(), model.ypx, [&]() { step(); });
    if (session.rezim().editacia()) {
        // The house table of the edit is the record as it now stands.
        const int record = RetSpDomuIndex(key, &session.houses());
        if (record >= 0 && !session.houses().Items(record)->skupiny.empty()) {
            // Emptied first, since the groups are added one by one to what is already there. Each
            // is added as a copy, so the house table and the stored record stay separate.
            session.house().Clear();
            for (const Group& group : session.houses().Items(record)->skupiny)
                session.house().AddFullGroup(Group(group));
        }
    }
    line(QStringLiteral("-- Hotovo"));
    return out;
}

} // namespace prescriptiontest
