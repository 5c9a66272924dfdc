/*
 * Rewrites the decimal point of bank amounts to the default locale's separator by replacing text,
 * never converting to a number, so digits and signs stay exact.
 */
#include "common/text/bankamount.h"

#include <QLocale>
#include <QRegularExpression>

namespace bankamount {

QString shown(const QString& bankText)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*[-+]?\\d+(\\.\\d+)?\\s*$"));
    // A whole number such as "1234" has no point to replace and is returned unchanged.
    if (!bankText.contains(QLatin1Char('.')) || !plain.match(bankText).hasMatch())
        return bankText;
    QString shown = bankText;
    shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return shown;
}

QString shownWithin(const QString& bankText)
{
    // A number is bounded by what is no digit, point or comma, so "12.03.2024"
    // or "1.2.3" are no amounts.
    static const QRegularExpression amount(QStringLiteral("(?<![\\w.,])([-+]?\\d+)\\.(\\d+)(?![\\w.,])"));
    QString shown;
    qsizetype from = 0;
    QRegularExpressionMatchIterator found = amount.globalMatch(bankText);
    while (found.hasNext()) {
        const QRegularExpressionMatch m = found.next();
        shown += bankText.mid(from, m.capturedStart() - from);
        shown += m.captured(1) + QLocale().decimalPoint() + m.captured(2);
        // The next copy starts behind this match, so the text between amounts is carried over
        // untouched.
        from = m.capturedEnd();
    }
    // Without a match this is the whole text.
    return shown + bankText.mid(from);
}

} // namespace bankamount
