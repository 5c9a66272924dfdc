// Stand-ins for the libraries bound by name. Each exports the names of its
// library; they are only looked up, never called, by the binding tests,
// except zepla's, which the started program calls (they have its signatures
// and find no update), and vortel's balances and turnovers, which the bank
// box and the online import call: one account, no turnover.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef FAKE_ravel
FAKE_EXPORT void UlozitAko() {}
FAKE_EXPORT void FRDate() {}
FAKE_EXPORT void FRText() {}
FAKE_EXPORT void FRFloat() {}
FAKE_EXPORT void FRInt() {}
FAKE_EXPORT void IDPlDecode() {}
FAKE_EXPORT void getFileChangeDate() {}
#endif
#ifdef FAKE_vortel
#include "common/model/tgetobratysetup.h"
#include "common/model/timpplatba.h"

#include <QList>
#include <QString>
#include <atomic>
class QProgressBar;
struct TProgSetup;
FAKE_EXPORT void FormBanking() {}
// A fixed answer of one account.
FAKE_EXPORT QString AktualStavUctu(TProgSetup*, const std::atomic<bool>*)
{
    return QStringLiteral("Fake account #0-1 @UZ: 1.00 EUR");
}
FAKE_EXPORT QList<TImpPlatba> GetObratList(TProgSetup*, TGetObratySetup*, int, QProgressBar*, int* status)
{
    if (status)
        *status = 1;
    return {};
}
#endif
#ifdef FAKE_kasor
FAKE_EXPORT void ShowDennik() {}
FAKE_EXPORT void getNaklady() {}
FAKE_EXPORT void prepocKonverzMena() {}
FAKE_EXPORT void exportForNewYear() {}
#endif
#ifdef FAKE_zepla
#include "common/settings/verinfo.h"
class QLabel;
struct TNetSetup;
FAKE_EXPORT TVerInfo getNewVerInfo(TNetSetup&) { return {}; }
FAKE_EXPORT void getAktualInfo(int, int, TNetSetup&) {}
FAKE_EXPORT bool aktDownload(void*, QLabel*, int, const QString&, TNetSetup&) { return false; }
#endif

// Keeps a library that exports none of the names from being empty.
FAKE_EXPORT int fakeLibraryMarker() { return 1; }
