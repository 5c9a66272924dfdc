/*
 * Text with an optional sign and one decimal point gets the desktop locale's separator: with a
 * comma locale, "-12.30" becomes "-12,30".
 */
#include "vortel/shownamount.h"

#include <QLocale>
#include <QRegularExpression>

namespace vortel {

QString shownAmount(const QString& bankText)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*[-+]?\\d+(\\.\\d+)?\\s*$"));
    if (!bankText.contains(QLatin1Char('.')) || !plain.match(bankText).hasMatch())
        return bankText;
    QString shown = bankText;
    shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return shown;
}

} // namespace vortel
