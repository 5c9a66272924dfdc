#pragma once
// Domain helpers over the model's lists: owner lookups and keys, owner
// names, prescription and billing lookups, payment-text tests, penalty
// sums and the constants table's links.
#include "common/model/modellists.h"

#include <QString>
#include <vector>
#include <cstdint>
#include <vector>

class Najomnik;
class Predpis;
struct PolozkaPredpisu;
class TKonstanty;
class TOmeskList;
class TPlText;
class TYpx;

// An owner with that key is in the list.
bool TestExistNaj(uint32_t id, uint32_t idPor, const NajomnikList* owners);

// Gives the owner at the index, whose first key part is 0, a new key that no
// other owner has; true when it did.
bool makeIDNaj(NajomnikList* owners, int index);

// The owner's name in a style; empty when no owner has the key.
//   0 surname, 1 surname and first name, 2 first name and surname,
//   3 title, first name and surname, 4 first name and surname,
//   5 the flat number, 6 flat and name as a log line begins.
QString getNajName(uint32_t id, uint32_t idPor, int style, const NajomnikList* owners);

// The owner has a prescription valid from the same day.
bool ExistPredpDate(double datum, uint32_t id, uint32_t idPor, const NajomnikList* owners,
                    const PredpisList* predpisy);

// Index of the owner's latest prescription valid from no later than the date
// (-1.0 or any date not after 0: no limit); -1 when there is none.
int RetLastPredpis(uint32_t id, uint32_t idPor, double datum, const PredpisList* predpisy);

// Index of the prescription of the owner at the index that is valid on the
// date: his latest one valid from no later than that day; -1 when none.
int RetPredpisIndex(int ownerIndex, double datum, const NajomnikList* owners, const PredpisList* predpisy);

// The entrance of the owner with that key; -1 when no owner has it.
int getNajVchod(uint32_t id, uint32_t idPor, const NajomnikList* owners);

// Of the prescriptions in a count-prefixed index list (element 0 the count,
// then indexes into the prescription list), the index of the last one valid
// from the same calendar month as the date; -1 when none.
int ComparePredpisDate(const std::vector<int>& list, double datum, const PredpisList* predpisy);

// A prescription of the same owner with the same groups, items and note lines
// is stored (its date and serial are not compared).
bool ComparePredpis(const PredpisList* predpisy, const Predpis* predpis);
// The two hold the same groups, items and note lines (what ComparePredpis
// compares), for a caller that knows the owner's records itself.
bool SamePredpisContent(const Predpis& a, const Predpis& b);

// Index of the billing of the owner at the index whose key (billing date,
// minus a year for an imported one, -1.0 while being made) falls on the
// date's day; -1 when there is none.
int RetVyuctIndex(int ownerIndex, double datum, const NajomnikList* owners, const PredpisList* vyuctovania);
// RetVyuctIndex of every owner in list order, the billings walked once;
// empty without owners.
std::vector<int> billingOfEachOwner(double datum, const NajomnikList* owners, const PredpisList* vyuctovania);

// Index of the house consumption of that billing date; -1 when none.
int RetSpDomuIndex(double datum, const SpDomuList_t* spDomu);

// The purpose is the billing-settlement text of the set.
bool IsVyuctText(const QString& popis, const TPlText& texts);
// The purpose is the text of an overpayment used as a payment.
bool isPreplatokAkoPlatbaText(const QString& popis, const TPlText& texts);

// The late-payment penalties, less their discounts, of the owner at the index.
double SumaOmesk(int ownerIndex, const NajomnikList* owners, const TOmeskList* cases);

// The owner-list entry: the flat number (two digits in the odd formats),
// " - ", for formats 2 to 5 the entrance (and floor) in parentheses and a
// blank, then first name and surname.
QString FormatMeno(int format, int ownerIndex, const NajomnikList* owners);

// The 11-digit ID text (association code, six-digit key, three-digit serial)
// to use for an owner: the given one when no other owner has its key,
// otherwise the same with the next free serial. With `editing` the owner
// with the key id-idPor (the one being edited) does not count as a clash.
QString CompareChangeID(const QString& idText, bool editing, const NajomnikList* owners, uint32_t id,
                        uint32_t idPor);
// Writes the six middle digits of an ID text as id and the last three as idPor.
void IDdecode(uint32_t* id, uint32_t* idPor, const QString& idText);

// The entrance numbers of the house, each once, in ascending order.
std::vector<int> RetAllVchod(const NajomnikList* owners);

// One address group of the house lists: the owners whose print address is
// the address-book entry `adresaId` (-1: the association's default) and who
// live in entrance `vchod`.
struct TAdrGroup {
    int32_t adresaId = -1;
    int32_t vchod = 0;
    bool operator==(const TAdrGroup&) const = default;
};
// The address groups of the owners, each once, ordered by address id and
// then by entrance, so that a house list prints its entrances in order.
std::vector<TAdrGroup> getAllAdr(const NajomnikList* owners);

// An id that no constant of the table uses.
int32_t GetFreeID(const TKonstanty* konstanty);
// The value of the constant with that id; 0 when there is none.
double RetSumaIDprepoj(const TKonstanty* konstanty, int32_t id);
// The quantity a prescription item's basis code gives for the owner: a count
// (0 or more) itself; for a key the heated rooms, the areas (as typed, and by
// the lift where the key asks), the persons in the month of `refDate` (of
// January for an earlier year than the data year, of December for a later
// one; the date's own year without `ypx`), two water meters, the heated or
// other rooms' area, or the share, divided by the house's total share
// `sumaVPDomu` when the association counts shares as "podiel".
double RetMnozstvoKluca(int32_t kluc, const Najomnik& owner, double refDate, const TYpx* ypx, double sumaVPDomu);

// The amount an item linked to a constant of that value holds: the value for
// a count (the count multiplies it); for a key the owner's line, the value
// times the quantity (an area first rounded to cents), rounded to cents.
double RetSumaPrepojenia(int32_t kluc, double hodnota, const Najomnik& owner, double refDate, const TYpx& ypx,
                         double sumaVPDomu);

// One prescription item of an owner: its unit price (the linked constant's
// value, else the item's own), the quantity its basis gives and the monthly
// amount, their product; in crowns an area line is rounded up to tenths.
struct TRiadokPredpisu {
    double cena = 0.0;
    double mnozstvo = 0.0;
    double suma = 0.0;
};
TRiadokPredpisu RetRiadokPredpisu(const PolozkaPredpisu& item, const Najomnik& owner, double refDate,
                                  const TYpx* ypx, const TKonstanty* konstanty, double sumaVPDomu);

// Gives every prescription item linked to a constant its amount from the
// constant's current value (RetSumaPrepojenia with the prescription's owner
// and valid-from date; the bare value when the owner is not in the list).
void AktualizujPrepoj(const NajomnikList* owners, PredpisList* predpisy, const TKonstanty* konstanty,
                      const TYpx& ypx);

// A postal code as the print-outs write it: five digits, a blank after the
// third ("831 01"); empty for 0.
QString PscToText(int32_t psc);

// The range of the house's flat numbers, "1 - 24"; one number when all
// flats share it, empty without owners.
QString RetMinMaxBytText(const NajomnikList* owners);

// Items of this type belong to the advances part of a print-out: every
// item billed by advances and settled by its actual cost, that is type 2,
// cold and hot water, heating, heat for hot water, the lift and the
// cesspool. The print-outs take their totals over every item but list only
// their four parts: a type missing here would be counted without a row.
bool isZalForPrint(int32_t typ);
