#pragma once
// What the administrator enters on the road through the program: the
// association, its owners, the settings, the prescription, the payments,
// the meter readings. Texts are as they are typed (Slovak, decimal comma).
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace road {

// A text of this source (UTF-8), as the program shows it.
inline QString sk(const char* text)
{
    return QString::fromUtf8(text);
}

struct OwnerEntry {
    QString titul;
    QString meno;
    QString priezvisko;
    int vchod = 1;
    int byt = 1;
    int podlazie = 0;
    int osoby = 1;
    QDate prihlasenyOd;
    QString vs;
    QString plochaCP;  // "64,50"
    QString plochaUP;
    QString podiel;    // the ownership share
    QString telMobil;
    QString email;
    // The water meters fitted when the flat is registered.
    QDate meraceOd;
    QString studena;   // serial number; empty: no meter
    QString studenaStav;
    QString tepla;
    QString teplaStav;
    // An owner who takes the flat over from another (index into the
    // scenario's owners) on `prihlasenyOd` through the change of owner,
    // not through the wizard; he keeps the prescription in force.
    int predchodca = -1;
};

// One item of the prescription as typed into the editor's grid. A price
// taken from the table of constants is linked instead of typed.
struct PrescriptionItem {
    QString nazov;
    QString typ;        // the item's kind as the grid's menu names it ("Fond opráv", ...)
    QString jednotka;   // the unit's menu entry; empty for none
    // A typed item: its count as typed into the grid ("1"). A linked item:
    // the key the picker multiplies the constant by ("UP" floor area, "OS"
    // persons, "byt" the flat).
    QString kluc;
    QString cena;       // typed price; empty when linked
    QString konstanta;  // name of the constant the price is linked to
};

struct PrescriptionGroup {
    QString nazov;
    std::vector<PrescriptionItem> polozky;
};

struct Constant {
    QString nazov;
    QString hodnota;
};

// The rule for monthly advances paid late.
struct PenaltyRule {
    QString den;       // due day of the month
    QString hodnota;   // percent of the unpaid advance per day
};

struct HandPayment {
    int owner = 0;     // index into the scenario's owners
    QDate datum;
    QString suma;
};

struct StatementPayment {
    int owner = 0;     // the owner the symbol must lead to
    QString vs;        // ten digits, as the bank writes it
    int64_t centy = 0;
    QDate datum;
    QString text;
};

struct Reading {
    int owner = 0;
    QString studena;
    QString tepla;
};

struct Scenario {
    QDate today;
    QString nazov;
    QString ulica;
    QString mesto;
    QString psc;
    int rok = 0;
    QString kod;  // the association's code, two digits
    QString ico;
    std::vector<OwnerEntry> owners;
    QString maska;
    PenaltyRule penale;
    QString konstantySkupina;  // the group of the table of constants
    std::vector<Constant> konstanty;
    QDate predpisOd;
    std::vector<PrescriptionGroup> predpis;
    std::vector<HandPayment> platby;
    QDate vypisOd;
    QDate vypisDo;
    std::vector<StatementPayment> vypis;
    // The meters of every flat read on one day.
    QDate odpocet;
    QString odpocetPoznamka;
    std::vector<Reading> stavy;
    // The owner whose account overview is opened.
    int prehladOwner = 0;
};

// A cost of the house typed into the billing wizard's house totals: the
// cost, and the quantity it is spread over where the item needs one.
struct HouseCost {
    QString nazov;
    QString naklady;
    QString spotreba;  // empty: none typed
};

// An extraordinary item of the billing with the amount of every owner
// (empty: none).
struct ExtraItem {
    QString nazov;
    std::vector<QString> sumy;  // by index into the scenario's owners
};

// An overpayment paid back to the owner's own account.
struct Refund {
    int owner = 0;        // index into the scenario's owners
    QString predcislo;
    QString cislo;
    QString banka;        // as the payment page lists the bank
    QString poznamka;     // the message for the owner
};

struct PersonMonths {
    int owner = 0;
    QString osobomesiace;
};

// A journal entry as typed into the entry dialog: an owner's payment split
// by his prescription, or an expense split by hand over columns.
struct JournalEntry {
    QString doklad;
    QString popis;
    QString suma;
    int owner = -1;  // index into the scenario's owners; -1 none
    QString typ;     // the kind of the owner's payment; its description follows it
    std::vector<std::pair<QString, QString>> rozpis;  // column, amount typed
};

// What the administrator enters at the year end.
struct YearEndScenario {
    // The cash journal of December: the day, its columns taken from the
    // prescription, a payment in cash and a cash expense.
    QDate dennikDen;
    JournalEntry hotovost;
    JournalEntry vydavok;
    // The association's bank account, entered in the journal's opening
    // balances, and its statement of December imported into the journal:
    // owners' payments, each found by its symbol and split by prescription.
    QString ucetNazov;
    QString ucetCislo;
    QString ucetBanka;
    QDate vypisOd;
    QDate vypisDo;
    std::vector<StatementPayment> vypis;
    QDate today;
    // The heating item whose units come from the heating-cost file, and
    // the units of every owner (by index into the scenario's owners).
    QString teplo;
    std::vector<QString> teploJednotky;
    // The items whose quantity is the person-months.
    QStringList podlaOsob;
    std::vector<PersonMonths> osobomesiace;
    std::vector<ExtraItem> mimoriadne;
    std::vector<HouseCost> naklady;
    // A house cost typed wrong above and set right by editing the billing:
    // the cost it should have been.
    HouseCost oprava;
    QString poznamka;
    // The owner whose account statement is printed.
    int vypisOwner = 0;
    // The overpayments paid back through the bank as one mass payment, and
    // the association's login at the bank.
    std::vector<Refund> vratky;
    QString bankaKlient;
    QString bankaHeslo;
};

} // namespace road
