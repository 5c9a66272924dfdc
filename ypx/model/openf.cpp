/*
 * Carries out one request on a data file: opening it, importing part of it into the open model, or
 * scanning it for dates. The mode picks how the file name is found; the bytes are then read whole
 * and parsed into a separate model, and only a read with status Ok goes on to change the open one.
 * An opening replaces its content and completes the load, an import hands the parsed model to
 * applyImport, and a scan returns dates and a year. Failures end in the log, and the host is told
 * of the end in each case.
 */
#include "ypx/model/openf.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/model/copymem.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/text/statedversion.h"
#include "common/time/clock.h"
#include "common/trace/dbglog.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"

#include <QFile>
#include <QFileInfo>

namespace {

// An empty name means there is nothing to read: the host answered no to the save before an
// opening, no file was named, or the mode is unknown. OpenF then skips the read but still reports
// its end.
QString fileNameFor(int32_t mode, const YpxModel& model, DataFileHost& host)
{
    using namespace datafile;
    switch (mode) {
    case kOpen:
        if (!host.saveBeforeOpen())
            return {};
        return host.chooseFile(QStringLiteral("Otvorenie"));
    case kOpenStored:
        return host.fileToOpen();
    case kImportVyuct:
    case kImportPredpis:
    case kImportSV:
    case kImportTV:
        return host.importFile();
    case kScanVyuct:
        // With 2024 open, the caption asks for the billing of 2023.
        return host.chooseFile(QStringLiteral("Vyberte súbor s vyúčtovaním roku ") + QString::number(model.ypx.rok - 1));
    case kScanPredpis:
        return host.chooseFile(QStringLiteral("Vyberte súbor na prevzatie predpisu"));
    case kScanSV:
    case kScanTV:
        return host.chooseFile(QStringLiteral("Vyberte súbor na prevzatie stavu meračov"));
    default:
        return {};
    }
}

// Packs a scan into one list: the index of the last element, the dates, the year. The dates 45000
// and 45010 with the year 2023 give 3, 45000, 45010, 2023; no dates give 1, 2023.
std::vector<int32_t> scanResult(const std::vector<int32_t>& dates, int32_t year)
{
    std::vector<int32_t> result;
    result.reserve(dates.size() + 2);
    result.push_back(int32_t(dates.size()) + 1);
    result.insert(result.end(), dates.begin(), dates.end());
    result.push_back(year);
    return result;
}

const QString kCannotOpen = QStringLiteral("Súbor nemôže byť otvorený!");

} // namespace

// Moves the content into the existing target object rather than replacing the object, so
// references to the open model itself stay valid. The lists are moved out of fresh, which should
// not be read for them afterwards.
void takeOverModel(YpxModel& target, YpxModel& fresh, const QString& fileName)
{
    target.NajomniciList = std::move(fresh.NajomniciList);
    target.PlatbyList = std::move(fresh.PlatbyList);
    target.PredpisyList = std::move(fresh.PredpisyList);
    target.VyuctovaniaList = std::move(fresh.VyuctovaniaList);
    target.SpDomuList = std::move(fresh.SpDomuList);
    target.KurenieList = std::move(fresh.KurenieList);
    target.VodaList = std::move(fresh.VodaList);
    target.CenyList = std::move(fresh.CenyList);

    // The product name and the print option of standing payments are not
    // stored in the file: they come back to their defaults.
    target.ypx = std::move(fresh.ypx);
    target.ypx.nazovProgramu = TYpx().nazovProgramu;
    target.ypx.ostatnePolozky = 0;

    target.plText = fresh.plText;
    target.plText2 = fresh.plText2;
    target.konstanty = std::move(fresh.konstanty);
    // The parsed model may bring no constants; a default set keeps the pointer from being null.
    if (!target.konstanty)
        target.konstanty = std::make_unique<TKonstanty>();
    target.pata = std::move(fresh.pata);
    target.omesk = std::move(fresh.omesk);
    // The old late-payment cases belong to the replaced owners; completeLoad has them computed
    // again when penalties are switched on.
    if (target.omeskList)
        target.omeskList->ClearAll();
    target.najomnik.ClearAll();
    if (target.predpisWork)
        target.predpisWork->Clear();
    // completeLoad shows the file under this name, so it has to be set by then.
    target.fileName = fileName;
}

