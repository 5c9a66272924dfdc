#pragma once
// "Sumár predpisov záloh a poplatkov": the total of every flat's
// prescription valid from one day, by address group, with the sum of each
// page (and of each entrance when the list is split by entrances) and the
// house's total at the end.
#include "common/model/modellists.h"
#include "printout/options.h"

#include <QString>

class QWidget;
class TFolo;
class TPrintJob;
class TYpx;

struct THouseListData {
    const TYpx& ypx;
    const NajomnikList& owners;
    const PredpisList& prescriptions;
    const TFolo* footer = nullptr; // only its print stamp is used
};

// The list of the prescriptions valid from the day; `dateText` is printed
// after "Platnosť od:".
void drawPredpisList(TPrintJob& job, const TSetPrint& options, double day, const QString& dateText,
                     const QString& lastColumnTitle, const THouseListData& data);

// Prints (mode 1) or previews (mode 2) the list of the prescriptions valid
// from `dateText` ("d.M.yyyy"); a text that is no date is reported before
// anything is asked.
void PrintPredpZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& dateText,
                      const QString& lastColumnTitle, const THouseListData& data);
