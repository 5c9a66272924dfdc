#pragma once
// The summary of the house's billings ("Sumár vyúčtovaní"): one row per flat
// whose owner has a billing of the chosen date with its balance, grouped by
// address and entrance, the overpayments and arrears summed at the foot of
// each page (and of each entrance when split by entrances) and for the
// whole house at the end.
#include "printout/options.h"

#include <QString>

class QWidget;
class TFolo;
class TPrintJob;
class YpxModel;

struct TBillingListData {
    const YpxModel& model;
    const TFolo* footer = nullptr;
};

// Draws the list of the billings of `date` (as billingdate.h reads it);
// `dateText` is what "Platnosť od:" shows.
void drawBillingList(TPrintJob& job, const TSetPrint& options, double date, const QString& lastColumnTitle,
                     const TBillingListData& data);

// Prints (mode 1) or previews (mode 2) the list. A date text that is no
// billing date is told before anything is printed.
void PrintVyuctZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& dateText,
                      const QString& lastColumnTitle, const TBillingListData& data);
