/*
 * Finds owners, prescriptions, billings and constants by key or date, gives out owner keys, builds
 * display texts and works out the amounts of prescription items. An owner is identified by id and
 * idPor together, and prescriptions and billings carry the same pair to point back to it. For
 * amounts, kluc goes through RetMnozstvoKluca to a quantity, which is multiplied by the item's own
 * price or by a linked constant. RetRiadokPredpisu does this for one line and leaves the item as
 * it is, while AktualizujPrepoj writes the amounts of linked items into the stored prescriptions
 * and has to run again after constants or owners change.
 */
#include "oplex/oplex.h"

#include "common/model/konstanty.h"
#include "common/model/najomnik.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/model/penaltyrecords.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A full owner ID has eleven digits: two leading ones, six of id and three of idPor. The two
// maxima are the largest numbers those six and three places hold.
constexpr int kIdDigits = 11;
constexpr uint32_t kMaxId = 999999;
constexpr uint32_t kMaxSerial = 999;

const Najomnik* ownerAt(const NajomnikList* owners, int index)
{
    // Folds a missing list and a bad index into one null, so callers need a single check.
    if (!owners || index < 0 || index >= owners->Count())
        return nullptr;
    return owners->Items(index);
}

const Najomnik* findOwner(uint32_t id, uint32_t idPor, const NajomnikList* owners)
{
    if (!owners)
        return nullptr;
    for (const auto& owner : *owners)
        if (owner->id == id && owner->idPor == idPor)
            return owner.get();
    return nullptr;
}

// `except` is compared by address, so an owner being edited does not block its own key; with
// nullptr every owner counts.
bool keyTaken(uint32_t id, uint32_t idPor, const NajomnikList* owners, const Najomnik* except)
{
    if (!owners)
        return false;
    for (const auto& owner : *owners)
        if (owner.get() != except && owner->id == id && owner->idPor == idPor)
            return true;
    return false;
}

QString digitsOf(const QString& text)
{
    QString digits;
    // QChar::isDigit also accepts digits of other scripts, hence the limit to ASCII.
    // "12-345678/001" becomes "12345678001".
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    return digits;
}

QString padded(qint64 value, int width)
{
    // The width is a minimum: 123 at width 2 stays "123". wizardKey relies on this to notice
    // numbers that need more room.
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString joinNonEmpty(std::initializer_list<QString> parts)
{
    QStringList kept;
    // Blank parts are dropped whole, so an owner without a title gets no leading or double space.
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept.append(part.trimmed());
    return kept.join(QLatin1Char(' '));
}

// The key the owner wizard would build from flat, floor and entrance; 0 when
// it does not fit six digits.
uint32_t wizardKey(const Najomnik& owner)
{
    // Negative numbers become 0, since a minus sign would take a place in the key.
    const int flat = std::max(owner.cisloBytu, 0);
    const int entrance = std::max(owner.vchod, 0);
    const QString flatText = padded(flat, 2);
    const QString entranceText = padded(entrance, 2);
    const QString floorText = owner.podlazie >= 0 ? padded(owner.podlazie, 2) : QStringLiteral("00");
    QString middle = flatText;
    const bool bigFlat = flat >= 100;
    const bool bigEntrance = entrance >= 100;
    // The floor gives way when a number needs three digits. Flat 5, floor 2, entrance 1 give 05 02
    // 01; flat 123 gives 123 2 01, with just the floor's last digit; flat 123 in entrance 100
    // gives 123 100, without the floor.
    if (!bigFlat && !bigEntrance)
        middle += floorText;
    else if (bigFlat != bigEntrance)
        middle += floorText.right(1);
    middle += entranceText;
    // Longer texts do not fit: flat 1000, floor 2, entrance 1 would make seven digits. All zeros
    // also read as 0, so the caller treats them as no key.
    if (middle.size() != 6)
        return 0;
    return middle.toUInt();
}

// The first serial from `start` on (wrapping past 999 to 1) under which the
// key is free; 0 when every serial is taken.
uint32_t freeSerial(uint32_t id, uint32_t start, const NajomnikList* owners, const Najomnik* except)
{
    // Callers may pass one past the last serial, as CompareChangeID does after 999; it wraps to 1
    // here.
    if (start < 1 || start > kMaxSerial)
        start = 1;
    for (uint32_t n = 0; n < kMaxSerial; ++n) {
        // Shifted to zero-based for the modulo and back: from 998 the order is 998, 999, 1, 2, and
        // each serial is tried once.
        const uint32_t serial = (start - 1 + n) % kMaxSerial + 1;
        if (!keyTaken(id, serial, owners, except))
            return serial;
    }
    return 0;
}

} // namespace

