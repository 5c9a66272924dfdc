#pragma once
// The late-payment records shared by the program, the data file and the
// penalty library: one case of delay, the house-wide rules, the per-owner
// discount periods, the period a computation is limited to, and the two
// containers that hold them.
//
// The containers grow and shrink only through their own operations and keep
// the order in which elements were added; readers use Count()/Items(i) (and
// the like for the settings), as with the model's owning lists.
#include <cstdint>
#include <unordered_map>
#include <vector>

template <typename T> class OwningList;
class Najomnik;

// One period during which an owner owed an amount after its due date.
struct TEvPoplOmesk {
    int IDcislo = -1;
    int IDpor = -1;
    int Typ = 1;              // 1 advances rule, 2 billing rule
    double Splatnost = -1.0;  // due date
    double DatumOd = -1.0;    // first day charged
    double Vyrovnane = -1.0;  // day the delay ends; minus "today" while still open
    double SumaPredpis = 0.0; // amount due
    double SumaZaplatene = 0.0; // paid towards it before DatumOd
    double Sadzba = 0.0;      // per cent per day, or amount per day
    double Poplatok = 0.0;    // penalty
    double ZlavaSuma = 0.0;   // discount on the penalty

    double unpaid() const { return SumaPredpis - SumaZaplatene; }
    // Whole days from DatumOd to the settlement day (open cases count to the
    // day stored in magnitude).
    int days() const;
    double toPay() const { return Poplatok - ZlavaSuma; }
    bool isOpen() const { return Vyrovnane < 0.0; }
};

// One house-wide penalty rule.
struct TDefOmesk {
    int Intenzita = -1;   // 0 monthly, 1 one-off
    int Den = 0;          // monthly: due day 1..31; one-off: the due date as a day number
    double Hodnota = 0.0; // per cent per day (rate mode 0) or amount per day (rate mode 1)
    int TypVypoctu = -1;  // rate mode: 0 per cent, 1 constant amount, other: no penalty
    int TypPlatby = -1;   // 0, 10, 20 advances; 1 previous year's billing; other: no cases
};

// One discount period of one owner.
struct TNajOmesk {
    int IDcislo = -1;
    int IDpor = -1;
    double DatumOd = -1.0;
    double DatumDo = -1.0;
    double ZlavaPercento = 0.0;
    int PlatiPre = 1; // 1 prescription cases, 2 billing cases
};

// The period a computation is limited to; -1.0 leaves that end open
// (1 January, respectively 31 December, of the data year).
struct TObdobieDat {
    double DatumOd = -1.0;
    double DatumDo = -1.0;
};

// The penalty cases of all owners, in the order they were added.
class TOmeskList {
public:
    TOmeskList() = default;
    ~TOmeskList() = default;

    int Count() const { return int(items_.size()); }
    const TEvPoplOmesk& Items(int index) const { return items_.at(std::size_t(index)); }

    void Add(TEvPoplOmesk item);
    // Removes the case at the index; the others keep their order. An index
    // outside the list changes nothing.
    void Delete(int index);
    // Removes every case of the owner; the others keep their order.
    void DeleteOwner(unsigned IDcislo, unsigned IDpor);
    void ClearAll();
    // Room for that many cases, so that filling the list does not move it.
    void Reserve(int count);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<TEvPoplOmesk> items_;
};

// The association's penalty settings.
class TPoplatkyOmesk {
public:
    int TypVypoctu = 0;     // house-wide rate mode; each rule carries its own copy
    int PocitajOd = 0;      // a missing due day: 0 nearest earlier day, 1 nearest later day
    bool AutoAktual = true; // kept and shown only

    TPoplatkyOmesk() = default;
    ~TPoplatkyOmesk() = default;

    int DefCount() const { return int(rules_.size()); }
    const TDefOmesk& DefNastavenie(int index) const { return rules_.at(std::size_t(index)); }
    void AddDefNastavenie(TDefOmesk rule);
    void DeleteDefNastavenie(int index);
    void ClearDefNastavenie();

    int NajCount() const { return int(discounts_.size()); }
    const TNajOmesk& NajNastav(int index) const { return discounts_.at(std::size_t(index)); }
    void AddNajNastav(TNajOmesk discount);
    void DeleteNajNastav(int index);
    void ClearNajNastav();
    // The indexes of one owner's discount periods, in list order.
    const std::vector<int>& NajIndexes(unsigned IDcislo, unsigned IDpor) const;

private:
    void indexDiscounts();

    std::vector<TDefOmesk> rules_;
    std::vector<TNajOmesk> discounts_;
    // The discount periods by owner, kept in step with the list: the
    // computation looks up one owner's periods for every case.
    std::unordered_map<uint64_t, std::vector<int>> discountsByOwner_;
};

int CountOmesk(unsigned IDcislo, unsigned IDpor, const TOmeskList* cases);
// The cases of the owner at the index of the owner list; 0 for index -1.
int CountOmesk(int ownerIndex, const OwningList<Najomnik>* owners, const TOmeskList* cases);
int CountNajSetup(unsigned IDcislo, unsigned IDpor, const TPoplatkyOmesk* settings);
