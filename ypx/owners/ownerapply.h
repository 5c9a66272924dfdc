#pragma once
// Storing what the owner editor holds into the owner record, and keeping the
// rest of the model in step: a changed key is carried into his other
// records, the previous owner of the flat keeps moving out on the day before
// this one moves in, linked prescription items take their constants' values,
// and the monthly prescribed amounts, the house's areas and the penalty cases
// are computed again.
#include "common/model/najomnik.h"

#include <QString>
#include <vector>

class YpxModel;

// The editor's fields, already read as numbers where the record keeps
// numbers.
struct OwnerEdits {
    QString idText;
    QString titul;
    QString meno;
    QString priezvisko;
    QString vs;
    QString inkaso;
    double prihlasenyOd = 0.0;
    double datumNar = -1.0;
    int32_t cisloBytu = 0;
    int32_t podlazie = 0;
    int32_t vchod = 0;
    bool vlastnictvo = false;
    bool vytah = false;
    // The month (0 = January) from which the person count applies; -1 none.
    int osobyOd = -1;
    int32_t osoby = 0;
    QString telDomov;
    QString telPraca;
    QString telMobil;
    QString posta;
    QString email;
    BankSpojenie banka;
    int32_t adresaId = -1;
    float plochaCP = 0;
    float plochaUP = 0;
    float podielVP = 0;
    std::vector<SpoluB> spoluB;
    std::vector<Miestnost> nevykur;
    std::vector<Miestnost> vykur;
};

// The ID text the editor offers for the owner at the index with that flat,
// floor and entrance: his serial kept, unless another owner has the key.
QString editedIdText(const YpxModel& model, int ownerIndex, int flat, int floor, int entrance);

// Applies the edits to the owner at the index; nothing for an index outside
// the owner list.
void applyOwnerEdits(YpxModel& model, int ownerIndex, const OwnerEdits& edits);