bool TestExistNaj(uint32_t id, uint32_t idPor, const NajomnikList* owners)
{
    return findOwner(id, idPor, owners) != nullptr;
}

bool makeIDNaj(NajomnikList* owners, int index)
{
    const Najomnik* found = ownerAt(owners, index);
    // An owner that has an id keeps it, because prescriptions and billings find their owner by
    // that key.
    if (!found || found->id != 0)
        return false;
    Najomnik* owner = owners->Items(index);

    uint32_t id = wizardKey(*owner);
    uint32_t serial = id ? freeSerial(id, 1, owners, owner) : 0;
    if (!id || !serial) {
        // No usable key from the flat: one above the highest key in use.
        uint32_t highest = 0;
        for (const auto& other : *owners)
            highest = std::max(highest, other->id);
        // With the top id in use there is no room above it. The owner is still untouched here, so
        // false means nothing was changed.
        if (highest >= kMaxId)
            return false;
        id = highest + 1;
        // No owner holds an id above the highest, so its first serial is free without a search.
        serial = 1;
    }
    owner->id = id;
    owner->idPor = serial;
    return true;
}

QString getNajName(uint32_t id, uint32_t idPor, int style, const NajomnikList* owners)
{
    const Najomnik* owner = findOwner(id, idPor, owners);
    if (!owner)
        return {};
    const QString flat = QString::number(owner->cisloBytu);
    // Style 2 and unknown styles give the same text as style 4, first name before surname. Style 0
    // returns the surname as stored, without the trimming the joined styles get, and style 6 ends
    // in a space.
    switch (style) {
    case 0:
        return owner->priezvisko;
    case 1:
        return joinNonEmpty({owner->priezvisko, owner->meno});
    case 3:
        return joinNonEmpty({owner->titul, owner->meno, owner->priezvisko});
    case 4:
        return joinNonEmpty({owner->meno, owner->priezvisko});
    case 5:
        return flat;
    case 6:
        return QStringLiteral("Byt ") + flat + QStringLiteral(" ") + joinNonEmpty({owner->priezvisko, owner->meno}) +
               QStringLiteral(" ");
    case 2:
    default:
        return joinNonEmpty({owner->meno, owner->priezvisko});
    }
}

bool ExistPredpDate(double datum, uint32_t id, uint32_t idPor, const NajomnikList* /*owners*/,
                    const PredpisList* predpisy)
{
    if (!predpisy)
        return false;
    for (const auto& p : *predpisy)
        if (p->id == id && p->idPor == idPor && tdate::sameDay(p->datum, datum))
            return true;
    return false;
}

int RetLastPredpis(uint32_t id, uint32_t idPor, double datum, const PredpisList* predpisy)
{
    if (!predpisy)
        return -1;
    // A date of zero or less lifts the limit, so the latest prescription of all is found.
    const bool limited = datum > 0.0;
    int best = -1;
    for (int i = 0; i < predpisy->Count(); ++i) {
        const Predpis* p = predpisy->Items(i);
        if (p->id != id || p->idPor != idPor)
            continue;
        if (limited && tdate::compareDays(p->datum, datum) > 0)
            continue;
        // The comparison lets an equal day replace the best so far, so of two prescriptions of one
        // day the later in the list wins. With 1 January, 1 March, 1 March and 1 June and a limit
        // of 15 April, the result is index 2.
        if (best < 0 || tdate::compareDays(p->datum, predpisy->Items(best)->datum) >= 0)
            best = i;
    }
    return best;
}

