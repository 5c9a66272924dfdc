#pragma once
// The working set of one owner: copies of the rooms, co-owners and payment
// rows that a dialog (or the data-file reader) edits before storing them into
// the owner record and the payment account.
#include "common/model/najomnik.h"
#include "common/model/platba.h"

class TNajomnik {
public:
    void AddNevykur(const QString& nazov, float plocha, float korekcia, int32_t vyrobneCislo);
    void AddNevykur(Miestnost&& room);
    void DelNevykur(int32_t index);
    void ClearNevykur();

    void AddVykur(const QString& nazov, float plocha, float korekcia, int32_t vyrobneCislo);
    void AddVykur(Miestnost&& room);
    void DelVykur(int32_t index);
    void ClearVykur();

    void AddSpoluB(const QString& meno, const QString& priezvisko, double datumNar, const QString& vztah);
    void AddSpoluB(SpoluB&& coOwner);
    void DelSpoluB(int32_t index);
    void ClearSpoluB();

    void AddPlatba(const PlatbaLine& row);
    void AddPlatba(PlatbaLine&& row);
    void DelPlatba(int32_t index);
    void ClearPlatby();
    // 1 ascending, 0 descending by whole day; any other value leaves the rows.
    void ZoradPlatby(int32_t smer);

    void Add13Platba(const PlatbaLine& row);
    void Add13Platba(PlatbaLine&& row);
    void Del13Platba(int32_t index);
    void Clear13Platby();
    void Zorad13Platby(int32_t smer);

    // Empties all five arrays.
    void ClearAll();

    int32_t index = -1;
    std::vector<Miestnost> nevykur;
    std::vector<Miestnost> vykur;
    std::vector<SpoluB> spoluB;
    std::vector<PlatbaLine> platby;
    std::vector<PlatbaLine> platby13;
    int32_t pocetNevykur = 0;
    int32_t pocetVykur = 0;
    int32_t pocetSpoluB = 0;
    int32_t pocetPlatieb = 0;
    int32_t pocet13 = 0;

private:
    void syncCounts();
};
