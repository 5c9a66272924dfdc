#include "printjobs.h"

#include "ypx/print/printdispatch.h"

namespace crawler {

namespace {

QByteArray& heldPrintJobs()
{
    static QByteArray held;
    return held;
}

// The millimetres a row of the print-out gets, to a hundredth: its height
// in pixels at a resolution where a pixel is a ten-thousandth of a
// millimetre, so that what the rows take (whole millimetres or the typed
// ones) shows and the figure stays apart from the resolution of a printer.
QByteArray rowHeightTaken(const TSetPrint& options)
{
    if (!(options.rowHeight > 0))
        return "najmenšia";
    constexpr int kTenThousandthsPerInch = 254000;
    const int pixels = options.rowHeightPixels(kTenThousandthsPerInch);
    return QByteArray::number(pixels / 10000.0, 'f', 2);
}

QByteArray printJobLine(const printsetup::TDispatchedJob& job)
{
    return "tlač " + QByteArray::number(job.printout) + " režim " + QByteArray::number(job.mode) + ": výška riadku "
         + rowHeightTaken(job.setPrint) + ", podľa vchodov " + QByteArray::number(job.setPrint.byEntrance)
         + ", čiary " + QByteArray::number(job.setPrint.rowLines) + ", nedoplatok od "
         + QByteArray::number(job.delit.threshold, 'f', 2) + ", len dlžníci " + QByteArray::number(job.delit.onlyArrears)
         + '\n';
}

} // namespace

void recordPrintJobs(bool on)
{
    if (on)
        printsetup::watchDispatchedJobs([](const printsetup::TDispatchedJob& job) { heldPrintJobs() += printJobLine(job); });
    else
        printsetup::watchDispatchedJobs({});
    heldPrintJobs().clear();
}

QByteArray printJobs()
{
    return heldPrintJobs();
}

void forgetPrintJobs()
{
    heldPrintJobs().clear();
}

} // namespace crawler