int RetPredpisIndex(int ownerIndex, double datum, const NajomnikList* owners, const PredpisList* predpisy)
{
    const Najomnik* owner = ownerAt(owners, ownerIndex);
    // A missing date must stop here: RetLastPredpis would take it as no limit and return the
    // latest prescription.
    if (!owner || datum <= 0.0)
        return -1;
    return RetLastPredpis(owner->id, owner->idPor, datum, predpisy);
}

int getNajVchod(uint32_t id, uint32_t idPor, const NajomnikList* owners)
{
    const Najomnik* owner = findOwner(id, idPor, owners);
    return owner ? owner->vchod : -1;
}

int ComparePredpisDate(const std::vector<int>& list, double datum, const PredpisList* predpisy)
{
    if (!predpisy || list.empty())
        return -1;
    // The first element holds the count and the indexes follow it: {2, 7, 9} looks at
    // prescriptions 7 and 9. The smaller of the two counts keeps the loop inside the vector.
    const int count = std::min<int>(list[0], int(list.size()) - 1);
    const int year = tdate::yearOf(datum);
    const int month = tdate::monthOf(datum);
    int found = -1;
    for (int k = 1; k <= count; ++k) {
        const int index = list[std::size_t(k)];
        if (index < 0 || index >= predpisy->Count())
            continue;
        const double other = predpisy->Items(index)->datum;
        // The day is ignored, and the loop runs on after a match, so the last entry of that month
        // is returned.
        if (tdate::yearOf(other) == year && tdate::monthOf(other) == month)
            found = index;
    }
    return found;
}

namespace {

bool samePolozka(const PolozkaPredpisu& a, const PolozkaPredpisu& b)
{
    // Amounts are compared exactly, with no tolerance. A field added to PolozkaPredpisu counts as
    // content only once it is listed here.
    return a.idKonst == b.idKonst && a.priznak == b.priznak && a.nazov == b.nazov && a.text == b.text
           && a.kluc == b.kluc && a.suma == b.suma && a.typ == b.typ && a.mj == b.mj && a.datum == b.datum
           && a.zaloha == b.zaloha && a.naklady == b.naklady && a.fs == b.fs;
}

bool sameContent(const Predpis& a, const Predpis& b)
{
    // Owner key and date are left out, so prescriptions of different owners or months can be
    // equal. Groups and items are compared by position: the same items in another order count as
    // different.
    if (a.skupiny.size() != b.skupiny.size() || a.poznamky != b.poznamky)
        return false;
    for (std::size_t g = 0; g < a.skupiny.size(); ++g) {
        const Group& ga = a.skupiny[g];
        const Group& gb = b.skupiny[g];
        if (ga.nazov != gb.nazov || ga.polozky.size() != gb.polozky.size())
            return false;
        for (std::size_t i = 0; i < ga.polozky.size(); ++i)
            if (!samePolozka(ga.polozky[i], gb.polozky[i]))
                return false;
    }
    return true;
}

} // namespace

bool SamePredpisContent(const Predpis& a, const Predpis& b)
{
    return sameContent(a, b);
}

bool ComparePredpis(const PredpisList* predpisy, const Predpis* predpis)
{
    if (!predpisy || !predpis)
        return false;
    // The prescription itself is skipped by address; if it is already in the list, it would
    // otherwise always match itself.
    for (const auto& stored : *predpisy)
        if (stored.get() != predpis && stored->id == predpis->id && stored->idPor == predpis->idPor
            && sameContent(*stored, *predpis))
            return true;
    return false;
}

int RetVyuctIndex(int ownerIndex, double datum, const NajomnikList* owners, const PredpisList* vyuctovania)
{
    const Najomnik* owner = ownerAt(owners, ownerIndex);
    if (!owner || !vyuctovania)
        return -1;
    // Takes the first billing of the day; billingOfEachOwner must keep making the same choice.
    for (int i = 0; i < vyuctovania->Count(); ++i) {
        const Predpis* v = vyuctovania->Items(i);
        if (v->id == owner->id && v->idPor == owner->idPor && tdate::sameDay(v->datum, datum))
            return i;
    }
    return -1;
}

