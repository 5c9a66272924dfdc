#pragma once
// The print jobs the program's print dialog handed to its print-outs, as
// part of what the program holds: a road that prints is a road that writes,
// and a figure typed into the print options is looked for in what the
// print-out got (the row height as its rows take it, not as typed).
#include <QByteArray>

namespace crawler {

// Starts (or ends) noting each job the print dispatch hands on.
void recordPrintJobs(bool on);
// The jobs handed on since the last forgetting, one line each.
QByteArray printJobs();
// Jobs before now are no longer part of what is held (the example taken
// back).
void forgetPrintJobs();

} // namespace crawler
