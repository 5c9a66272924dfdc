#pragma once
// The print and preview commands of the print dialog: the dialog's choices
// turned into the print-outs' option records and the one print-out called.
// No window of its own; tests print to PDF through it.
#include "common/text/numberinput.h"
#include "printout/options.h"
#include "ypx/print/printchoice.h"

#include <functional>
#include <optional>

class QProgressBar;
class QWidget;
class YpxModel;

namespace printsetup {

struct TPrintTarget {
    YpxModel& model;
    QWidget* owner = nullptr;          // the windows the print-outs open belong to it
    QProgressBar* progress = nullptr;  // may be null
};

// The option records as the choice fills them.
TSetPrint setPrintOf(const TPrintChoice& choice);
TDelit delitOf(const TPrintChoice& choice);
TSetPopl setPoplOf(const TPrintChoice& choice);
// A number typed, read by the program's number reader (a decimal comma or
// point, blanks between groups); the fallback when the text is no number.
double readNumber(const QString& text, double fallback);
// "Nedoplatok od" of the payments summary limited to owners in arrears is
// a sum of money: a text the fields' reader refuses ("1.000", a thousand to
// a Slovak reader and 1 to the number reader; letters) is told here and
// nothing is printed, rather than a list drawn from 1 € or 0 €. Empty when
// the text reads, is empty (0) or is not used.
QString thresholdRefusal(const TPrintChoice& choice);
// "Výška riadku [mm]": the field's name in its messages and what it takes,
// for the dialog's field and for the dispatch alike.
extern const QString kRowHeightField;
// "Nedoplatok od": the least arrear a debtor of the payments summary has.
extern const QString kThresholdField;
numinput::Limits thresholdLimits();
numinput::Limits rowHeightLimits();
// The row height of a print-out that takes one: empty when the text reads
// (an empty text is the list's least height) or the print-out takes none,
// else the message that refuses it naming the field.
QString rowHeightRefusal(const TPrintChoice& choice);
// The date text "Sumár vyúčtovaní" passes for a list entry: the day as
// "dd.MM.yyyy", "Rok 2008" as the day of the number -2008 (how a billing
// taken over from the previous year is stored); nullopt for neither.
std::optional<QString> billingListDateText(const QString& entry);

// Runs the chosen print-out in `mode` (printframe::kPrint or kPreview).
// The footer's stamp mode is set first, also when nothing is chosen.
// Nothing is called without a chosen and available print-out, for scope
// "Označený" without a selected owner, or for "Predpis záloh" and
// "Vyúčtovanie nákladov na bývanie" without a date. `beforeCall` runs just
// before the print-out is called (the dialog closes there when printing).
// Returns whether the print-out was called.
bool dispatch(int mode, int stampMode, const TPrintChoice& choice, const TPrintTarget& target,
              const std::function<void()>& beforeCall = {});

// What a print-out is handed when the dispatch calls it: the test seam of
// the print dialog, so that a test sees the options a print job got (the
// row height as its rows take it) without a printer or a file.
struct TDispatchedJob {
    int mode = 0;
    int printout = -1;
    TSetPrint setPrint;
    TDelit delit;
};
// Called just before each print-out is called; empty: nothing (the
// program's own setting).
void watchDispatchedJobs(std::function<void(const TDispatchedJob&)> watcher);

} // namespace printsetup
