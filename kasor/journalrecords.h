#pragma once
// The cash and bank journal ("Peňažný denník") in memory: the definition of
// its columns and column groups, its entries, and the opening balances of the
// cash box, the bank accounts and the clearing item. The journal file, the
// journal window, the entry dialog, the services for the program and the
// journal print-outs all work on these records.
//
// A value of an entry belongs to a column by the column's `id` (and
// `skupina`), never by its position: an entry holds money-section values for
// the columns it uses and income and expense amounts only for the columns it
// uses. The money section is the eleven fixed columns of dennikid below.
#include "common/model/owninglist.h"

#include <QString>
#include <cstdint>
#include <vector>

// Column ids of the money section, and the two internal-document values
// that have no column of their own.
namespace dennikid {
constexpr int32_t kDatum = 1;              // the entry's date in `suma`
constexpr int32_t kDoklad = 2;             // the voucher number in `text`
constexpr int32_t kPopis = 3;              // the description in `text`
constexpr int32_t kPokladnicaPrijem = 4;   // cash received
constexpr int32_t kPokladnicaVydavok = 5;  // cash paid out
constexpr int32_t kPokladnicaZostatok = 6; // running cash balance after the entry
constexpr int32_t kBankaPrijem = 7;        // received on the account `ucet`
constexpr int32_t kBankaVydavok = 8;       // paid from the account `ucet`
constexpr int32_t kBankaZostatok = 9;      // running bank balance after the entry
constexpr int32_t kPriebeznaPrijem = 10;   // into the clearing item
constexpr int32_t kPriebeznaVydavok = 11;  // out of the clearing item
constexpr int32_t kInternyPrijem = 12;     // internal document, income
constexpr int32_t kInternyVydavok = 13;    // internal document, expense
} // namespace dennikid

// Column groups (`skupina`): 0 or more is a user group of `skupiny`.
namespace dennikskupina {
constexpr int32_t kZiadna = -1;        // no group ("Nezaradené")
constexpr int32_t kIdentifikacia = -2; // date, voucher number, description
constexpr int32_t kHotovost = -10;     // cash box
constexpr int32_t kBanka = -11;        // bank accounts
constexpr int32_t kPriebezna = -12;    // clearing item
constexpr int32_t kInterny = -14;      // the internal-document values
} // namespace dennikskupina

// The definition of one column.
struct TDefStlpecDennik {
    int32_t id = -1;
    int32_t skupina = dennikskupina::kZiadna;
    // Income and expense columns are found by their name; a column made from
    // a prescription item bears the item's name.
    QString nazov;
    // The heading in the journal grid; the name when the column is made.
    QString nadpis;

    bool operator==(const TDefStlpecDennik&) const = default;
};

// One user column group (or one of the three money groups).
struct TDefSkupina {
    int32_t id = -1;
    QString nazov;

    bool operator==(const TDefSkupina&) const = default;
};

// The journal's definition: its column lists and groups. A column made from
// a prescription item is in both `prijmy` and `vydavky` with the same id,
// so the two lists normally hold the same columns in the same order.
class TDefHlavickaDennik {
public:
    void AddPenazny(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis);
    void AddPrijem(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis);
    void AddVydavok(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis);
    // The fourth list is kept as a file holds it; no command adds to it.
    void AddOstatny(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis);
    // Remove the column at the index; false, and nothing removed, for an
    // index outside the list.
    bool DelPrijem(int index);
    bool DelVydavok(int index);
    void ClearPenazne() { penazne.clear(); }
    void ClearPrijmy() { prijmy.clear(); }
    void ClearVydavky() { vydavky.clear(); }
    void ClearOstatne() { ostatne.clear(); }

    void AddSkupina(int32_t id, const QString& nazov);
    // False, and nothing removed, for an index outside the list.
    bool DelSkupina(int index);
    void ClearSkupiny() { skupiny.clear(); }
    // Empties all five lists.
    void Clear();

    // Sort by group with the exchange sort whose order the journal shows;
    // ascending puts ungrouped columns (-1) after the grouped ones.
    void ZoradPrijmy(bool vzostupne);
    void ZoradVydavky(bool vzostupne);

    // Smallest id of 0 or more that no income column uses.
    int32_t getNewStlpecID() const;
    // Smallest id of 0 or more that no group uses.
    int32_t getNewSkupinaID() const;
    // Empty when no group has the id.
    QString getSkupinaName(int32_t id) const;
    // Of the first income column with that name; -1 when none.
    int32_t getStlpecID(const QString& nazov) const;
    int32_t getStlpecSkupina(const QString& nazov) const;
    // The name of the first income column with that id; empty when none.
    QString getStlpecName(int32_t id) const;

