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
#include <functional>
#include <memory>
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
    // defaults and the heat links.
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

    // Water billed per person-month is divided by the person-months the
    // flats are billed for: such an item's house consumption becomes their
    // sum. The house totals' step shows it so as it is entered; the run sets
    // it again (over a figure typed there) and logs each change.
    void personMonthWater(QStringList* log = nullptr);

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
    int copySource(int ownerIndex) const;
    void linkHeat(TPripravaVysledok& out);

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
};

// The note page's placeholder: a note of this line alone is no note.
QString notePlaceholder();
// Type-8 items given in no energy unit get the house unit kWh (code 200 +
// the item unit; 200 for an item without a unit).
void normalizeTtvUnit(PolozkaPredpisu& item);
