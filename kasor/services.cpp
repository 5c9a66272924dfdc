#include "kasor/services.h"

#include "kasor/conversionrecord.h"
#include "kasor/journalfile.h"
#include "kasor/journalpath.h"
#include "kasor/journalservices.h"
#include "kasor/serviceresult.h"

#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/trace/dbglog.h"

#include <QProgressBar>
#include <QStatusBar>

namespace kasor {

namespace {

const QString kOwner = QStringLiteral("kasor");

// Starts a service call on an empty journal.
TJournalContext& startService()
{
    TJournalContext& c = context();
    c.startCall();
    c.DefDennik = std::make_unique<TDefHlavickaDennik>();
    c.DennikList = std::make_unique<TDennikList>();
    return c;
}

// The result of a read that left nothing to work on; 0 when the journal
// was read.
int readFailure(JournalState state)
{
    switch (state) {
    case JournalState::Unreadable:
        return kasorresult::kDennikNecitatelny;
    case JournalState::NoPath:
        return kasorresult::kBezCestyDennika;
    default:
        return kasorresult::kHotovo;
    }
}

// The payments the data's conversion rounded, which the journal's entries
// that posted them follow: those of the conversion the record beside the
// journal says it owes, when that is the conversion asked for.
std::vector<TFollowedPayment> followedPayments(const QString& dataFile, const TYpx& ypx)
{
    const conversionrecord::Standing standing = conversionrecord::standingOf(dataFile);
    if (standing.kind != conversionrecord::Standing::Kind::Owes)
        return {};
    const int32_t mena = ypx.hlavnaMena == 1 ? 1 : 0;
    if (standing.owed.hlavnaMena != mena || standing.owed.kurz != ypx.kurz) {
        dbgLog(kOwner, QStringLiteral("followedPayments"), "(the record owes another conversion)");
        return {};
    }
    return standing.owed.platby;
}

// Ends a service call: no journal stays in memory.
struct ReleaseAtEnd {
    ~ReleaseAtEnd() { context().releaseJournal(); }
};

} // namespace

int getNaklady(const QString& dataFile, QStatusBar* status, QProgressBar* progress, TPredpis& costs)
{
    dbgLog(kOwner, QStringLiteral("getNaklady"), "(%s)", qUtf8Printable(dataFile));
    if (costs.skupiny.empty())
        return kasorresult::kBezSkupin;
    TJournalContext& c = startService();
    ReleaseAtEnd release;
    c.SuborStatusBar = status;
    c.SuborProgressBar = progress;
    c.DennikSubor = dataFile;
    const JournalState state = LoadDennikFile(dataFile);
    if (state != JournalState::Read)
        return readFailure(state);
    journalservices::vydavkyPodlaPoloziek(*c.DefDennik, *c.DennikList, costs);
    return kasorresult::kHotovo;
}

int prepocKonverzMena(const QString& dataFile, const TYpx& ypx)
{
    dbgLog(kOwner, QStringLiteral("prepocKonverzMena"), "(%s)", qUtf8Printable(dataFile));
    TJournalContext& c = startService();
    ReleaseAtEnd release;
    c.DennikSubor = dataFile;
    if (!(ypx.kurz > 0.0))
        return kasorresult::kZlyKurz;
    const JournalState state = LoadDennikFile(dataFile);
    if (state != JournalState::Read)
        return readFailure(state);
    journalservices::prepocitajMenu(c.PocZostatky, *c.DennikList, ypx.getMenaText(), ypx.kurz,
                                    followedPayments(dataFile, ypx));
    return SaveDennikFile(dataFile) ? kasorresult::kHotovo : kasorresult::kZapisZlyhal;
}

int exportForNewYear(const QString& currentFile, const QString& newFile, QProgressBar* progress)
{
    dbgLog(kOwner, QStringLiteral("exportForNewYear"), "(%s, %s)", qUtf8Printable(currentFile),
           qUtf8Printable(newFile));
    TJournalContext& c = startService();
    ReleaseAtEnd release;
    c.SuborProgressBar = progress;
    const JournalState state = LoadDennikFile(currentFile);
    // No journal, no journal of the new year: the caller must not report one.
    if (state == JournalState::Missing)
        return kasorresult::kBezDennika;
    if (state != JournalState::Read)
        return readFailure(state);
    journalservices::zostatkyDoNovehoRoka(c.PocZostatky, *c.DennikList);
    // The same columns and groups, and no entries.
    c.DennikList = std::make_unique<TDennikList>();
    const bool saved = SaveDennikFile(newFile);
    c.PocZostatky.Clear();
    if (saved)
        return kasorresult::kHotovo;
    return journalpath::forDataFile(newFile) ? kasorresult::kZapisZlyhal : kasorresult::kBezCestyDennika;
}

} // namespace kasor
