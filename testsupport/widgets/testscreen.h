#pragma once
// Window tests that need the screen a person has, not the offscreen
// platform's own 800 × 800: the test program links the main of
// `ypx_test_screen_main` and names its screen by defining testScreenSize().
// Its tests then run on one offscreen screen of that size, otherwise as
// every test program runs (Slovak locale, a data folder of its own).
#include <QSize>

namespace fixtures {

// Defined once by the test program.
QSize testScreenSize();

} // namespace fixtures
