#pragma once
// The requests of the bank's service the tests ask the stand-in bank for,
// and a figure as the bank writes it shown the way the desktop's locale
// writes it.
#include <QLocale>
#include <QString>

namespace fixtures::bankpaths {

inline const QString kLogin = QStringLiteral("/ebanking/login/ibxlogin.xml");
inline const QString kTurnovers = QStringLiteral("/ebanking/accto/ibxtofilter.xml");
inline const QString kSelect = QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml");
inline const QString kLogout = QStringLiteral("/ebanking/logout/ibxlogoutyes.xml");

// An amount as the bank writes it, shown with the desktop's decimal
// separator.
inline QString decimal(const char* bank)
{
    return QString::fromLatin1(bank).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace fixtures::bankpaths
