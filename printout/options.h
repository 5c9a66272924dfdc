#pragma once
// The option records the callers fill and pass to the print-outs: the
// program's print dialog "Možnosti tlače" for all of them, the house
// overview for TSumy, the billing result window for NPrintSetup, the
// account overview for TSetPopl and TObdobie.
#include <cmath>

// List options.
struct TSetPrint {
    bool byEntrance = false; // "Rozdeliť zoznam podľa vchodov"
    bool rowLines = false;   // "Oddeliť každý riadok čiarou": a line under every row, not every second
    double rowHeight = -1.0; // "Výška riadku [mm]"; -1.0 when not given

    // The row height in device pixels: the millimetres at the vertical
    // resolution, never less than 140/600 inch. The millimetres are taken
    // with their decimals: cut to whole ones first, a typed 12,9 printed
    // rows of 12 mm without a word.
    int rowHeightPixels(int dpiY) const
    {
        const int least = int(140 * (float(dpiY) / 600.0f));
        if (!(rowHeight > 0) || !std::isfinite(rowHeight))
            return least;
        const int pixels = int(std::trunc(std::min(rowHeight, 1000.0) * dpiY / 25.4));
        return pixels < least ? least : pixels;
    }
};

// Options of the payments overview list and of the water billing list.
struct TDelit {
    bool byEntrance = false;       // each entrance ends its page with its sums
    bool flatConsumption = false;  // water list: the flats' rows
    bool houseConsumption = false; // water list: the house section
    bool onlyArrears = false;      // payment list: only flats in arrears of at least the threshold
    bool billingArrears = false;   // payment list: last column the previous billing's settlement
    bool lateFees = false;         // payment list: last column the late-payment fees
    double threshold = 0.0;        // "Nedoplatok od: "; 0.0 when not a number
};

// A period; -1.0 means the day is not chosen.
struct TObdobie {
    double from = -1.0;
    double to = -1.0;
};

// Account statement options.
struct TSetPopl {
    bool poplatky = false; // the late-payment fee section
    bool lenSuma = false;  // of the fees only the boxed total (only with poplatky)
    bool zhrnutie = false; // the account summary
};

// Billing statement options: the meter-readings section.
struct NPrintSetup {
    bool meterReadings = false;
};

// The two house totals of the house overview; the summary of advance items
// prints the second after "Zálohy spolu".
struct TSumy {
    double suma1 = 0.0;
    double suma2 = 0.0;
};
