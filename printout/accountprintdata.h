#pragma once
// What the account statement and the payment lists read: the association,
// its lists, the payment texts and, where given, the late-payment cases and
// settings; the footer definition gives the print stamp.
#include "common/model/modellists.h"

class TFolo;
class TOmeskList;
class TPlText;
class TPoplatkyOmesk;
class TYpx;

struct TAccountPrintData {
    const TYpx& ypx;
    const NajomnikList& owners;
    const PlatbaList& accounts;
    const PredpisList& billings;
    const TPlText& paymentTexts;
    const TOmeskList* cases = nullptr;        // may be null
    const TPoplatkyOmesk* settings = nullptr; // may be null
    const TFolo* footer = nullptr;
};
