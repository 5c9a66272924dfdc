#pragma once
// The cash book ("Pokladničná kniha") and the book of one bank account
// ("Kniha účet v banke"): the journal's entries that move the cash box, or
// that account, with their date, voucher, description, income, expense and
// the balance the journal stored, and under the last row the opening and the
// closing balance.
#include "kasor/journalrecords.h"

class QWidget;
class TPrintJob;
class TYpx;
struct TPrintDennikSetup;

struct TJournalBook {
    const TPrintDennikSetup* setup = nullptr;
    const TYpx* ypx = nullptr;
    const TDefHlavickaDennik* def = nullptr;
    const TDennikList* entries = nullptr;
    // Null for the cash book; the bank accounts for the bank book.
    const TPocZostatky* balances = nullptr;
};

// The cash book, or with balances the book of the setup's account.
void drawJournalBook(TPrintJob& job, const TJournalBook& book);

// Mode 1 prints (through the print dialog), 2 previews. True when printed
// or shown.
bool printPokladnKniha(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TYpx& ypx,
                       const TDefHlavickaDennik* def, const TDennikList* entries);
bool printBankaKniha(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TPocZostatky& balances,
                     const TYpx& ypx, const TDefHlavickaDennik* def, const TDennikList* entries);
