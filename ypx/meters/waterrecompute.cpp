/*
 * Runs the water computation for one flat, for the whole model or for a house group, and words its
 * findings for the user. The three recompute functions take the year's limits from waterYear and
 * bring the results of differently shaped calls into one WaterRecompute. The text functions later
 * turn that result into the duplicate serial notice and the problem lines. They look the owners up
 * again by index or key, so the owner list should not change between computing and wording.
 */
#include "ypx/meters/waterrecompute.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/meters/meterdates.h"

namespace {

// At least two digits: 2 becomes "02", while 123 stays "123".
QString flatNumber(int number) { return numfmt::formatFloat(QStringLiteral("00"), number); }

// Both parts of the key must match. The stored ids are cast to the 32-bit type of the key before
// comparing; -1 means that no owner has it.
int ownerByKey(const NajomnikList& owners, int32_t idCislo, int32_t idPor)
{
    for (int i = 0; i < owners.Count(); ++i) {
        const Najomnik& owner = *owners.Items(i);
        if (int32_t(owner.id) == idCislo && int32_t(owner.idPor) == idPor)
            return i;
    }
    return -1;
}

QString mediumText(int medium)
{
    return medium == 1 ? QStringLiteral("SV") : medium == 2 ? QStringLiteral("TÚV") : QStringLiteral("?");
}

QString whose(const YpxModel& model, const VodaProblem& problem)
{
    // An index outside the owner list stands for a house line, which is named by its billing group
    // instead of a flat.
    if (problem.ownerIndex < 0 || problem.ownerIndex >= model.NajomniciList.Count())
        return QStringLiteral("Dom, FS %1").arg(problem.fs);
    const Najomnik& owner = *model.NajomniciList.Items(problem.ownerIndex);
    return QStringLiteral("Byt č. %1 (%2)").arg(flatNumber(owner.cisloBytu), owner.priezvisko);
}

} // namespace

WaterYear waterYear(int dataYear)
{
    WaterYear year;
    year.od = tdate::wholeDay(tdate::encode(dataYear, 1, 1));
    year.do_ = tdate::wholeDay(tdate::encode(dataYear, 12, 31));
    return year;
}

WaterRecompute recomputeFlat(YpxModel& model, int ownerIndex)
{
    WaterRecompute result;
    const WaterYear year = waterYear(model.ypx.rok);
    const TExMerac flat = CalcVoda(ownerIndex, year.od, year.do_, model, &result.problems);
    // The shared serial and the prescription error are tested separately, so one run can report
    // both.
    if (flat.found()) {
        result.shared = flat;
        result.sharedAt = ownerIndex;
    }
    // The problems were already collected through the pointer given to CalcVoda, also when the
    // computation ended with this error.
    if (flat.chybaPredpisu)
        result.stoppedAt = ownerIndex;
    return result;
}

WaterRecompute recomputeAll(YpxModel& model, bool stopAtSharedSerial)
{
    WaterRecompute result;
    const WaterYear year = waterYear(model.ypx.rok);
    VodaSweepResult sweep = CalcVodaVsetko(model, year.od, year.do_, stopAtSharedSerial);
    result.shared = sweep.firstShared;
    result.sharedAt = sweep.firstSharedAt;
    // The sweep can also end for another reason, such as a shared serial. Only a prescription
    // error counts as stoppedAt here; a shared serial is reported through sharedAt.
    if (sweep.stoppedAt >= 0 && sweep.last.chybaPredpisu)
        result.stoppedAt = sweep.stoppedAt;
    // Moved last, when nothing more is read from the sweep's problems.
    result.problems = std::move(sweep.problems);
    return result;
}

WaterRecompute recomputeHouse(YpxModel& model, int fs)
{
    WaterRecompute result;
    // A negative group has no house lines, so the result stays at its defaults and nothing is
    // computed.
    if (fs < 0)
        return result;
    const WaterYear year = waterYear(model.ypx.rok);
    CalcVodaDom(fs, year.od, year.do_, model, &result.problems);
    return result;
}

