// A data file opened: the read, the take-over into the open model and the
// completion that computes what the file does not store (prescribed totals,
// water billing rows, penalties, billing totals of old files).
#include "fuzz/fuzzsupport.h"

#include "common/model/model.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/loadcompletion.h"
#include "ypx/model/openf.h"
#include "ypx/model/programmodel.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    mesgo::ScriptedDialogs dialogs;
    const std::unique_ptr<YpxModel> model = newProgramModel();
    RepairLog log;
    const ValueChecker checker;
    DataFileReader reader(datafile::kOpenStored, 0.0, *model, log, checker);
    DataFileReadResult result = reader.read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (result.status == DataFileReadResult::Status::Ok) {
        takeOverModel(*model, *result.model, QStringLiteral("fuzz.ypx"));
        LoadCompletionHost host;
        completeLoad(*model, result.header.verzia, log, host);
    }
    return 0;
}
