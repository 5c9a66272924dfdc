#pragma once
// The model of one association year: the nine global lists, the association
// record, the payment texts, the constants table, the work objects and the
// shared objects of the footer and penalty libraries. The program holds one;
// a test builds its own.
#include "common/model/modellists.h"
#include "common/model/pltext.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"

#include <QString>
#include <memory>

class TKonstanty;
class TPredpis;
class TFolo;
class TPoplatkyOmesk;
class TOmeskList;
struct TDataFile;

class YpxModel {
public:
    YpxModel();
    ~YpxModel();
    YpxModel(const YpxModel&) = delete;
    YpxModel& operator=(const YpxModel&) = delete;

    // A bundle pointing at this model's lists, table, footer, penalty
    // settings and text sets; the caller fills in the rest.
    TDataFile bundle();

    NajomnikList NajomniciList;
    PlatbaList PlatbyList;
    PredpisList PredpisyList;
    PredpisList VyuctovaniaList;
    SpDomuList_t SpDomuList;
    KurenieList_t KurenieList;
    CopyMemList_t CopyMemList;
    VodaList_t VodaList;
    CenyList_t CenyList;

    TYpx ypx;
    // The payment purposes and the payment types that penalty rules count.
    TPlText plText;
    TPlText plText2;

    std::unique_ptr<TKonstanty> konstanty;
    // The prescription work objects: the one the reader and the prescription
    // editor build in, and the billing wizard's house-totals one.
    std::unique_ptr<TPredpis> predpisWork;
    std::unique_ptr<TPredpis> SpDomuPredpis;
    // The main owner working set (reader, owner wizard, month view).
    TNajomnik najomnik;

    // Objects whose classes the footer and penalty libraries own: whoever
    // creates them supplies the type, so this layer needs no link to them.
    // Empty until created.
    std::shared_ptr<TFolo> pata;
    std::shared_ptr<TPoplatkyOmesk> omesk;
    std::shared_ptr<TOmeskList> omeskList;

    // The full name of the open data file; empty when none is open.
    QString fileName;
};
