#include "ypx/prescriptions/predpisgrid.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "oplex/oplex.h"
#include "ypx/calc/codetexts.h"
#include "ypx/prescriptions/constpicker.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <optional>

namespace predpisgrid {

namespace {

constexpr int kMaxText = 255;

std::optional<int> readInt(const QString& text)
{
    const numinput::Limits whole = numinput::wholeNumber(9, true);
    const std::optional<double> value = numinput::read(text, whole).value;
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// A quantity typed into "JM" is a count; the negative basis codes are the
// links to what the owner has (rooms, persons, a lift), which no count
// typed may become: "-5" once made an item's key the second key.
constexpr numinput::Limits kQuantity = numinput::wholeNumber(9);

std::optional<int> readQuantity(const QString& text)
{
    const std::optional<double> value = numinput::read(text, kQuantity).value;
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// Why a quantity is refused: empty for a text with letters, told in the
// grid's own words; else the reader's reason ("2,5" is no whole number,
// "-5" no count).
QString quantityRefusal(const QString& text)
{
    const numinput::Reading reading = numinput::read(text, kQuantity);
    return reading.problem == numinput::Problem::NotANumber
               ? QString()
               : numinput::refusal(QStringLiteral("JM"), text, kQuantity, reading.problem);
}

QString number(double value)
{
    return numfmt::floatToStr(value);
}

// Keys whose "JM" shows a count of the owner's (rooms, persons, meters)
// rather than 1, and whose "Cena za JM" shows the linked constant.
bool isCountedKey(int kluc)
{
    return kluc == kKlucRadiator || kluc == kKlucOsoby || kluc == kKlucVodomer;
}

} // namespace

const std::array<QString, kColumnCount>& headings()
{
    static const std::array<QString, kColumnCount> texts = {
        QStringLiteral("P.č."), QStringLiteral("Názov"), QStringLiteral("Prepočet cez"),
        QStringLiteral("Cena za JM"), QStringLiteral("JM"), QStringLiteral("Spolu"),
        QStringLiteral("Typ"), QStringLiteral("MJ"), QStringLiteral("FS"),
    };
    return texts;
}

bool isEditableColumn(int column)
{
    return column >= kColNazov && column <= kColSpolu;
}

bool isTypedColumn(int column)
{
    // A figure typed into "Spolu" was never read: the next commit wrote the
    // computed total over it without a word. The cell takes no typing.
    return isEditableColumn(column) && column != kColSpolu;
}

numinput::Limits priceLimits()
{
    numinput::Limits limits = numinput::anyAmount();
    limits.empty = 0.0;
    limits.why = "an item of a prescription may credit the flat, and a row committed without a price has none";
    return limits;
}

numinput::Limits quantityLimits()
{
    numinput::Limits limits = kQuantity;
    limits.empty = 1.0;
    return limits;
}

QString rowNumberText(int row, bool linked)
{
    return QString::number(row + 1) + (linked ? QStringLiteral(". *") : QStringLiteral("."));
}

QString warningNumberText(int row)
{
    return QString::number(row + 1) + QStringLiteral(". !");
}

QString quantityText(int kluc, const Najomnik& owner, double platiOd, const PredpisPricing& pricing)
{
    if (kluc >= 0)
        return QString::number(kluc);
    const bool lift = owner.vytah != 0;
    switch (kluc) {
    case kKlucRadiator:
        return QString::number(owner.vykur.size());
    case kKlucVodomer:
        return QStringLiteral("2");
    case kKlucOsoby:
        return number(basisQuantity(kKlucOsoby, owner, platiOd, pricing));
    case kKlucUPVytah:
    case kKlucCPVytah:
        return lift ? QStringLiteral("1") : QStringLiteral("0");
    case kKlucUPBezVytahu:
    case kKlucCPBezVytahu:
        return lift ? QStringLiteral("0") : QStringLiteral("1");
    default:
        return QStringLiteral("1");
    }
}

QString spoluText(const PolozkaPredpisu& item, const QString& quantity)
{
    if (quantity == QLatin1String("0"))
        return QStringLiteral("0");
    if (item.kluc >= 0)
        return number(item.kluc * item.suma);
    // An item with its own price (no constant) is priced per unit of its key.
    if (item.idKonst == -1 && isCountedKey(item.kluc))
        return number(readInt(quantity).value_or(1) * item.suma);
    return number(item.suma);
}

Row itemRow(const PolozkaPredpisu& item, int index, const Najomnik& owner, double platiOd,
            const PredpisPricing& pricing)
{
    Row row;
    row[kColCislo] = rowNumberText(index, item.idKonst != -1);
    row[kColNazov] = item.nazov;
    row[kColPrepocet] = item.text;
    row[kColJM] = quantityText(item.kluc, owner, platiOd, pricing);
    if (isCountedKey(item.kluc) && item.idKonst != -1)
        row[kColCena] = number(RetSumaIDprepoj(pricing.konstanty, item.idKonst));
    else
        row[kColCena] = number(item.suma);
    row[kColSpolu] = spoluText(item, row[kColJM]);
    row[kColTyp] = RetTypText(item.typ);
    row[kColMJ] = QString::number(item.mj);
    row[kColFS] = QString::number(item.fs);
    return row;
}

std::optional<int> unlinkedQuantity(const QString& shown, QString& refusal)
{
    refusal.clear();
    if (shown.trimmed().isEmpty())
        return 1;
    const numinput::Reading reading = numinput::read(shown, kQuantity);
    if (!reading.value) {
        refusal = numinput::refusal(QStringLiteral("JM"), shown, kQuantity, reading.problem);
        return std::nullopt;
    }
    return int(*reading.value);
}

void unlinkItem(PolozkaPredpisu& item, const Najomnik& owner, double refDate, const PredpisPricing& pricing)
{
    if (item.idKonst == -1)
        return;
    const double value = RetSumaIDprepoj(pricing.konstanty, item.idKonst);
    const int quantity = readInt(quantityText(item.kluc, owner, refDate, pricing)).value_or(1);
    double price = value;
    if (item.kluc < 0 && !isCountedKey(item.kluc)) {
        const TYpx ypx = pricing.ypx ? *pricing.ypx : TYpx();
        price = RetSumaPrepojenia(item.kluc, value, owner, refDate, ypx, pricing.sumaVPDomu);
    }
    item.kluc = quantity;
    item.suma = price;
    item.idKonst = -1;
}

std::optional<TypedKey> basisOfKeyText(const QString& text, int current, int count)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return TypedKey{current >= 0 ? current : std::max(count, 0), QString()};
    const QStringList& keys = constpicker::keys();
    for (int key = 0; key < int(keys.size()); ++key) {
        if (keys[key].compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        if (key == constpicker::kByt)
            return TypedKey{current >= 0 ? current : std::max(count, 0), keys[key]};
        // An area typed over an area keeps its lift condition.
        const bool area = key == constpicker::kUP || key == constpicker::kCP;
        const bool ano = current == kKlucUPVytah || current == kKlucCPVytah;
        const bool nie = current == kKlucUPBezVytahu || current == kKlucCPBezVytahu;
        return TypedKey{constpicker::kluc(key, 1, area && (ano || nie), ano, nie), keys[key]};
    }
    return std::nullopt;
}

QString keyRefusal(const QString& text)
{
    return QStringLiteral("„%1“ v poli „Prepočet cez“ nie je kľúč prepočtu. Zadajte jeden z kľúčov: %2.")
        .arg(text, constpicker::keys().join(QStringLiteral(", ")));
}

Row newItemRow(int rowCount)
{
    Row row;
    row[kColCislo] = QString::number(rowCount) + QLatin1Char('.');
    row[kColNazov] = QStringLiteral("Nová položka");
    row[kColJM] = QStringLiteral("1");
    row[kColTyp] = QStringLiteral("S");
    row[kColMJ] = QStringLiteral("-1");
    row[kColFS] = QStringLiteral("1");
    return row;
}

namespace {

// The price cell: empty counts as 0 and is filled in; a text that is no
// number is reported. "1.000" is a thousand to a Slovak reader and a unit
// to the number reader, so it is refused the same way, with how to write
// the price. Such a price used to be taken as 0, a price nobody typed;
// refused instead, the item keeps the price it had, and the editor stores
// nothing until the cell is corrected.
std::optional<double> readPrice(Row& row, int r, std::vector<CellError>& errors)
{
    if (row[kColCena].isEmpty())
        row[kColCena] = QStringLiteral("0");
    const numinput::Limits limits = numinput::anyAmount();
    const numinput::Reading price = numinput::readWritten(row[kColCena], limits);
    if (!price.ok()) {
        errors.push_back({kColCena, r,
                          price.problem == numinput::Problem::NotANumber
                              ? QString()
                              : numinput::refusal(QStringLiteral("Cena za JM"), row[kColCena], limits, price.problem)});
        return std::nullopt;
    }
    return *price.value;
}

void appendLastRow(Group& group, Rows& rows, std::vector<int>& remembered, CommitResult& result)
{
    const int r = int(rows.size()) - 1;
    Row& row = rows.back();
    if (row[kColJM].isEmpty())
        row[kColJM] = QStringLiteral("1");
    std::optional<int> kluc = readQuantity(row[kColJM]);
    if (!kluc) {
        // A quantity that is no whole number used to become 1 silently; the
        // typed text stays and is reported, and the editor stores nothing
        // until it is corrected.
        result.errors.push_back({kColJM, r, quantityRefusal(row[kColJM])});
        kluc = 1;
    }
    // The key shown is the key the item is priced by: "UP" typed here
    // once left the item a count of 1 under the text "UP".
    const std::optional<TypedKey> key = basisOfKeyText(row[kColPrepocet], *kluc, *kluc);
    if (!key)
        result.errors.push_back({kColPrepocet, r, keyRefusal(row[kColPrepocet])});
    if (row[kColSpolu].isEmpty())
        row[kColSpolu] = QStringLiteral("0");
    const double price = readPrice(row, r, result.errors).value_or(0.0);
    if (row[kColNazov].isEmpty() || !key)
        return;
    PolozkaPredpisu item;
    item.idKonst = -1;
    item.nazov = row[kColNazov].left(kMaxText);
    item.text = key->text.isEmpty() ? row[kColPrepocet].left(kMaxText) : key->text;
    row[kColPrepocet] = item.text;
    item.kluc = key->kluc;
    if (key->kluc < 0) {
        result.rekeyed.push_back(r);
        if (int(remembered.size()) <= r)
            remembered.resize(std::size_t(r) + 1, 1);
        remembered[std::size_t(r)] = key->kluc;
    }
    item.suma = price;
    item.typ = row[kColTyp].isEmpty() ? -1 : getTypIDByName(row[kColTyp]);
    item.mj = row[kColMJ].isEmpty() ? -1 : readInt(row[kColMJ]).value_or(-1);
    item.fs = row[kColFS].isEmpty() ? -1 : readInt(row[kColFS]).value_or(-1);
    item.datum = -1.0;
    item.zaloha = 0.0;
    item.naklady = 0.0;
    group.AddPolozka(item);
    result.appended = true;
}

void writeRow(PolozkaPredpisu& item, Row& row, int r, std::vector<int>& remembered, CommitResult& result)
{
    std::vector<CellError>& errors = result.errors;
    if (row[kColNazov] != item.nazov)
        item.nazov = row[kColNazov].left(kMaxText);
    if (row[kColPrepocet] != item.text) {
        // A key typed is the key the item is priced by from now on (the
        // text alone once changed and the basis stayed); a text that names
        // no key is refused and the item keeps its key.
        const std::optional<int> count = row[kColJM].isEmpty() ? std::optional<int>(1) : readQuantity(row[kColJM]);
        const std::optional<TypedKey> key = basisOfKeyText(row[kColPrepocet], item.kluc, count.value_or(1));
        if (!key) {
            errors.push_back({kColPrepocet, r, keyRefusal(row[kColPrepocet])});
        } else {
            const int before = item.kluc;
            item.text = key->text.isEmpty() ? row[kColPrepocet].left(kMaxText) : key->text;
            row[kColPrepocet] = item.text;
            if (int(remembered.size()) <= r)
                remembered.resize(std::size_t(r) + 1, 1);
            // A count is read from "JM" below, a key is kept whatever it shows.
            remembered[std::size_t(r)] = key->kluc;
            if (key->kluc < 0)
                item.kluc = key->kluc;
            if (key->kluc != before)
                result.rekeyed.push_back(r);
        }
    }
    if (!row[kColTyp].isEmpty())
        item.typ = getTypIDByName(row[kColTyp]);
    item.mj = row[kColMJ].isEmpty() ? -1 : readInt(row[kColMJ]).value_or(-1);
    if (!row[kColFS].isEmpty())
        item.fs = readInt(row[kColFS]).value_or(1);

    std::optional<int> shown;
    bool quantityRead = true;
    if (row[kColJM].isEmpty()) {
        item.kluc = 1;
    } else {
        shown = readQuantity(row[kColJM]);
        if (!shown) {
            errors.push_back({kColJM, r, quantityRefusal(row[kColJM])});
            quantityRead = false;
        } else if (r < int(remembered.size()) && remembered[std::size_t(r)] < 0) {
            item.kluc = remembered[std::size_t(r)];
        } else {
            item.kluc = *shown;
        }
    }
    const std::optional<double> typedPrice = readPrice(row, r, errors);
    if (!typedPrice)
        return;
    const double price = *typedPrice;
    if (quantityRead && item.kluc < 0) {
        const double line = *shown * price;
        row[kColSpolu] = number(line);
        // A key priced from a constant keeps the line as its amount; an item
        // with its own price keeps the price, which its key multiplies.
        item.suma = item.idKonst != -1 ? line : price;
    } else {
        item.suma = price;
    }
}

} // namespace

CommitResult commitRows(Group& group, Rows& rows, std::vector<int>& remembered)
{
    CommitResult result;
    const int n = int(group.polozky.size());
    if (int(rows.size()) == n + 1) {
        appendLastRow(group, rows, remembered, result);
        return result;
    }
    const int count = std::min(n, int(rows.size()));
    for (int r = 0; r < count; ++r)
        writeRow(group.polozky[std::size_t(r)], rows[std::size_t(r)], r, remembered, result);
    return result;
}

CommitResult commitRows(Group& group, Rows& rows, const std::vector<int>& remembered)
{
    std::vector<int> copy = remembered;
    return commitRows(group, rows, copy);
}

} // namespace predpisgrid
