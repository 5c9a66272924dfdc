#pragma once
// What the page furniture (address block, footer, print stamp) is told of
// the page it draws on.
#include <cstdint>

// Page information; each user reads only some of the fields: the footer
// the scales, the page, the count and the date; the stamp x and y; the
// address block sy, x and y. Filled only for the stamp, the rest is 0 and
// the date -1.0.
struct TInfo {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int32_t x = 0;          // device pixels
    int32_t y = 0;
    int32_t page = 0;       // the page being finished, from 1
    int32_t pageCount = 0;  // pages of the owner's document
    double date = -1.0;     // for "##VDATE"; -1.0 none
};

// Where the footer block lies, in device pixels.
struct TPos {
    int32_t left = 0;
    int32_t width = 0;      // the right column ends at left + width
    int32_t top = 0;        // y of the separator line
    int32_t lineStep = 0;   // distance between footer lines
    int32_t bottom = 0;     // the lowest y the footer may reach (the printable
                            // area's foot); 0 when not known
};
