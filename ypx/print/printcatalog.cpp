/*
 * Answers questions about a print-out from its number alone, through switches and a name table,
 * without any changing state. The dispatch asks isAvailable, takesOwnerScope and takesRowHeight
 * before it prints. An unknown number, kNone included, gets an empty text or false.
 */
#include "ypx/print/printcatalog.h"

#include <array>

namespace printsetup {

namespace {

// The position is the Printout number, so a new print-out needs its text at the same place as in
// the enum. One text too few would still compile and leave a null pointer at the end.
const std::array<const char*, kPrintoutCount> kNames = {
    "Predpis záloh",     "Vyúčtovanie nákladov na bývanie",
    "Vyúčtovanie vody",  "Platby",
    "Sumár predpisov",   "Sumár vyúčtovaní",
    "Sumár vyúčtovaní vody", "Sumár platieb",
    "Prehľad predpisov", "Prehľad vyúčtovaní",
    "Prehľad platieb",   "Zoznam vlastníkov",
};

bool valid(int printout) { return printout >= 0 && printout < kPrintoutCount; }

} // namespace

QString printoutName(int printout)
{
    return valid(printout) ? QString::fromUtf8(kNames[size_t(printout)]) : QString();
}

// A range test, which relies on the numbers 0 to 3 staying together in the enum.
bool takesOwnerScope(int printout) { return printout >= kPredpisZaloh && printout <= kPlatby; }

bool takesRowHeight(int printout)
{
    return printout == kSumarPredpisov || printout == kSumarVyuctovani || printout == kSumarVyuctovaniVody
           || printout == kSumarPlatieb || printout == kZoznamVlastnikov;
}

bool hasDateList(int printout)
{
    switch (printout) {
    case kPredpisZaloh:
    case kVyuctovanie:
    case kSumarPredpisov:
    case kSumarVyuctovani:
    case kPrehladPredpisov:
    case kPrehladVyuctovani:
        return true;
    default:
        return false;
    }
}

// The cases here must match those of hasDateList, or a date list would lack its caption.
QString dateCaption(int printout)
{
    switch (printout) {
    case kPredpisZaloh:
    case kSumarPredpisov:
    case kPrehladPredpisov:
        return QStringLiteral("Platnosť predpisu");
    case kVyuctovanie:
    case kSumarVyuctovani:
    case kPrehladVyuctovani:
        return QStringLiteral("Dátum vyúčtovania");
    default:
        return QString();
    }
}

bool isAvailable(int printout)
{
    switch (printout) {
    case kPredpisZaloh:
    case kVyuctovanie:
    case kVyuctovanieVody:
    case kPlatby:
    case kSumarPredpisov:
    case kPrehladPredpisov:
    case kZoznamVlastnikov:
    case kSumarVyuctovani:
    case kSumarVyuctovaniVody:
    case kSumarPlatieb:
    case kPrehladVyuctovani:
    case kPrehladPlatieb:
        return true;
    default:
        return false;
    }
}

} // namespace printsetup
