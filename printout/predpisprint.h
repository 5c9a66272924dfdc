#pragma once
// The prescription of monthly advances and fees of an owner: the
// association's heading, the title, the date it is valid from, the
// addressee and the flat's data, the item table group by group with its
// total (and the amounts in the second currency), the note, and on every
// page the prescription footer with the page of the document's page count.
//
// The page count is the page count of the same layout walk, so the footers'
// "##CPG" and the prescription editor's count always agree with the pages.
#include "common/model/modellists.h"

#include <QString>

class Najomnik;
class Predpis;
class QWidget;
class TFolo;
class TKonstanty;
class TPrintJob;
class TYpx;

struct TPredpisPrintData {
    const TYpx& ypx;
    const NajomnikList& owners;
    const PredpisList& prescriptions;
    const TKonstanty* konstanty = nullptr;
    const TFolo* footer = nullptr;
    // The sum of the owners' ownership shares; needed only when the share's
    // unit is "podiel" (items whose basis is the share).
    double sumaVPDomu = 0.0;
};

// One owner's document, as a section of its own on the job.
void drawPredpisOwner(TPrintJob& job, const Najomnik& owner, const Predpis& predpis, const TPredpisPrintData& data);

// The documents of the owners [first, end) that have a prescription valid at
// the date, each from a new sheet; owners without one are left out. A job
// without any gives one empty page.
void drawPredpis(TPrintJob& job, int first, int end, double date, const TPredpisPrintData& data);

// The pages of one owner's document with this prescription (one at least),
// laid out at 600 dpi on the A4 sheet.
int predpisPageCount(const Najomnik& owner, const Predpis& predpis, const TPredpisPrintData& data);

// The pages of the document of the owner at the index with his prescription
// valid at the date; 1 without owner (-1) or prescription.
int PocetPagePredpis(int ownerIndex, double date, const TPredpisPrintData& data);

// Prints (mode 1) or previews (mode 2) the owners [first, end). A range that
// names no owner (a negative index, an empty list) is refused with the
// print-out's message before anything is asked.
void PrintPredpis(QWidget* window, int mode, int first, int end, double date, const TPredpisPrintData& data);

// The ownership share as the document prints it: the single-precision value
// at its own precision (0.1, not 0.100000001490116), followed by "%" when
// the association counts shares in per cent.
QString shareText(float share, const TYpx& ypx);
