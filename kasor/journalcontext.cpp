/*
 * Resets, fills and hands out the one journal state the library shares. ShowDennik begins with
 * startCall, which empties the journal but leaves the bundle and callbacks alone, and ends with
 * forgetCaller, which drops those but keeps the journal.
 */
#include "kasor/journalcontext.h"

namespace kasor {

void TJournalContext::startCall()
{
    DefDennik.reset();
    DennikList.reset();
    PocZostatky = TPocZostatky();
    SuborStatusBar.clear();
    SuborProgressBar.clear();
    OknoStatusBar.clear();
    OknoProgressBar.clear();
    stav = JournalState::None;
    necitanySubor.clear();
    zapisy.clear();
    zapisyVZazname = 0;
}

void TJournalContext::newJournal()
{
    DefDennik = std::make_unique<TDefHlavickaDennik>(newDefinitionWithMoneySection());
    DennikList = std::make_unique<TDennikList>();
}

void TJournalContext::releaseJournal()
{
    DefDennik.reset();
    DennikList.reset();
}

void TJournalContext::forgetCaller()
{
    DennikDataFile = TDataFile();
    DennikProgSetup = nullptr;
    fnGetObratList = nullptr;
    fnAktualStavUctu = nullptr;
    SuborStatusBar.clear();
    SuborProgressBar.clear();
}

TJournalContext& context()
{
    // Built on first use; callers share it by reference.
    static TJournalContext journal;
    return journal;
}

} // namespace kasor
