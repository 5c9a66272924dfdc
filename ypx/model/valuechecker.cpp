#include "ypx/model/valuechecker.h"

#include "common/time/clock.h"

#include <cmath>

bool ValueChecker::testDatum(double datum) const
{
    // The clock's day count is a few tens of thousands: a cast truncates it
    // as well as std::trunc, without a library call for every date read.
    const double today = double(int64_t(ypxclock::nowValue()));
    return datum >= -1000.0 && datum < today + 10000.0;
}

bool ValueChecker::testMesiac(int32_t mesiac) const
{
    return mesiac >= 1 && mesiac <= 12;
}

bool ValueChecker::testRok(int32_t rok) const
{
    const int32_t current = ypxclock::now().date().year();
    return rok > current - 1000 && rok < current + 1000;
}

bool ValueChecker::testCisloBytu(int32_t cislo) const
{
    return cislo >= 0 && cislo <= 10000;
}

bool ValueChecker::testPlocha(int32_t plocha) const
{
    return plocha >= 0 && plocha <= 30000;
}

bool ValueChecker::testPlochaFloat(double plocha) const
{
    if (!std::isfinite(plocha) || std::fabs(plocha) > 2.0e9)
        return false;
    return testPlocha(int32_t(std::trunc(plocha)));
}
