#pragma once
// Window tests run once on a Slovak desktop (decimal comma) and once on a
// desktop in the C locale (decimal point): what a person types must read the
// same on both. The Slovak locale, the tests' default, is set again after
// each test.
//
//   class MyWindow : public fixtures::DesktopLocaleTest {};
//   TEST_P(MyWindow, ...) { ... }
//   YPX_IN_BOTH_LOCALES(MyWindow);
#include <gtest/gtest.h>

namespace fixtures {

class DesktopLocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Sets the desktop's locale: "sk" or "C".
void setDesktopLocale(const char* name);

} // namespace fixtures

#define YPX_IN_BOTH_LOCALES(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values("sk", "C"),                           \
                             [](const ::testing::TestParamInfo<const char*>& info) {                 \
                                 return std::string(info.param);                                     \
                             })
