/*
 * Moves the journal between its file and the shared context, and keeps the postings made on
 * owners' accounts in step with a separate record. Loading finds the path, reads the whole file,
 * parses it and only then replaces the journal in the context; a failure on the way goes through
 * refuse, which also blocks later saving to that path. Saving writes the pending postings to the
 * record first and the journal second, and forgets the postings once both have succeeded. Giving
 * changes up runs the pending postings backwards over the accounts instead.
 */
#include "kasor/journalfile.h"

#include "kasor/journalbalances.h"
#include "kasor/journalformat.h"
#include "kasor/journalpath.h"
#include "kasor/journalprogress.h"
#include "kasor/postingrecord.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/text/statedversion.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QFile>
#include <cerrno>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QProgressBar>
#include <QStatusBar>

namespace kasor {

namespace {

const QString kOwner = QStringLiteral("kasor");
const QString kError = QStringLiteral("Chyba");

void tell(const QString& text)
{
    MyMessage(kError, text, mesgo::kNotice);
}

// The journal is left empty after a file that could not be read.
JournalState refuse(TJournalContext& c, const QString& path, const QString& message)
{
    // The definition and the list are emptied in place rather than released, so pointers to them
    // stay valid after a refusal. The path stored below is what SaveDennikFile compares with
    // before it writes.
    c.PocZostatky.Clear();
    if (c.DefDennik)
        c.DefDennik->Clear();
    if (c.DennikList)
        c.DennikList->Clear();
    c.necitanySubor = path;
    c.stav = JournalState::Unreadable;
    tell(message);
    return c.stav;
}

QString cannotOpen(const QString& path, const QString& reason)
{
    return QStringLiteral("Súbor peňažného denníka \"%1\" nie je možné čítať (%2). Súbor nemôže byť otvorený!")
        .arg(path, reason);
}

void warnAboutMissingAccounts(const TJournalContext& c)
{
    // Needs a loaded entry list, since the pointer is dereferenced without a test; LoadDennikFile
    // calls this only after it has set one.
    if (testUcty(*c.DennikList, c.PocZostatky))
        return;
    MyMessage(QStringLiteral("Upozornenie!"),
              QStringLiteral("Jeden alebo viac záznamov sú priradené ku neexistujúcemu účtu. Tento účet bol "
                             "pravdepodobne vymazaný.\n\nChybné platby sú v tabuľke podfarbené červenou farbou. "
                             "Pomocou editácie priraďte platbu novému účtu alebo riadok vymažte."),
              mesgo::kNotice);
}

// Adds the postings not yet in the record beside the journal of the data
// file; false, with a message, when the record could not be written.
bool recordPostings(const QString& dataFile, const QString& journal)
{
    TJournalContext& c = context();
    const std::optional<QString> path = postingrecord::pathFor(dataFile);
    // Having no record path or nothing new counts as success, so the journal save goes ahead. With
    // five postings of which three are recorded, only those at positions 3 and 4 are added.
    if (!path || c.zapisyVZazname >= c.zapisy.size())
        return true;
    const std::vector<TJournalPosting> pending(c.zapisy.begin() + std::ptrdiff_t(c.zapisyVZazname), c.zapisy.end());
    const safesave::Result added = postingrecord::add(*path, pending);
    if (!added) {
        tell(QStringLiteral("Peňažný denník sa nepodarilo uložiť do súboru \"%1\": pred ním sa musí zapísať "
                            "záznam \"%2\" o platbách, ktoré denník zapísal na osobné účty vlastníkov, a ten sa "
                            "zapísať nepodarilo (%3). Bez neho by sa, keby sa súbor spoločenstva neuložil, nedalo "
                            "zistiť, ktoré z nich mu chýbajú. Pôvodný súbor peňažného denníka zostal nezmenený.")
                 .arg(journal, *path, added.error));
        return false;
    }
    // Advanced only after the record was written. If the journal write then fails, the next save
    // finds these postings already counted and does not add them a second time.
    c.zapisyVZazname = c.zapisy.size();
    return true;
}

// What a save of the journal cut short left beside a journal that cannot
// be read: kept, as it may hold the only copy of the entries, and named.
QString leftoversKept(const QString& journal)
{
    // Gives empty text when nothing was left, so callers can append the result to their message
    // unconditionally.
    const QStringList left = safesave::leftovers(journal);
    if (left.isEmpty())
        return {};
    QStringList names;
    for (const QString& name : left)
        names << QStringLiteral("\"%1\"").arg(name);
    return QStringLiteral("\n\nPri ňom ostali súbory z ukladania peňažného denníka, ktoré sa nedokončilo: %1. "
                          "Môžu obsahovať novšie údaje; program ich nemení.")
        .arg(names.join(QStringLiteral(", ")));
}

// A journal that is not there, beside what a save of it cut short left:
// the first save of the journal never reached its name, so that file may
// be the only copy of its entries. It is kept under a name the next save
// does not clear, and the person is told where.
void keepUnfinishedSave(const QString& journal)
{
    for (const QString& leftover : safesave::leftovers(journal)) {
        QString kept = journal + QStringLiteral(".nedokoncene");
        // Tries the plain name, then the suffixes 2, 3 and so on, until one is free. The link test
        // is needed because exists() is false for a symbolic link whose target is gone, although
        // the name is taken.
        for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
            kept = journal + QStringLiteral(".nedokoncene%1").arg(n);
        QFile file(leftover);
        if (!file.rename(kept)) {
            tell(QStringLiteral("Peňažný denník \"%1\" neexistuje, ale ostal pri ňom súbor \"%2\" z jeho "
                                "ukladania, ktoré sa nedokončilo. Môže byť jedinou kópiou jeho údajov, no nepodarilo "
                                "sa ho premenovať na \"%3\" (%4): pri najbližšom uložení peňažného denníka sa "
                                "vymaže. Ak ho chcete zachovať, premenujte alebo skopírujte ho ešte pred uložením.")
                     .arg(journal, leftover, kept, fileerror::reason(file)));
            continue;
        }
        MyMessage(QStringLiteral("Upozornenie!"),
                  QStringLiteral("Peňažný denník \"%1\" neexistuje, ale ostal pri ňom súbor z jeho ukladania, ktoré "
                                 "sa nedokončilo (program bol pravdepodobne ukončený počas ukladania). Môže byť "
                                 "jedinou kópiou údajov peňažného denníka, preto sa odložil ako \"%2\". Ak obsahuje "
                                 "celý peňažný denník, môžete ho po zatvorení programu premenovať na \"%1\".")
                      .arg(journal, kept),
                  mesgo::kNotice);
    }
}

} // namespace

JournalState LoadDennikFile(const QString& dataFile)
{
    dbgLog(kOwner, QStringLiteral("LoadDennikFile"), "(%s)", qUtf8Printable(dataFile));
    TJournalContext& c = context();
    // An empty name is an ordinary case, such as a data file not yet saved, so it ends without a
    // message.
    if (dataFile.isEmpty())
        return c.stav = JournalState::Missing;
    const std::optional<QString> path = journalpath::forDataFile(dataFile);
    if (!path) {
        tell(journalpath::noJournalMessage(dataFile));
        return c.stav = JournalState::NoPath;
    }
    if (!QFileInfo(*path).isFile()) {
        // Something other than a regular file, for instance a directory, bears the journal's name.
        // That is a refusal and not a missing journal, since a new one could not simply be written
        // there.
        if (QFileInfo::exists(*path))
            return refuse(c, *path, cannotOpen(*path, fileerror::notAFile(*path)) + leftoversKept(*path));
        keepUnfinishedSave(*path);
        return c.stav = JournalState::Missing;
    }
    QFile file(*path);
    QByteArray bytes;
    // The reason is taken from the file object before it is closed, while its error is still set.
    if (!file.open(QIODevice::ReadOnly) || !readWholeFile(file, bytes))
        return refuse(c, *path, cannotOpen(*path, fileerror::reason(file)) + leftoversKept(*path));
    file.close();

    journalformat::ReadResult result;
    {
        // The block limits the progress object to the parsing, so it is gone before any message
        // below is shown.
        JournalProgress progress(QStringLiteral("Otvára sa..."), {c.SuborStatusBar.data(), c.OknoStatusBar.data()},
                                 {c.SuborProgressBar.data(), c.OknoProgressBar.data()});
        result = journalformat::read(bytes, progress.feed());
    }
    switch (result.status) {
    case journalformat::ReadResult::Status::RefusedVersion:
    {
        // A version that cannot be put as text gives no value, and the message then uses the
        // wording for something that is not a version.
        const std::optional<QString> version = statedversion::text(result.version);
        return refuse(c, *path,
                      QStringLiteral("Nesprávna verzia súboru účtovníctva (")
                          + (version ? QStringLiteral("Aktuálna verzia ") + *version : statedversion::notAVersion())
                          + QStringLiteral("). Súbor nemôže byť otvorený!") + leftoversKept(*path));
    }
    case journalformat::ReadResult::Status::Damaged:
        return refuse(c, *path,
                      QStringLiteral("Súbor peňažného denníka \"%1\" je poškodený (%2, bajt %3). Súbor nemôže byť "
                                     "otvorený!")
                              .arg(*path, result.reason)
                              .arg(result.position)
                          + leftoversKept(*path));
    case journalformat::ReadResult::Status::Ok:
        break;
    }
    // The clearing item's balance does not come from the file, so it is carried across the
    // assignment that replaces all the balances.
    const double priebezna = c.PocZostatky.priebezna;
    c.PocZostatky = std::move(result.journal.balances);
    c.PocZostatky.priebezna = priebezna;
    // New objects replace the old ones, so a reference or pointer to the earlier definition or
    // entry list must not be used after a load.
    c.DefDennik = std::make_unique<TDefHlavickaDennik>(std::move(result.journal.def));
    c.DennikList = std::make_unique<TDennikList>(std::move(result.journal.entries));
    // Lifts the block on saving only now that the file has been read in full; an earlier refusal
    // therefore lasts until a later load succeeds.
    c.necitanySubor.clear();
    c.stav = JournalState::Read;
    // A save of the journal cut short before its rename left its temporary
    // file: it was never told as saved, and the file read whole is the one
    // that counts. Not before: a journal that does not open, or none at
    // all, may have that file as the only copy of its entries.
    safesave::removeLeftovers(*path);
    warnAboutMissingAccounts(c);
    return c.stav;
}

// Writes without checking for a refused file and without touching the postings; SaveDennikFile
// does both around it. A caller using it directly leaves the pending postings pending.
bool saveJournalFile(const QString& journalFile)
{
    dbgLog(kOwner, QStringLiteral("saveJournalFile"), "(%s)", qUtf8Printable(journalFile));
    TJournalContext& c = context();
    // With no definition or entry list in the context, empty ones are written, so the result is
    // still a complete journal file.
    const TDefHlavickaDennik empty;
    const TDennikList none;
    const TDefHlavickaDennik& def = c.DefDennik ? *c.DefDennik : empty;
    const TDennikList& entries = c.DennikList ? *c.DennikList : none;
    safesave::Result saved;
    {
        JournalProgress progress(QStringLiteral("Ukladám ..."), {c.SuborStatusBar.data(), c.OknoStatusBar.data()},
                                 {c.SuborProgressBar.data(), c.OknoProgressBar.data()});
        const journalformat::Progress feed = progress.feed();
        saved = safesave::save(journalFile, [&](QIODevice& device) {
            return journalformat::write(device, def, entries, c.PocZostatky, feed);
        });
    }
    if (!saved) {
        tell(QStringLiteral("Peňažný denník sa nepodarilo uložiť do súboru \"%1\" (%2). Pôvodný súbor zostal "
                            "nezmenený.")
                 .arg(journalFile, saved.error));
        return false;
    }
    return true;
}

bool SaveDennikFile(const QString& dataFile)
{
    TJournalContext& c = context();
    if (dataFile.isEmpty())
        return false;
    const std::optional<QString> path = journalpath::forDataFile(dataFile);
    if (!path) {
        tell(journalpath::noJournalMessage(dataFile));
        return false;
    }
    // Comparing QFileInfo objects rather than strings catches the same file reached through a
    // different spelling of its path.
    if (!c.necitanySubor.isEmpty() && QFileInfo(c.necitanySubor) == QFileInfo(*path)) {
        tell(QStringLiteral("Súbor peňažného denníka \"%1\" sa nepodarilo prečítať, preto sa neprepíše.").arg(*path));
        return false;
    }
    // The order matters, and the short circuit keeps it: when the record fails, the journal file
    // is not touched.
    if (!recordPostings(dataFile, *path) || !saveJournalFile(*path))
        return false;
    // Reached only after both writes. After a failed one the list stays, so the postings can still
    // be saved again or taken back.
    c.zapisy.clear();
    c.zapisyVZazname = 0;
    return true;
}

// Must run while the context still holds the caller's bundle. After forgetCaller the lists are
// null, and the postings would be dropped without the accounts being changed.
int takeBackPostings()
{
    TJournalContext& c = context();
    const TDataFile& bundle = c.DennikDataFile;
    std::vector<TJournalPosting> undone;
    if (bundle.najomnici && bundle.platby) {
        // Newest first, so that each posting is undone on accounts as they stood right after it
        // was made.
        for (auto it = c.zapisy.rbegin(); it != c.zapisy.rend(); ++it) {
            TJournalPosting back = postingrecord::inverse(*it);
            // A posting whose inverse cannot be applied is skipped, and its entry in the record is
            // left alone.
            if (!postingrecord::postAgain(back, *bundle.najomnici, *bundle.platby, bundle.plText))
                continue;
            postingrecord::markAccount(back, *bundle.najomnici, *bundle.platby);
            // Only those in the record need taking out of it.
            if (std::size_t(c.zapisy.rend() - it) <= c.zapisyVZazname)
                undone.push_back(back);
        }
        // Raised because the accounts were touched; ShowDennik puts the flag back afterwards if
        // the account rows match those from before the window opened.
        if (!c.zapisy.empty() && bundle.zmenaPlatieb)
            *bundle.zmenaPlatieb = 1;
    }
    const int taken = int(c.zapisy.size());
    c.zapisy.clear();
    c.zapisyVZazname = 0;
    const std::optional<QString> path = postingrecord::pathFor(c.DennikSubor);
    // The inverses go through the same add as ordinary postings. Nothing is written when no
    // recorded posting was undone.
    if (!undone.empty() && path) {
        const safesave::Result settled = postingrecord::add(*path, undone);
        // The record keeps them: the journal's file does not hold their
        // entries, so no opening offers them again.
        if (!settled)
            dbgLog(kOwner, QStringLiteral("takeBackPostings"), "(%s: %s)", qUtf8Printable(*path),
                   qUtf8Printable(settled.error));
    }
    return taken;
}

} // namespace kasor