// Gives RetVyuctIndex's answer for all owners with one pass over the billings and one over the
// owners, instead of a search per owner.
std::vector<int> billingOfEachOwner(double datum, const NajomnikList* owners, const PredpisList* vyuctovania)
{
    std::vector<int> result;
    if (!owners)
        return result;
    // Puts id in the upper and idPor in the lower 32 bits, so two different pairs never share a
    // key.
    const auto key = [](uint32_t id, uint32_t idPor) { return (quint64(id) << 32) | idPor; };
    // Walked from the end, the first billing of a key is the one kept.
    QHash<quint64, int> first;
    if (vyuctovania)
        for (int i = vyuctovania->Count() - 1; i >= 0; --i) {
            const Predpis* v = vyuctovania->Items(i);
            if (tdate::sameDay(v->datum, datum))
                first.insert(key(v->id, v->idPor), i);
        }
    result.reserve(std::size_t(owners->Count()));
    // An owner without a billing gets -1 rather than being left out, which keeps the result
    // parallel to the owner list.
    for (const auto& owner : *owners)
        result.push_back(first.value(key(owner->id, owner->idPor), -1));
    return result;
}

int RetSpDomuIndex(double datum, const SpDomuList_t* spDomu)
{
    if (!spDomu)
        return -1;
    for (int i = 0; i < spDomu->Count(); ++i)
        if (tdate::sameDay(spDomu->Items(i)->datum, datum))
            return i;
    return -1;
}

bool IsVyuctText(const QString& popis, const TPlText& texts)
{
    // Without the check for an empty text, a record with no description would match whenever the
    // configured text is empty too.
    return !popis.isEmpty() && popis == texts[3];
}

bool isPreplatokAkoPlatbaText(const QString& popis, const TPlText& texts)
{
    return !popis.isEmpty() && popis == texts[1];
}

double SumaOmesk(int ownerIndex, const NajomnikList* owners, const TOmeskList* cases)
{
    const Najomnik* owner = ownerAt(owners, ownerIndex);
    if (!owner || !cases)
        return 0.0;
    double sum = 0.0;
    // The case's ID fields are converted to unsigned to compare with the owner's key; all cases of
    // the owner are summed.
    for (const TEvPoplOmesk& c : *cases)
        if (uint32_t(c.IDcislo) == owner->id && uint32_t(c.IDpor) == owner->idPor)
            sum += c.toPay();
    return sum;
}

QString FormatMeno(int format, int ownerIndex, const NajomnikList* owners)
{
    const Najomnik* owner = ownerAt(owners, ownerIndex);
    if (!owner)
        return {};
    // Odd formats pad the flat number, 2 and 3 add the entrance, 4 and 5 the entrance and floor.
    // For flat 7, entrance 2, floor 3, format 1 begins "07 - ", format 2 "7 - (2) " and format 5
    // "07 - (2/3) ".
    const bool twoDigits = format == 1 || format == 3 || format == 5;
    QString text = twoDigits ? padded(owner->cisloBytu, 2) : QString::number(owner->cisloBytu);
    text += QStringLiteral(" - ");
    if (format == 2 || format == 3)
        text += QStringLiteral("(") + QString::number(owner->vchod) + QStringLiteral(") ");
    else if (format == 4 || format == 5)
        text += QStringLiteral("(") + QString::number(owner->vchod) + QStringLiteral("/") +
                QString::number(owner->podlazie) + QStringLiteral(") ");
    return text + joinNonEmpty({owner->meno, owner->priezvisko});
}

