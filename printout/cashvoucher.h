#pragma once
// Receipt and expense cash vouchers ("PRÍJMOVÝ" / "VÝDAVKOVÝ pokladničný
// doklad"), up to three on one sheet one below the other: the association,
// the date and number, who paid or was paid, the purpose, the amount in
// figures and in words, the signatures and the journal serial number.
#include "kasor/journalprintrecords.h"

#include <QString>
#include <span>

class QWidget;
class TPrintJob;
class TYpx;

// The first line of a voucher text and the line after it ("\r\n" ends a line).
QString voucherLine(const QString& text, int line);

// Draws the used vouchers; unused places take no room. More than a sheet's
// three used places throws: they would run off the sheet.
void drawPrijVydListok(TPrintJob& job, const TYpx& ypx, std::span<const TPrijVydFormData> vouchers);

// The message of a sheet with more vouchers than it holds.
QString tooManyVouchersText();

// Mode 1 prints, 2 previews. Only a print that was done clears the used
// flags of the vouchers it drew; a cancelled or failed print and the
// preview keep them. True when the sheet was printed or shown.
bool printPrijVydListok(QWidget* owner, int mode, const TYpx& ypx, TPrijVydFormData* vouchers, int count);
