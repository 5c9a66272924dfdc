#pragma once
// The journal's entries ("Peňažný denník") as a wide table on sideways
// pages (the sheet upright, every text turned to read from its top edge
// downwards): the money part (date, voucher, description and the amounts of
// the cash box, the bank accounts and the clearing item), the income part
// and the expense part, each with its columns in sections of what fits
// across the sheet. It shows the entries as they are and adds nothing up.
#include "kasor/journalrecords.h"

class QWidget;
class TPrintJob;
class TYpx;
struct TPrintDennikSetup;

struct TJournalEntries {
    const TPrintDennikSetup* setup = nullptr;
    const TYpx* ypx = nullptr;
    const TDefHlavickaDennik* def = nullptr;
    const TDennikList* entries = nullptr;
};

void drawPDennikPol(TPrintJob& job, const TJournalEntries& journal);

// Mode 1 prints (through the print dialog), 2 previews. True when printed
// or shown.
bool printPDennikPol(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TYpx& ypx,
                     const TDefHlavickaDennik* def, const TDennikList* entries);
