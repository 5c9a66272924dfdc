#pragma once
// The integrity test the billing wizard runs each time it opens, without a
// window: the owners' prescriptions (those after a move-out are deleted when
// the administrator agrees), the units and names of the items, two residents
// of one flat, the previous year's billings, and the repairs of an edited
// billing and of the house consumption. Its log is what the wizard's test
// page shows; errors stop the wizard, information lines let it go on.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Predpis;
class TBillingSession;
template <typename T> class OwningList;

namespace prescriptiontest {

// TestPredpisov's and TestZalPoloziek's record: error code or kind (0 none),
// prescription, group and item index (-1 not given).
struct TTestPrRec {
    int kod = 0;
    int predpis = -1;
    int skupina = -1;
    int polozka = -1;
};

// The indexes of the owner's prescriptions (all of them, also those after
// a move-out); `nesedi` is set when two of them are valid from the same day.
std::vector<int> getAllPredpis(uint32_t id, uint32_t idPor, const OwningList<Predpis>* prescriptions, bool* nesedi);
// The first fault of the owner's prescriptions valid up to the move-out.
TTestPrRec TestPredpisov(uint32_t id, uint32_t idPor, double odhlaseny, const OwningList<Predpis>* prescriptions);
QString ErrTestPrDecode(int kod);
// One record per item whose unit differs from the first item of its name
// (kind 1), or whose name differs from the first metered item of its type
// (kind 2).
std::vector<TTestPrRec> TestZalPoloziek(const OwningList<Predpis>* prescriptions);

// A location cut for the log: longer names end in a dot after `max` letters.
QString skratene(const QString& text, int max);

// The answers of the question before a prescription after a move-out is
// deleted.
enum class Zmazanie { Ano, Nie, Zrusit };

struct TTestPrVolby {
    // Asked for each such prescription (its owner's name and its date).
    std::function<Zmazanie(const QString& owner, double validFrom)> zmazat;
    // After each line and each step: the page shows the line, the progress
    // bar moves, pending messages run.
    std::function<void(const QString& line)> riadok;
    std::function<void()> krok;
    // The page's heading, when a step names what it tests.
    std::function<void(const QString& heading)> nadpis;
};

struct TTestPrVysledok {
    QStringList log;
    bool pass = true;
    bool info = false;
    // The house's person-months after the test.
    int osmDom = 0;
};

// The progress bar's range for the test.
int rozsah(const TBillingSession& session);
TTestPrVysledok TestPredpisu(TBillingSession& session, const TTestPrVolby& volby);

} // namespace prescriptiontest
