#pragma once
// The data work of the billing wizard, without a window. The wizard works
// on a copy of the billings, the house consumption records and the house
// item table taken when it opens; its pages change only that copy, and only
// the run's end puts it into the model. Closing the wizard in any other way
// drops the copy, so the open data stays exactly as it was.
#include "common/model/modellists.h"
#include "common/model/predpis.h"
#include "common/model/vspdomu.h"
#include "ypx/billing/wizardmode.h"
#include "ypx/calc/billingdata.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class TOmeskList;
class YpxModel;

// What leaving the first step prepared, for the pages to show.
struct TPripravaVysledok {
    // The lines of the start page's information box.
    QStringList log;
    // The box is shown: always for a new billing, for an edit only when an
    // empty billing was added.
    bool zobrazInfo = false;
    // "Všetky vyúčtovania" and "Len pre: " with the selected owner's surname
    // (new billing only; none without a selected owner).
    QStringList typyVyuctovania;
    // The heat items were linked to the heat table for some flat.
    bool teploPrepojene = false;
};

// The billing run behind "Dokončiť".
struct TBehVysledok {
    // Nothing was changed; the message says why.
    bool odmietnuty = false;
    QString sprava;
    // The run's log (validity warnings, a house consumption of water per
    // person-month set to the flats' person-months, the engine's lines,
    // each flat's water error, the house costs the flats' costs do not add
    // up to); empty when everything went through.
    QStringList log;
    // The key the computed billings carry.
    double datum = -1.0;
};

struct TBehVolby {
    // 0 all owners, 1 only the owner selected in the main window.
    int typ = 0;
    int vybratyVlastnik = -1;
    // The note page's lines (the placeholder alone counts as none).
    QStringList poznamka;
    // Each owner's cells of the previous-year and fee pages.
    std::vector<TVyuctVstupBytu> byty;
    // Called as the run advances and when a log line should be seen.
    std::function<void(int value, int maximum)> progress;
    std::function<void()> repaint;
};

class TBillingSession {
public:
    TBillingSession(YpxModel& model, TSprievodcaRezim rezim);

    YpxModel& model() { return model_; }
    const YpxModel& model() const { return model_; }
    const TSprievodcaRezim& rezim() const { return rezim_; }
    // The billing key of this opening (convDate).
    double key() const { return key_; }

    // The working copies.
    PredpisList& billings() { return billings_; }
    const PredpisList& billings() const { return billings_; }
    SpDomuList_t& houses() { return houses_; }
    TPredpis& house() { return house_; }

    // The billing period of the start page.
    double datumOd = -1.0;
    double datumDo = -1.0;

    // An edit starts from the period of the edited billings (from the
    // earliest start to the latest end). A start or end before 1908, which
    // only a damaged file holds (a copy saved after a crash), is set to
    // 1 January or 31 December of the data year in the billing too; billings
    // never computed (no period at all) are left alone. True when a date
    // was repaired.
    bool repairPeriod();

    // The owner's wizard billing: of the key, else under preparation (-1.0);
    // nullptr when none.
    Predpis* wizardBilling(int ownerIndex);
    // The same for every owner in list order, the list walked twice.
    std::vector<Predpis*> wizardBillings();
    // The billing list holds at least one record per owner (the pages
    // show the billings' values only then).
    bool billingsForEveryOwner() const;

    // Leaving step 1: the new billings made once per opening, or the
    // missing billings of an edit completed, then the billing person-months
    // defaults and the heat links. An edit also bills each owner for his own
    // months: an owner whose months in the period differ from the months
    // his billing was computed for (a change of owner, a move since) gets
    // the person-months of his months, and one whose billing's count is not
    // what his head counts give is named with both figures.
    TPripravaVysledok prepare(int selectedOwner);
    bool prepared() const { return prepared_; }
    // An empty billing was added to an edited billing ("Pozor !!!").
    bool doplneneVyuct() const { return doplnene_; }

    // The default person-months of one owner stored into his wizard billing;
    // -1 when he has none.
    int AktualizujNajOsm(int ownerIndex);
    // The same for every owner: the new counts, -1 for an owner without a
    // billing; empty when there are fewer billings than owners.
    std::vector<int> AktualizujOsm();
    // The person-months of the house (OsmDom of the house date).
    int osmDom() const;

    // Water billed per person-month is divided by the house's person-months
    // of the item. That figure follows the flats' quantities of the item
    // while it is one the program keeps: not entered, or what the flats
    // held when the edited billing was stored, and not typed over in the
    // house totals' step since. Then the flats' changes in this wizard (a
    // count typed, an owner recomputed or added) reach it, and `log` gets a
    // line for each figure replaced. A figure typed apart, or one that
    // already differed from the stored flats (an owner deleted since), stays
    // as it is: it is what the costs are divided by.
    void personMonthWater(QStringList* log = nullptr);
    // A line for each such item whose house figure differs from the flats'
    // quantities, with both figures: what the house totals' step shows
    // before the run.
    QStringList personMonthWaterDifferences();

    // Computes the billings and, unless refused, puts the working copy into
    // the model.
    TBehVysledok run(const TBehVolby& volby);
    bool committed() const { return committed_; }

    // The shared penalty cases as they were before the wizard first
    // computed them anew (once per opening).
    void keepPenalties();
    // A prescription the integrity test deleted, kept until the wizard ends.
    void keepDeletedPrescription(int index, std::unique_ptr<Predpis> prescription);
    // Leaving without a run: the penalty cases and the deleted
    // prescriptions put back as they were.
    void undoOutsideChanges();

private:
    using ItemKey = std::tuple<QString, int, int, int>;
    using OwnerKey = std::pair<uint32_t, uint32_t>;

    int copySource(int ownerIndex) const;
    // The heat items linked to the heat table where the flat has read-offs;
    // only the owner given, when one is.
    void linkHeat(TPripravaVysledok& out, int onlyOwner = -1);
    void fillAddedBilling(int source, int target);
    void checkOwnersMonths(TPripravaVysledok& out);
    // The flats' quantities of the house item in the wizard's billings.
    double flatsPersonMonths(const PolozkaPredpisu& houseItem);

    YpxModel& model_;
    TSprievodcaRezim rezim_;
    double key_ = -1.0;
    PredpisList billings_;
    SpDomuList_t houses_;
    TPredpis house_;
    bool prepared_ = false;
    bool doplnene_ = false;
    bool committed_ = false;
    std::shared_ptr<TOmeskList> penaltiesBefore_;
    bool penaltiesKept_ = false;
    std::vector<std::pair<int, std::unique_ptr<Predpis>>> deletedPrescriptions_;
    // Per water item billed per person-month, the house figure the program
    // last kept at the flats' quantities; an item missing holds a figure
    // of the person's.
    std::map<ItemKey, double> followedWater_;
    // Per owner of the edited billing, the first and last day his billing's
    // person-months stand for.
    std::map<OwnerKey, std::pair<int, int>> billedPeriod_;
};

// The note page's placeholder: a note of this line alone is no note.
QString notePlaceholder();
// Type-8 items given in no energy unit get the house unit kWh (code 200 +
// the item unit; 200 for an item without a unit).
void normalizeTtvUnit(PolozkaPredpisu& item);
