// Another data file read for the year transfer: scanned for its dates, and
// its billings, prescriptions or readings of the first date found imported
// into an open association. The open association is one of the fixtures',
// the one the seeds were saved from, so that the import meets owners and
// meters it knows as well as ones it does not.
#include "fuzz/fuzzsupport.h"

#include "common/model/model.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/syntheticassociation.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectionimport.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/model/valuechecker.h"

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks what is imported (bits 0-1), the reading date
    // (bit 2) and the open association (bit 3); the rest is the file.
    using namespace datafile;
    const int32_t modes[][2] = {
        {kScanVyuct, kImportVyuct}, {kScanPredpis, kImportPredpis}, {kScanSV, kImportSV}, {kScanTV, kImportTV}};
    const auto& pair = modes[data[0] % 4];
    const ReadingDate readingDate = (data[0] & 4) ? ReadingDate::LastOfYear : ReadingDate::FirstOfYear;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    mesgo::ScriptedDialogs dialogs;
    const std::unique_ptr<YpxModel> open = (data[0] & 8) ? syntheticAssociation(3) : sampleModel();
    const ValueChecker checker;
    RepairLog log;
    DataFileReader scan(pair[0], 0.0, *open, log, checker);
    const DataFileReadResult scanned = scan.read(bytes);
    const double date = scanned.foundDates.empty() ? 0.0 : double(scanned.foundDates.front());

    DataFileReader reader(pair[1], date, *open, log, checker);
    DataFileReadResult result = reader.read(bytes);
    if (result.status == DataFileReadResult::Status::Ok)
        applyImport(*open, *result.model, pair[1], date, readingDate, log);
    return 0;
}
