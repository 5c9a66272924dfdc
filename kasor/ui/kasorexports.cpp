#include "kasor/ui/kasorexports.h"

#include "kasor/ui/fdennik.h"
#include "kasor/journalentry.h"
#include "kasor/serviceresult.h"
#include "kasor/services.h"

#include <QtGlobal>
#include <exception>

#define KASOR_EXPORT extern "C" Q_DECL_EXPORT

namespace {

// An error that escapes a service must not cross into the program: the
// journal file is written through the safe save, so the old one is whole.
template <typename Work>
int guarded(Work&& work)
{
    try {
        return work();
    } catch (const std::exception&) {
        kasor::context().releaseJournal();
        return kasorresult::kZapisZlyhal;
    }
}

// The program's journal command shows the journal window.
const bool windowInstalled = [] {
    kasor::setJournalWindowFactory([](QWidget* owner) { return std::make_unique<TFDennik>(owner); });
    return true;
}();

} // namespace

KASOR_EXPORT void ShowDennik(QWidget* owner, int ownerIndex, const QString& fileName, QStatusBar* status,
                             QProgressBar* progress, TDataFile& bundle, TYpx& ypx, TProgSetup& setup,
                             kasor::GetObratListFn turnovers, kasor::AktualStavUctuFn accounts)
{
    kasor::ShowDennik(owner, ownerIndex, fileName, status, progress, bundle, ypx, setup, turnovers, accounts);
}

KASOR_EXPORT void getNaklady(int& result, const QString& fileName, QStatusBar* status, QProgressBar* progress,
                             TPredpis& costs)
{
    result = 0;
    result = guarded([&]() { return kasor::getNaklady(fileName, status, progress, costs); });
}

KASOR_EXPORT void prepocKonverzMena(int& result, const QString& fileName, TYpx ypx)
{
    result = 0;
    result = guarded([&]() { return kasor::prepocKonverzMena(fileName, ypx); });
}

KASOR_EXPORT void exportForNewYear(int& result, const QString& fromFile, const QString& toFile, TYpx ypx,
                                   QProgressBar* progress)
{
    result = 0;
    result = guarded([&]() { return kasor::exportForNewYear(fromFile, toFile, progress); });
}
