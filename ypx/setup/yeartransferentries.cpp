/*
 * Turns the raw result of a scan into the lines offered for one import. The scan is a flat vector
 * of a count, the found values and the data year, so importEntries works only on what
 * scannedValues cuts out of the middle.
 */
#include "ypx/setup/yeartransferentries.h"

#include "common/time/tdatetime.h"

#include <algorithm>

namespace {

QString dateText(int32_t value)
{
    return value < 1 ? QString() : tdate::format(double(value), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

std::vector<int32_t> scannedValues(const std::vector<int32_t>& scan)
{
    if (scan.size() < 2)
        return {};
    // The count takes in the closing year: {3, 44000, 44200, 2020} gives two values. A count too
    // large for the vector is cut to what lies between its ends.
    const std::size_t count = std::size_t(std::max(scan[0] - 1, 0));
    const std::size_t available = scan.size() - 2;
    return std::vector<int32_t>(scan.begin() + 1, scan.begin() + 1 + long(std::min(count, available)));
}

int scannedYear(const std::vector<int32_t>& scan)
{
    return scan.size() >= 2 ? scan.back() : 0;
}

QStringList importEntries(int tag, const std::vector<int32_t>& scan)
{
    QStringList entries;
    for (int32_t value : scannedValues(scan)) {
        switch (tag) {
        case kTagVyuctovanie:
            // A billing value below 1 is a negated year: -2019 reads "Rok 2019".
            entries << QStringLiteral("Vyúčtovanie z ")
                           + (value < 1 ? QStringLiteral("Rok ") + QString::number(-value) : dateText(value));
            break;
        case kTagPredpis:
            entries << QStringLiteral("Predpis od ") + dateText(value);
            break;
        case kTagStudenaVoda:
            entries << QStringLiteral("Stav SV ku ") + dateText(value);
            break;
        case kTagTeplaVoda:
            entries << QStringLiteral("Stav TUV ku ") + dateText(value);
            break;
        default:
            break;
        }
    }
    if (tag == kTagPredpis)
        entries << QStringLiteral("Posledný platný predpis");
    return entries;
}