QString CompareChangeID(const QString& idText, bool editing, const NajomnikList* owners, uint32_t id,
                        uint32_t idPor)
{
    // Without exactly eleven digits the text goes back as it was typed, separators included;
    // otherwise the result is digits only.
    const QString digits = digitsOf(idText);
    if (digits.size() != kIdDigits)
        return idText;
    // The first two digits belong to neither part of the key: 12345678901 splits into 12, id
    // 345678 and serial 901.
    const uint32_t key = digits.mid(2, 6).toUInt(); // outside the reader: digits of an owner ID the program composed
    // outside the reader: digits of an owner ID the program composed
    const uint32_t serial = digits.mid(8, 3).toUInt();
    // While editing, the owner's stored record is exempt, or an ID left unchanged would be seen as
    // taken and get a new serial.
    const Najomnik* self = editing ? findOwner(id, idPor, owners) : nullptr;
    if (!keyTaken(key, serial, owners, self))
        return digits;
    // The search goes on from the taken serial: if 004 and 005 are in use, an ID ending in 004
    // comes back ending in 006.
    const uint32_t free = freeSerial(key, serial + 1, owners, self);
    if (!free)
        return digits;
    // Only the serial changes; the leading pair and the id are kept.
    return digits.left(8) + padded(free, 3);
}

void IDdecode(uint32_t* id, uint32_t* idPor, const QString& idText)
{
    // Reading from the right makes the two leading digits optional, and short input is filled with
    // zeros: "5001" becomes 000005001, so id 5 and serial 1.
    const QString digits = digitsOf(idText).right(9).rightJustified(9, QLatin1Char('0'));
    // Either output may be null when the caller wants only the other part.
    if (id)
        *id = digits.left(6).toUInt(); // outside the reader: digits of an owner ID the program composed
    if (idPor)
        *idPor = digits.right(3).toUInt(); // outside the reader: digits of an owner ID the program composed
}

namespace {
// Declared ahead because GetFreeID uses it before its definition.
const Konstanta* findConstant(const TKonstanty* konstanty, int32_t id);
} // namespace

int32_t GetFreeID(const TKonstanty* konstanty)
{
    // Starting from 0 makes the first id 1, also without a list, and keeps ids clear of -1, which
    // marks an item linked to no constant.
    int32_t highest = 0;
    if (konstanty)
        for (const CGroup& g : konstanty->skupiny)
            for (const Konstanta& k : g.konstanty)
                highest = std::max(highest, k.id);
    // Ids of deleted constants are not reused, so an item still linked to
    // one never picks up a new constant's value.
    if (highest < std::numeric_limits<int32_t>::max())
        return highest + 1;
    // Only when the ids have run out to the top is a gap taken.
    for (int32_t id = 1;; ++id)
        if (!findConstant(konstanty, id))
            return id;
}

namespace {

const Konstanta* findConstant(const TKonstanty* konstanty, int32_t id)
{
    if (!konstanty)
        return nullptr;
    for (const CGroup& g : konstanty->skupiny)
        for (const Konstanta& k : g.konstanty)
            if (k.id == id)
                return &k;
    return nullptr;
}

} // namespace

double RetSumaIDprepoj(const TKonstanty* konstanty, int32_t id)
{
    const Konstanta* k = findConstant(konstanty, id);
    // A missing constant reads as a value of 0. Code that must tell the two apart, like
    // AktualizujPrepoj, calls findConstant itself.
    return k ? k->hodnota : 0.0;
}

namespace {

// The month whose persons a key counts: the date's own in the data year.
int personsMonth(double refDate, int dataYear)
{
    // A date outside the data year takes its nearest month: for data of 2023, March 2022 counts
    // January's persons and March 2024 December's.
    const int year = tdate::yearOf(refDate);
    if (year < dataYear)
        return 1;
    if (year > dataYear)
        return 12;
    return tdate::monthOf(refDate);
}

bool isArea(int32_t kluc)
{
    // These keys get the special rounding of RetSumaPrepojenia and RetRiadokPredpisu. A new area
    // key in RetMnozstvoKluca has to be added here too, or its amounts are rounded like any other
    // quantity.
    switch (kluc) {
    case -2: case -1002: case -2002: case -3: case -1003: case -2003: case -7: case -8:
        return true;
    default:
        return false;
    }
}

} // namespace

