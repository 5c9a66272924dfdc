/*
 * Edits the prescription, billing, house consumption, water and payment lists that callers pass
 * in, searches owners and payments, and adds helpers for free file names and text buffers.
 * Deleting moves later entries down, so the loops here either look the index up again or step on
 * only past an entry they keep. Water items are matched to owners by id and idPor together,
 * whereas a payment account is reached by the owner's index.
 */
#include "ypx/calc/listmaintenance.h"

#include "ypx/calc/owneridindex.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calctrace.h"
#include "oplex/oplex.h"
#include "ypx/calc/ownerprescriptions.h"

#include <QFileInfo>
#include <cmath>
#include <unordered_set>

namespace {

// Only a purpose equal to the whole old text, letter case included, is changed; one that merely
// contains it stays.
void renamePurpose(std::vector<PlatbaLine>& rows, const QString& oldText, const QString& newText)
{
    for (PlatbaLine& row : rows) {
        if (row.popis == oldText)
            row.popis = newText;
    }
}

} // namespace

void DelSelectPredpis(int selIndex, const NajomnikList* owners, PredpisList* prescriptions)
{
    CALC_TRACE("DelSelectPredpis", "(selIndex:%d)", selIndex);
    if (selIndex == -1 || !owners || !prescriptions || selIndex < 0 || selIndex >= owners->Count())
        return;
    const Najomnik& owner = *owners->Items(selIndex);
    // The count is taken before anything is deleted and limits the number of passes.
    const int count = ownerPredpisList(owner, prescriptions)[0];
    for (int n = 0; n < count; ++n) {
        // Looked up afresh on each pass, because the deletion before it may have shifted the
        // indexes.
        const int last = RetLastPredpis(owner.id, owner.idPor, owner.odhlasenyK, prescriptions);
        if (last < 0)
            break;
        prescriptions->Delete(last);
    }
}

void DelSelectVyuct(int selIndex, const NajomnikList* owners, PredpisList* billings, SpDomuList_t* houseConsumption)
{
    CALC_TRACE("DelSelectVyuct", "(selIndex:%d)", selIndex);
    if (!billings || !houseConsumption)
        return;
    for (const auto& house : *houseConsumption) {
        const int index = RetVyuctIndex(selIndex, house->datum, owners, billings);
        // The date is checked again before deleting, so a billing found for another date is kept.
        if (index >= 0 && billings->Items(index)->datum == house->datum)
            billings->Delete(index);
    }
    // Has to run after the owner's billings are gone, since it keeps the dates still in use. The
    // billings of all owners are looked at, so a record stays as long as another flat is billed
    // for that date.
    for (int i = 0; i < houseConsumption->Count();) {
        const double date = houseConsumption->Items(i)->datum;
        bool used = false;
        for (const auto& billing : *billings)
            used = used || billing->datum == date;
        if (used)
            ++i;
        else
            houseConsumption->Delete(i);
    }
}

void DelVodaBezNaj(VodaList_t* waterItems, const NajomnikList* owners)
{
    if (!waterItems || !owners)
        return;
    // Runs on every load: one set of the owners' keys keeps it linear in the
    // number of flats instead of searching the owner list per water item.
    std::unordered_set<uint64_t> ownerKeys;
    ownerKeys.reserve(std::size_t(owners->Count()));
    // The two 32-bit numbers fill separate halves of the key, so different pairs never collide: id
    // 1 with idPor 2 gives 4294967298.
    const auto key = [](uint32_t id, uint32_t idPor) { return (uint64_t(id) << 32) | idPor; };
    for (const auto& owner : *owners)
        ownerKeys.insert(key(owner->id, owner->idPor));
    for (int i = 0; i < waterItems->Count();) {
        const VodaItems& item = *waterItems->Items(i);
        // An empty owner list therefore removes every item that is not the house's.
        if (item.dom || ownerKeys.count(key(item.id, item.idPor)))
            ++i;
        else
            waterItems->Delete(i);
    }
}

void ZmenTextPlatieb(const QString& oldText, const QString& newText, PlatbaList* payments)
{
    if (!payments)
        return;
    for (const auto& account : *payments)
        renamePurpose(account->platby, oldText, newText);
}