QString duplicateSerialCaption() { return QStringLiteral("Výpočet vyúčtovania vody - ZASTAVENÝ !!!"); }

QString duplicateSerialText(const YpxModel& model, const TExMerac& other, int ownerIndex)
{
    const NajomnikList& owners = model.NajomniciList;
    // The other flat by its stored number; its key is all that is left
    // when that owner is no longer listed.
    // Flat numbers repeat across entrances: each flat is named with its
    // entrance and owner, so that "Byt č. 02 a byt č. 02" says which two.
    const auto described = [&owners](int index) {
        const Najomnik& owner = *owners.Items(index);
        // The entrance is named only when its number is above 0; otherwise the brackets hold just
        // the surname.
        const QString entrance =
            owner.vchod > 0 ? QStringLiteral("vchod ") + QString::number(owner.vchod) + QStringLiteral(", ") : QString();
        return flatNumber(owner.cisloBytu) + QStringLiteral(" (") + entrance + owner.priezvisko + QLatin1Char(')');
    };
    // When the key is no longer listed, the flat number is taken from the key itself: IDcislo is
    // padded to six digits and loses its last four. With IDcislo 20001 and IDpor 1, "020001" gives
    // "02", and the text reads "02 (ID 020001-001)". The padding also guarantees that there are
    // four digits to cut.
    const int otherIndex = ownerByKey(owners, other.IDcislo, other.IDpor);
    const QString otherFlat = otherIndex >= 0
                                  ? described(otherIndex)
                                  : numfmt::formatFloat(QStringLiteral("000000"), other.IDcislo).chopped(4) +
                                        QStringLiteral(" (ID ") +
                                        numfmt::formatFloat(QStringLiteral("000000"), other.IDcislo) +
                                        QLatin1Char('-') + numfmt::formatFloat(QStringLiteral("000"), other.IDpor) +
                                        QLatin1Char(')');
    // An index outside the list gives "00" instead of reading past the owners.
    const QString thisFlat =
        ownerIndex >= 0 && ownerIndex < owners.Count() ? described(ownerIndex) : flatNumber(0);
    return QStringLiteral("Byt č. ") + otherFlat + QStringLiteral(" a byt č. ") + thisFlat
           + QStringLiteral(" majú zadané rovnaké výrobné čísla meračov ")
           + (other.typ == 1 ? QStringLiteral("STUDENEJ") : QStringLiteral("TEPLEJ"))
           + QStringLiteral(" VODY !!! Výpočet nemôže byť dokončený pokiaľ majú niektoré byty zadané rovnaké "
                            "výrobné čísla!");
}

QString problemsHeading() { return QStringLiteral("Vyúčtovanie vody - upozornenia"); }

QStringList problemLines(const YpxModel& model, const std::vector<VodaProblem>& problems)
{
    QStringList lines;
    for (const VodaProblem& problem : problems) {
        const QString meter = QStringLiteral("%1 č. %2").arg(mediumText(problem.medium), problem.cislo);
        // Two wordings serve the problems: a falling reading, and for any other kind a period
        // without a price. The first names the house or the flat as not computed, the second
        // reports a cost of 0.
        if (problem.kind == VodaProblem::FallingReading) {
            lines << QStringLiteral("%1: stav merača %2 zo dňa %3 je nižší ako predchádzajúci stav, vyúčtovanie "
                                    "vody %4 nebolo vypočítané.")
                         .arg(whose(model, problem), meter, meterdates::gridText(problem.do_),
                              problem.ownerIndex < 0 ? QStringLiteral("domu") : QStringLiteral("bytu"));
        } else {
            // The four texts fill %1 to %4 in one pass; the group is a number and follows in a
            // call of its own, which fills %5.
            lines << QStringLiteral("%1: obdobie %2 - %3 merača %4 nepokrýva žiadna cena vody (FS %5), náklady "
                                    "sú 0.")
                         .arg(whose(model, problem), meterdates::gridText(problem.od),
                              meterdates::gridText(problem.do_), meter)
                         .arg(problem.fs);
        }
    }
    return lines;
}
