/*
 * Turns an amount of money into Slovak words in SumaSlovom, and tells through sumaSlovomMozna
 * whether that can be done. Both go through toCents, so they accept the same amounts. The whole
 * part is then cut into thousands and the rest, and group spells each of them knowing the length
 * of the entire number, because some forms depend on it. No state is kept, so the calls need no
 * order.
 */
#include "kasor/sumaslovom.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t kLimitCents = 100000000; // one million

// By digit 0 to 9; empty for 0.
const char* const kJednotky[] = {"", "jedna", "dva", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť"};
// Forms before "sto": 2 is "dve" here but "dva" in kJednotky. group also takes the units before
// "tisíc" from this table, giving "dvetisíc".
const char* const kStovky[] = {"", "", "dve", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť"};
const char* const kDesiatky[] = {"",           "",           "dvadsať",     "tridsať",     "štyridsať",
                                 "päťdesiat",  "šesťdesiat", "sedemdesiat", "osemdesiat",  "deväťdesiat"};
const char* const kNast[] = {"", "jede", "dva", "tri", "štr", "pät", "šest", "sedem", "osem", "devät"};

QString word(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One group of three digits. `digits` is the length of the whole number;
// `thousands` says the group is the thousands group.
QString group(int value, int digits, bool thousands)
{
    const int h = value / 100;
    const int t = value / 10 % 10;
    const int u = value % 10;
    QString text;
    if (h == 1)
        text += (digits == 3 || digits == 6) ? QStringLiteral("jedensto") : QStringLiteral("sto");
    else if (h > 1)
        text += word(kStovky[h]) + QStringLiteral("sto");
    // 10 to 19 are one word that already holds the unit, hence the early return: 15 is "pät" +
    // "násť".
    if (t == 1) {
        text += u == 0 ? QStringLiteral("desať") : word(kNast[u]) + QStringLiteral("násť");
        return text;
    }
    text += word(kDesiatky[t]);
    if (u == 1 && thousands) {
        // "jedentisíc", "dvadsaťjedentisíc"; only a six-digit amount says
        // "jednatisíc" ("jedenstojednatisíc").
        text += digits == 6 ? QStringLiteral("jedna") : QStringLiteral("jeden");
    } else if (thousands) {
        text += word(kStovky[u]);
    } else {
        text += word(kJednotky[u]);
    }
    return text;
}

QString hundredth(const QString& mena)
{
    if (mena == QLatin1String("SKK") || mena == QLatin1String("Sk"))
        return QStringLiteral("hal");
    if (mena == QLatin1String("EUR") || mena == QStringLiteral("€") || mena == QLatin1String("Eur"))
        return QStringLiteral("cent");
    return QString();
}

bool toCents(double suma, int64_t& cents)
{
    // Must come before the cast below: turning NaN or infinity into an integer is undefined.
    if (!std::isfinite(suma))
        return false;
    // Rounding comes before the range check: 999999.999 becomes 100000000 cents and is refused,
    // -0.004 becomes zero and passes.
    const double rounded = std::round(suma * 100.0);
    if (rounded < 0.0 || rounded >= double(kLimitCents))
        return false;
    cents = int64_t(rounded);
    return true;
}

} // namespace

bool sumaSlovomMozna(double suma)
{
    int64_t cents = 0;
    return toCents(suma, cents);
}

QString SumaSlovom(double suma, const QString& mena)
{
    int64_t cents = 0;
    if (!toCents(suma, cents))
        return QStringLiteral("Sumu nie je možné vyjadriť slovom (možné sú sumy od 0 do 999 999,99).");
    const int whole = int(cents / 100);
    const int centy = int(cents % 100);
    const int digits = whole == 0 ? 0 : int(QString::number(whole).size());
    QString text;
    if (whole >= 1000) {
        text += group(whole / 1000, digits, true);
        text += QStringLiteral("tisíc");
    }
    text += group(whole % 1000, digits, false);
    // group gives nothing for 0, so 5000 stays "päťtisíc" and the text is empty here just for a
    // whole part of 0.
    if (text.isEmpty())
        text = QStringLiteral("Nula");
    else
        text[0] = text[0].toUpper();
    if (centy > 0)
        text += QLatin1Char(' ') + mena + QStringLiteral(" a ") + QString::number(centy) + QLatin1Char(' ')
                + hundredth(mena);
    return text;
}