double RetMnozstvoKluca(int32_t kluc, const Najomnik& owner, double refDate, const TYpx* ypx, double sumaVPDomu)
{
    // A key of zero or more is itself the quantity: 3 means three units. Negative keys choose
    // something to be measured on the owner.
    if (kluc >= 0)
        return kluc;
    const bool lift = owner.vytah != 0;
    // An area is widened only for a basis that takes it: most items count
    // something else.
    const auto up = [&owner] { return numfmt::shortestDecimal(owner.plochaUP); };
    const auto cp = [&owner] { return numfmt::shortestDecimal(owner.plochaCP); };
    // Of the area keys, the -1000 variants count only flats that use the lift and the -2000
    // variants only the rest, so for one flat the two add up to the plain key. An unknown negative
    // key gives 0, and so a zero amount.
    switch (kluc) {
    case -1: return double(owner.vykur.size());
    case -2: return up();
    case -1002: return lift ? up() : 0.0;
    case -2002: return lift ? 0.0 : up();
    case -3: return cp();
    case -1003: return lift ? cp() : 0.0;
    case -2003: return lift ? 0.0 : cp();
    case -4: {
        // Without the year's data the date's own year is used, so its own month is taken.
        const int year = ypx ? ypx->rok : tdate::yearOf(refDate);
        return owner.osoby[std::size_t(personsMonth(refDate, year) - 1)];
    }
    case -5: return 2.0;
    // The share is used as stored, or divided by the house's sum when podielMJ is set: 50 of 2000
    // gives 0.025. In that case the caller has to pass the real sum, as a sum of 0 makes every
    // share 0.
    case -6: {
        const double share = numfmt::shortestDecimal(owner.podielVP);
        if (!ypx || ypx->podielMJ == 0)
            return share;
        // With no registered share in the house there is nothing to divide.
        return sumaVPDomu != 0.0 ? share / sumaVPDomu : 0.0;
    }
    case -7: return owner.SumaVykurPlochy();
    case -8: return owner.SumaNevykurPlochy();
    default: return 0.0;
    }
}

double RetSumaPrepojenia(int32_t kluc, double hodnota, const Najomnik& owner, double refDate, const TYpx& ypx,
                         double sumaVPDomu)
{
    // With a fixed quantity the result is the price of one unit; the multiplication by the key is
    // left to RetRiadokPredpisu.
    if (kluc >= 0)
        return hodnota;
    // Areas are rounded to two decimals before the product is: 45.678 at 0.5 counts as 45.68 and
    // gives 22.84.
    double quantity = RetMnozstvoKluca(kluc, owner, refDate, &ypx, sumaVPDomu);
    if (isArea(kluc))
        quantity = numfmt::roundDecimals(quantity, 2);
    return numfmt::roundDecimals(quantity * hodnota, 2);
}

TRiadokPredpisu RetRiadokPredpisu(const PolozkaPredpisu& item, const Najomnik& owner, double refDate,
                                  const TYpx* ypx, const TKonstanty* konstanty, double sumaVPDomu)
{
    TRiadokPredpisu line;
    line.mnozstvo = RetMnozstvoKluca(item.kluc, owner, refDate, ypx, sumaVPDomu);
    // A linked item takes its price from the constant, not from its suma: AktualizujPrepoj may
    // have stored a finished product there, and multiplying that again would count the quantity
    // twice.
    line.cena = item.idKonst == -1 ? item.suma : RetSumaIDprepoj(konstanty, item.idKonst);
    line.suma = line.cena * line.mnozstvo;
    // In this mode area lines are rounded up to a tenth: 45.5 x 0.25 = 11.375 makes 113.75 tenths,
    // then 114, so 11.4. Other lines, and lines without the year's data, stay unrounded.
    if (isArea(item.kluc) && ypx && ypx->hlavnaMena != 1) {
        // Cut the representation noise first, so that 11.0000000001 tenths
        // stay 11 (1.1 x 10 is not exactly 11 in binary).
        const double tenths = std::round(line.suma * 10.0 * 1.0e9) / 1.0e9;
        line.suma = std::ceil(tenths) / 10.0;
    }
    return line;
}

