#pragma once
// The penalty library's windows as the program calls them. Each creates its
// window, shows it modally over `owner` and releases it before it returns;
// owner index -1 shows nothing.
#include "common/model/modellists.h"

class QWidget;
class TOmeskList;
class TPoplatkyOmesk;
class TPlText;
class TYpx;
struct TDataFile;
struct TProgSetup;

// "Prehľad účtu": the owner's payments of the data year and the settlement of
// last year's billing. Reads the lists only.
void PlPrehlad(QWidget* owner, int ownerIndex, const NajomnikList* owners, const PlatbaList* accounts,
               const PredpisList* billings, const TYpx& ypx, const TProgSetup* setup, const TPlText& paymentTexts);

// "Poplatky z omeškania - podrobnosti": the owner's penalty cases and his
// discount periods. "Použiť" replaces the owner's cases in `cases`; closing
// the window hands the discount periods back into `settings`.
void OmeskPrehlad(QWidget* owner, int ownerIndex, const TDataFile& bundle, TOmeskList& cases,
                  TPoplatkyOmesk& settings, const TProgSetup* setup, const TYpx& ypx, const TPlText& paymentTexts,
                  const TPlText& penaltyTexts);
