#pragma once
// The tests the data-file reader applies to dates, months, years, flat
// numbers and areas. Pure functions of their argument and, for dates and
// years, of the program's clock.
#include <cstdint>

class ValueChecker {
public:
    // -1000 <= date < today's whole day + 10000; -1.0 (no date) passes.
    bool testDatum(double datum) const;
    bool testMesiac(int32_t mesiac) const;
    // Within 1000 years of the current year.
    bool testRok(int32_t rok) const;
    bool testCisloBytu(int32_t cislo) const;
    bool testPlocha(int32_t plocha) const;
    // testPlocha on the whole part of a stored area; a value no integer can
    // hold fails.
    bool testPlochaFloat(double plocha) const;
};
