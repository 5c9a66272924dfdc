#pragma once
// Whether this machine has no printer installed.
#include <QPrinterInfo>

namespace printers {

inline bool noPrinters() { return QPrinterInfo::availablePrinterNames().isEmpty(); }

} // namespace printers