    int penazneCount() const { return int(penazne.size()); }
    int prijmyCount() const { return int(prijmy.size()); }
    int vydavkyCount() const { return int(vydavky.size()); }
    int ostatneCount() const { return int(ostatne.size()); }
    int skupinyCount() const { return int(skupiny.size()); }

    bool operator==(const TDefHlavickaDennik&) const = default;

    std::vector<TDefStlpecDennik> penazne;
    std::vector<TDefStlpecDennik> prijmy;
    std::vector<TDefStlpecDennik> vydavky;
    std::vector<TDefStlpecDennik> ostatne;
    std::vector<TDefSkupina> skupiny;
};

// A new journal's definition: the eleven money-section columns, each with
// its heading equal to its name, and the groups "Hotovosť", "Bankové účty"
// and "Priebežné".
TDefHlavickaDennik newDefinitionWithMoneySection();

// The value of one entry in one column.
struct TDennikStlpec {
    int32_t id = -1;
    // The column's group; dennikskupina::kInterny for internal documents.
    int32_t skupina = dennikskupina::kZiadna;
    // Left empty by the entry dialog.
    QString nazov;
    QString nadpis;
    // The amount; for the date column the date (days since 30.12.1899).
    double suma = 0.0;
    // A value is present: balances and sums count only present values
    // (the clearing item excepted).
    bool platna = false;
    // A text value: the voucher number, the description.
    QString text;
    // The billing group ("FS") the amount belongs to.
    int32_t fs = 1;
    // For bank values (7 and 8) the id of the bank account.
    int32_t ucet = -1;

    bool operator==(const TDennikStlpec&) const = default;
};

// One journal entry, with its link to the owner's payment row it was
// posted to (-1, 0, 0, -1 when it was not posted).
class TDennik {
public:
    void AddPenazny(const TDennikStlpec& value) { penazne.push_back(value); }
    void AddPrijem(const TDennikStlpec& value) { prijmy.push_back(value); }
    void AddVydavok(const TDennikStlpec& value) { vydavky.push_back(value); }
    void AddOstatny(const TDennikStlpec& value) { ostatne.push_back(value); }
    void ClearPenazne() { penazne.clear(); }
    void ClearPrijmy() { prijmy.clear(); }
    void ClearVydavky() { vydavky.clear(); }
    void ClearOstatne() { ostatne.clear(); }

    int penazneCount() const { return int(penazne.size()); }
    int prijmyCount() const { return int(prijmy.size()); }
    int vydavkyCount() const { return int(vydavky.size()); }
    int ostatneCount() const { return int(ostatne.size()); }

    bool operator==(const TDennik&) const = default;

    // The association's code (`TYpx::kod`) when the entry was posted.
    int32_t kodYpx = -1;
    uint32_t najID = 0;
    uint32_t najIDpor = 0;
    int32_t cisloBytu = -1;
    std::vector<TDennikStlpec> penazne;
    std::vector<TDennikStlpec> prijmy;
    std::vector<TDennikStlpec> vydavky;
    // Filled only from a journal file; emptied when the entry is recorded again.
    std::vector<TDennikStlpec> ostatne;
};

// The journal entries, in the order they are shown and stored.
using TDennikList = OwningList<TDennik>;

// One bank account of the association.
struct TPocUcet {
    // 0 or more; the value a bank value's `ucet` refers to.
    int32_t id = 0;
    QString predcislie;
    QString cisloUctu;
    QString kodBanky;
    QString nazov;
    // The opening balance.
    double zostatok = 0.0;

    // "nazov (predcislie - cisloUctu/kodBanky)", without "predcislie - "
    // when there is no prefix.
    QString text() const;

    bool operator==(const TPocUcet&) const = default;
};

// The opening balances.
class TPocZostatky {
public:
    void AddUcet(const TPocUcet& ucet) { ucty.push_back(ucet); }
    // The index must be valid.
    // False, and nothing removed, for an index outside the list.
    bool DelUcet(int index);
    // Releases the accounts; the cash box and clearing balances stay.
    void Clear() { ucty.clear(); }
    // The highest account id plus 1; 0 without accounts.
    int32_t getNewUcetID() const;
    int uctyCount() const { return int(ucty.size()); }

    bool operator==(const TPocZostatky&) const = default;

    double pokladnica = 0.0;
    std::vector<TPocUcet> ucty;
    // In memory only: no journal file stores it.
    double priebezna = 0.0;
};
