#pragma once
// "Opakovať dátum": the n-th reading row of a flat repeats the date of the
// n-th reading of the same medium of the flat above it in the list, so that
// a whole house is read flat by flat with the date typed once.
class YpxModel;

struct RepeatedDate {
    enum Kind {
        KeepText,  // no flat to look at, or it has no readings: the cell stays
        Empty,     // the flat has no water item or fewer readings: empty the cell
        Date,      // the date to write
    };
    Kind kind = KeepText;
    double datum = -1.0;
};

// For the row at rowIndex of the medium's grid of the flat at
// selectedIndex; the flat before the first one is the last one.
RepeatedDate previousFlatDate(const YpxModel& model, int selectedIndex, int medium, int rowIndex);
