#pragma once
// The functions the program binds by name from the banking library: C
// linkage, the signatures of the program's binding table. The bank's
// address and trusted certificates come from the library's settings.
#include "common/model/timpplatba.h"

#include <QList>
#include <QString>
#include <atomic>

class QProgressBar;
class QWidget;
class TYpx;
struct TDataFile;
struct TGetObratySetup;
struct TProgSetup;

extern "C" {

// The banking window over `owner`, shown modally; returns when it closes.
// The bundle and the association record are not read: the bank login and
// the proxy come from `setup`, which the window only reads.
void FormBanking(QWidget* owner, TDataFile bundle, TYpx ypx, TProgSetup* setup);

// The balances of all accounts as one text (format in balanceexport.h);
// `cancel` (may be null) ends a request early when it becomes true.
QString AktualStavUctu(TProgSetup* setup, const std::atomic<bool>* cancel);
// The turnovers of the account at that position of the bank's list;
// `status` receives 0 (whole), 1 (error) or 2 (partial). Runs on the
// thread of `progress` (which may be null).
QList<TImpPlatba> GetObratList(TProgSetup* setup, TGetObratySetup* filter, int account,
                               QProgressBar* progress, int* status);

} // extern "C"