void AktualizujPrepoj(const NajomnikList* owners, PredpisList* predpisy, const TKonstanty* konstanty,
                      const TYpx& ypx)
{
    if (!predpisy)
        return;
    // Indexed once, so that finding the owner of each prescription needs no walk through the list.
    QHash<quint64, const Najomnik*> byKey;
    if (owners)
        for (const auto& owner : *owners)
            byKey.insert((quint64(owner->id) << 32) | owner->idPor, owner.get());
    // The sum covers the whole house, so it is taken once before the loops. With podielMJ at 0 it
    // is never read, and 0.0 can stand in.
    const double sumaVPDomu = ypx.podielMJ != 0 ? getSumaVP(owners) : 0.0;
    for (const auto& p : *predpisy) {
        const Najomnik* owner = byKey.value((quint64(p->id) << 32) | p->idPor, nullptr);
        for (Group& g : p->skupiny)
            for (PolozkaPredpisu& item : g.polozky) {
                // An item linked to no constant keeps the amount entered for it.
                if (item.idKonst == -1)
                    continue;
                const Konstanta* k = findConstant(konstanty, item.idKonst);
                // When the constant no longer exists, the last amount stays rather than dropping
                // to zero.
                if (!k)
                    continue;
                // The prescription's own date decides the month whose persons are counted. Without
                // an owner there is nothing to measure, so the constant's bare value is stored.
                item.suma = owner ? RetSumaPrepojenia(item.kluc, k->hodnota, *owner, p->datum, ypx, sumaVPDomu)
                                  : k->hodnota;
            }
    }
}

std::vector<int> RetAllVchod(const NajomnikList* owners)
{
    std::vector<int> entrances;
    if (!owners)
        return entrances;
    for (int i = 0; i < owners->Count(); ++i)
        entrances.push_back(owners->Items(i)->vchod);
    // std::unique removes only neighbouring repeats, so sorting has to come first: 2, 1, 2 becomes
    // 1, 2.
    std::sort(entrances.begin(), entrances.end());
    entrances.erase(std::unique(entrances.begin(), entrances.end()), entrances.end());
    return entrances;
}

std::vector<TAdrGroup> getAllAdr(const NajomnikList* owners)
{
    std::vector<TAdrGroup> groups;
    if (!owners)
        return groups;
    for (int i = 0; i < owners->Count(); ++i)
        groups.push_back(TAdrGroup{owners->Items(i)->adresaId, owners->Items(i)->vchod});
    // Both fields take part in the order, which brings equal pairs together for the removal below
    // and lists the entrances of one address in rising order.
    std::sort(groups.begin(), groups.end(), [](const TAdrGroup& a, const TAdrGroup& b) {
        return a.adresaId != b.adresaId ? a.adresaId < b.adresaId : a.vchod < b.vchod;
    });
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

QString PscToText(int32_t psc)
{
    if (psc <= 0)
        return QString();
    // The number has lost its leading zeros, so they are restored before the split: 1001 becomes
    // "01001" and then "010 01".
    const QString digits = QString::number(psc).rightJustified(5, QLatin1Char('0'));
    return digits.left(digits.size() - 2) + QLatin1Char(' ') + digits.right(2);
}

QString RetMinMaxBytText(const NajomnikList* owners)
{
    if (!owners || owners->Count() == 0)
        return QString();
    // Reading the first owner is possible only because an empty list has returned already. Flats
    // 12, 3 and 7 give "3 - 12"; gaps between them are not shown.
    int lowest = (*owners)[0]->cisloBytu, highest = lowest;
    for (int i = 1; i < owners->Count(); ++i) {
        lowest = std::min(lowest, (*owners)[i]->cisloBytu);
        highest = std::max(highest, (*owners)[i]->cisloBytu);
    }
    if (lowest == highest)
        return QString::number(lowest);
    return QString::number(lowest) + QStringLiteral(" - ") + QString::number(highest);
}

bool isZalForPrint(int32_t typ)
{
    // The same codes as in isEnabledForFaktur (oplex/billinghelpers.cpp), so a new item type has
    // to be considered in both places.
    return (typ >= 2 && typ <= 5) || (typ >= 8 && typ <= 10);
}
