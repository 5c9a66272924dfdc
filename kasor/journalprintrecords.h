#pragma once
// What the journal hands the print-out library: the options of the journal
// print dialog and the cash vouchers collected for one sheet.
#include <QString>
#include <cstdint>

// The journal print options, filled afresh by the print dialog for every run.
struct TPrintDennikSetup {
    bool diel1 = true;     // "1. diel (dátum, suma ...)": the money part
    bool diel2 = true;     // "2. diel - Prehľad príjmov"
    bool diel3 = true;     // "3. diel - Prehľad výdavkov"
    bool printDate = true; // the print stamp at the end of every page
    int32_t idUcet = -1;   // the bank account of the bank book; -1 none
    int32_t pageFrom = -1; // first page printed; -1 with pageTo -1: all
    int32_t pageTo = -1;
    QString nadpis = QStringLiteral("Peňažný denník");

    // The page is printed: within the range, or every page without one.
    bool pageWanted(int page) const
    {
        return (pageFrom == -1 && pageTo == -1) || (pageFrom <= page && page <= pageTo);
    }
};

// One place of the voucher sheet. Texts of two lines keep their "\r\n".
struct TPrijVydFormData {
    bool obsadene = false; // the place holds a voucher
    double datum = 0.0;
    QString cislo;
    QString prijateOd;
    QString ucel;
    double suma = 0.0;
    QString sumaSlovom;
    QString vyhotovil;
    QString schvalil;
    int32_t porCislo = -1; // the entry's place in the journal + 1
    int32_t typ = 0;       // 1 receipt, 2 expense
};

namespace prijvyd {
constexpr int32_t kPrijem = 1;
constexpr int32_t kVydaj = 2;
// A sheet holds this many vouchers.
constexpr int kMiestNaStrane = 3;
} // namespace prijvyd
