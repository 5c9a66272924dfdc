#pragma once
// What the annual billing of one flat works from: the model's lists, the
// association, the house item table and what the billing wizard's pages hold
// (the period, each flat's late-payment fee and previous result, the common
// note), and where its log lines go. The wizard fills it; a test fills it by
// hand.
#include "common/model/modellists.h"
#include "common/model/pltext.h"
#include "common/model/typx.h"

#include <QString>
#include <QStringList>
#include <vector>

class TPredpis;
class YpxModel;

// The cells of one flat's row in the wizard's grids, as typed.
struct TVyuctVstupBytu {
    QString penale;      // fee grid, column "Použitá suma"
    QString vysledok;    // previous-billing grid, column "Vyúčtovanie"
    QString vyrovnanie;  // previous-billing grid, column "Vyrovnanie"
};

// The wizard's computation log. Error lines begin ">> [Err! - Byt č. ",
// information lines "- [Info-Byt "; they carry names from the data and are
// shown as plain text. `repaint` asks the window to let its
// pending messages run once so that the log shows the line.
class TVyuctLog {
public:
    virtual ~TVyuctLog() = default;
    virtual void addLine(const QString& line, bool repaint) = 0;
};

struct TVyuctData {
    NajomnikList* najomnici = nullptr;
    PredpisList* vyuctovania = nullptr;
    PlatbaList* platby = nullptr;     // index-parallel to the owners
    VodaList_t* voda = nullptr;
    CenyList_t* ceny = nullptr;
    PredpisList* predpisy = nullptr;
    KurenieList_t* kurenie = nullptr; // index-parallel to the owners
    // The house costs, quantities and months of each item, per group; a
    // flat's billing only reads it.
    const TPredpis* dom = nullptr;
    TYpx ypx;
    // The payment purposes, to tell the settlement payments.
    TPlText plText;

    // The billing period of the wizard's first page.
    double datumOd = -1.0;
    double datumDo = -1.0;
    // One row per owner index; a missing row counts as empty cells.
    std::vector<TVyuctVstupBytu> byty;
    // The note lines common to all billings.
    QStringList poznamka;
    TVyuctLog* log = nullptr;
};

// Points the data at the model's lists (owners, billings, payments, water,
// prices, prescriptions) and takes its association and payment purposes.
void bindModel(TVyuctData& data, YpxModel& model);
