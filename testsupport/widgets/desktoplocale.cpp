/*
 * Switches Qt's default locale around each test; any name but "C" means Slovak, which TearDown
 * uses to restore it.
 */
#include "testsupport/widgets/desktoplocale.h"

#include <QLocale>
#include <cstring>

namespace fixtures {

void setDesktopLocale(const char* name)
{
    QLocale::setDefault(std::strcmp(name, "C") == 0 ? QLocale::c() : QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void DesktopLocaleTest::SetUp()
{
    setDesktopLocale(GetParam());
}

void DesktopLocaleTest::TearDown()
{
    setDesktopLocale("sk");
}

} // namespace fixtures
