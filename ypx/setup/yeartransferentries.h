#pragma once
// What a scan of another data file offers in the year-transfer window: one
// entry per found date, worded by the import it serves.
#include <QStringList>
#include <cstdint>
#include <vector>

// The window's tasks, set by the command that shows it.
enum TNewYearTag {
    kTagExport = 0,
    kTagVyuctovanie = 1,
    kTagPredpis = 2,
    kTagStudenaVoda = 31,
    kTagTeplaVoda = 32,
};

// The found values of a scan result (count first, the data year last).
std::vector<int32_t> scannedValues(const std::vector<int32_t>& scan);
// The data year of the scanned file; 0 without a result.
int scannedYear(const std::vector<int32_t>& scan);

// The entries for the found values: "Vyúčtovanie z " with the date, or with
// "Rok " and the year of a billing taken over from its previous year;
// "Predpis od ", "Stav SV ku ", "Stav TUV ku " with the date. The
// prescription import adds "Posledný platný predpis" last.
QStringList importEntries(int tag, const std::vector<int32_t>& scan);