void ZmenText13Platieb(const QString& oldText, const QString& newText, PlatbaList* payments)
{
    if (!payments)
        return;
    for (const auto& account : *payments)
        renamePurpose(account->platby13, oldText, newText);
}

bool ExistPlatba(int ownerIndex, double date, double amount, const PlatbaList* payments)
{
    if (!payments || ownerIndex < 0 || ownerIndex >= payments->Count())
        return false;
    // Whole cents, not the doubles themselves: the turnover's amount is read
    // from a statement's text while the stored one may come from a sum or a
    // currency conversion, so the same payment can differ in its last bits,
    // and a duplicate would then be added without the question.
    const long long cents = std::llround(amount * 100.0);
    // Only the ordinary payments are searched; a matching row in platby13 is not found.
    for (const PlatbaLine& row : payments->Items(ownerIndex)->platby) {
        if (tdate::sameDay(row.datum, date) && std::llround(row.suma * 100.0) == cents)
            return true;
    }
    return false;
}

int getNajIndexByID(const QString& idText, const NajomnikList* owners)
{
    if (!owners)
        return -1;
    for (int i = 0; i < owners->Count(); ++i) {
        const std::array<QString, 2> texts = ownerIdTexts(*owners->Items(i));
        // The first owner that matches wins, and both spellings must fit as a whole.
        if (idText == texts[0] || idText == texts[1])
            return i;
    }
    return -1;
}

std::pair<float, float> CountPlochaDomu(const NajomnikList* owners, int year)
{
    float sumCP = 0;
    float sumUP = 0;
    if (!owners)
        return {sumCP, sumUP};
    const double today = ypxclock::today();
    int reference = tdate::wholeDay(today);
    const int todayYear = tdate::yearOf(today);
    // A past year is judged on its last day and a future one on its first; only the current year
    // uses today.
    if (todayYear > year)
        reference = tdate::wholeDay(tdate::encode(year, 12, 31));
    else if (todayYear < year)
        reference = tdate::wholeDay(tdate::encode(year, 1, 1));
    for (const auto& owner : *owners) {
        const bool movedIn = tdate::wholeDay(owner->prihlasenyOd) <= reference;
        // Moving in on the reference day counts and moving out on it does not, so a flat handed
        // over that day enters the totals once.
        const bool stays = owner->odhlasenyK == -1.0 || tdate::wholeDay(owner->odhlasenyK) > reference;
        if (movedIn && stays) {
            sumCP += numfmt::shortestDecimal(owner->plochaCP);
            sumUP += numfmt::shortestDecimal(owner->plochaUP);
        }
    }
    return {sumCP, sumUP};
}

QString CompareFileName(const QString& fileName)
{
    return CompareFileName(fileName, [](const QString& name) { return QFileInfo::exists(name); });
}

QString CompareFileName(const QString& fileName, const std::function<bool(const QString&)>& taken)
{
    CALC_TRACE("CompareFileName", " - %s", fileName.toUtf8().constData());
    if (!taken(fileName))
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    // Only the last suffix is split off, so a taken "data.tar.gz" becomes "data.tar 1.gz". Without
    // a suffix the full name is used, which keeps a trailing dot.
    const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    // The folder part exactly as the caller wrote it.
    const QString folder = fileName.left(fileName.size() - info.fileName().size());
    // There is no upper limit: the loop ends only when the predicate reports a name as free.
    for (int n = 1;; ++n) {
        QString name = base + QLatin1Char(' ') + QString::number(n);
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        const QString candidate = folder + name;
        if (!taken(candidate))
            return candidate;
    }
}

QByteArray& TrimRightBuf(QByteArray& text, int length)
{
    length = std::min<int>(length, int(text.size()));
    if (length <= 0)
        return text;
    // The byte at length-1 is removed without being tested; only the bytes before it must be
    // blanks. For "ab" and three blanks with length 5, position falls from 4 to 2 and three bytes
    // go, leaving "ab". Bytes from length onwards are kept and move left.
    int position = length - 1;
    while (position > 0 && text.at(position - 1) == ' ')
        --position;
    text.remove(position, length - position);
    return text;
}
