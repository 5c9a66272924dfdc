#pragma once
// "Zoznam vlastníkov": every owner of the list by address group, with his
// flat, ID and name and two empty columns ("Dátum" and one the user names)
// to be filled in by hand; every page ends with the thick rule, its number
// and the print stamp.
#include "common/model/modellists.h"
#include "printout/options.h"

#include <QString>

class QWidget;
class TFolo;
class TPrintJob;
class TYpx;

void drawOwnerList(TPrintJob& job, const TSetPrint& options, const QString& lastColumnTitle, const TYpx& ypx,
                   const NajomnikList& owners, const TFolo* footer);

// Prints (mode 1) or previews (mode 2) the list.
void PrintNajZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& lastColumnTitle,
                    const TYpx& ypx, const NajomnikList& owners, const TFolo* footer);