std::vector<int32_t> OpenF(YpxModel& model, int32_t mode, double dt, DataFileHost& host, RepairLog& log,
                           const ValueChecker& checker)
{
    dbgLog("m.c", "OpenF", "(mode:%d, dt:%d)", int(mode), int(dt));
    // One reading of the clock for the whole read and its completion.
    const ypxclock::Frozen today;
    log.start();
    const bool opening = datafile::isOpenMode(mode);
    const bool scanning = datafile::isScanMode(mode);
    // The data year a scan reports when it reads nothing.
    int32_t scannedYear = TYpx().rok;
    std::vector<int32_t> foundDates;
    bool opened = false;

    const QString fileName = fileNameFor(mode, model, host);
    if (!fileName.isEmpty()) {
        if (opening)
            host.openingFile(fileName);
        host.readStarting(mode);

        QFile file(fileName);
        QByteArray bytes;
        bool readable = file.open(QIODevice::ReadOnly);
        if (readable) {
            readable = readWholeFile(file, bytes);
            file.close();
        }
        if (!readable) {
            if (!QFileInfo::exists(fileName)) {
                log.notRead(QStringLiteral("Súbor neexistuje"), QStringLiteral("Súbor sa nenašiel:"));
                log.add(QStringLiteral("CHYBA: Súbor ") + fileName + QStringLiteral(" neexistuje."));
            } else {
                log.notRead(QStringLiteral("Súbor sa nedá prečítať"), QStringLiteral("Súbor sa nepodarilo prečítať:"));
                log.add(QStringLiteral("CHYBA: Súbor ") + fileName + QStringLiteral(" sa nedá prečítať: ") +
                        fileerror::reason(file) + QLatin1Char('.'));
            }
            log.add(kCannotOpen);
        } else {
            DataFileReader reader(mode, dt, model, log, checker, host.progress());
            // The reader gets the open model as const and fills one of its own, so a failure up to
            // here leaves the open data as they were.
            DataFileReadResult result = reader.read(std::move(bytes));
            switch (result.status) {
            case DataFileReadResult::Status::BadVersion: {
                dbgLog("m.c", "OpenF", "(fVer:%f)", result.header.verzia);
                const std::optional<QString> version = statedversion::text(result.header.verzia);
                log.add(QStringLiteral("CHYBA: Nesprávna verzia súboru (maximálna verzia 2.08 ::: ") +
                        (version ? QStringLiteral("Aktuálna ") + *version : statedversion::notAVersion()) +
                        QStringLiteral(")."));
                log.add(kCannotOpen);
                break;
            }
            case DataFileReadResult::Status::Damaged:
                dbgLog("m.c EXCEPTION", "OpenF", "()");
                log.add(QStringLiteral("CHYBA: Súbor je poškodený, čítanie sa zastavilo na bajte %1 (%2). "
                                       "Otvorené údaje zostali bez zmeny.")
                            .arg(result.damagePosition)
                            .arg(result.damage));
                log.add(kCannotOpen);
                break;
            case DataFileReadResult::Status::Ok:
                dbgLog("m.c", "OpenF", "(fVer:%f)", result.header.verzia);
                if (opening) {
                    // The window is cleared while the old content is still there, then the model
                    // is replaced and announced; completeLoad follows because it repairs and
                    // computes on the new content.
                    host.clearMainWindow();
                    takeOverModel(model, *result.model, fileName);
                    if (result.hasLogin)
                        host.setBankLogin(result.dbMeno, result.dbHeslo);
                    host.modelReplaced();
                    completeLoad(model, result.header.verzia, log, host);
                    opened = true;
                    // A save of this file that was cut short before its
                    // rename left its temporary file; the file read whole is
                    // the one that counts. Not before: a file that does not
                    // open may have that temporary file as its only copy.
                    safesave::removeLeftovers(fileName);
                } else if (datafile::isImportMode(mode)) {
                    applyImport(model, *result.model, mode, dt, host.importReadingDate(), log);
                }
                break;
            }
            // The year comes from the model the reader returns, whatever the status; without one
            // the default from TYpx stays.
            if (result.model)
                scannedYear = result.model->ypx.rok;
            foundDates = std::move(result.foundDates);
        }
        if (scanning)
            host.rememberImportFile(fileName);
    }

    // Runs for each request, also with an empty name; opened is true just after a completed
    // opening.
    host.readFinished(mode, fileName, opened, log);
    dbgLog("m.c", "OpenF - end", "%s", "");
    // A scan without a file still returns two numbers, 1 and the default year; other modes return
    // an empty list.
    return scanning ? scanResult(foundDates, scannedYear) : std::vector<int32_t>();
}
