#pragma once
// The functions the program binds by name from the journal library: C
// linkage, texts as QString, the signatures of the program's binding table.
#include "kasor/journalcontext.h"

class QProgressBar;
class QStatusBar;
class QWidget;
class TPredpis;

extern "C" {

void ShowDennik(QWidget* owner, int ownerIndex, const QString& fileName, QStatusBar* status,
                QProgressBar* progress, TDataFile& bundle, TYpx& ypx, TProgSetup& setup,
                kasor::GetObratListFn turnovers, kasor::AktualStavUctuFn accounts);
// Each sets `result` to a kasorresult code (kasor/serviceresult.h).
void getNaklady(int& result, const QString& fileName, QStatusBar* status, QProgressBar* progress,
                TPredpis& costs);
void prepocKonverzMena(int& result, const QString& fileName, TYpx ypx);
void exportForNewYear(int& result, const QString& fromFile, const QString& toFile, TYpx ypx,
                      QProgressBar* progress);

} // extern "C"
