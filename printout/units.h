#pragma once
// The print-outs' unit is 1/600 inch. A constant becomes device pixels by
// multiplying with the axis's factor (dpi / 600, single precision) and
// truncating toward zero: horizontal measures with sx, vertical measures and
// font heights with sy.
#include "printout/canvas.h"

struct TScale {
    float sx = 1.0f;
    float sy = 1.0f;

    static TScale of(const TCanvas& canvas)
    {
        return TScale{float(canvas.dpiX()) / 600.0f, float(canvas.dpiY()) / 600.0f};
    }
    int x(double units) const { return int(units * sx); }
    int y(double units) const { return int(units * sy); }
};
