#pragma once
// The data-file bundle: pointers to every global list and shared object, the
// two payment-text sets, names and the bank-service login, built just before
// a call that needs the whole association. It owns nothing.
#include "common/model/modellists.h"
#include "common/model/pltext.h"

#include <QString>
#include <cstdint>

class TKonstanty;
class TFolo;
class TPoplatkyOmesk;

struct TDataFile {
    NajomnikList* najomnici = nullptr;
    PlatbaList* platby = nullptr;
    PredpisList* predpisy = nullptr;
    KurenieList_t* kurenie = nullptr;
    PredpisList* vyuctovania = nullptr;
    SpDomuList_t* spDomu = nullptr;
    VodaList_t* voda = nullptr;
    CenyList_t* ceny = nullptr;
    TKonstanty* konstanty = nullptr;
    TFolo* pata = nullptr;
    TPoplatkyOmesk* omesk = nullptr;
    TPlText plText;
    TPlText plText2;
    QString priecinok;
    QString nazovYpx;
    // -1, or 1 when the save commands build the bundle.
    int32_t rezim = -1;
    QString login;
    QString heslo;
    // Raised by the journal when it has written payments into owners' accounts;
    // only the journal command provides it.
    int32_t* zmenaPlatieb = nullptr;
};
