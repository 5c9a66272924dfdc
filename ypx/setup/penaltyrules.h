#pragma once
// The page of the house-wide late-payment rules: the payment kinds it
// offers, the rules as the page shows them, and storing the page into the
// penalty settings and the penalty payment-kind texts.
#include <QString>
#include <QStringList>

class TPlText;
class TPoplatkyOmesk;
class TYpx;
struct TDefOmesk;

namespace penaltyrules {

inline const QString kMesacne = QStringLiteral("mesačne");
inline const QString kJednorazovo = QStringLiteral("jednorázovo");

// The payment kinds offered: one for the advances rule, the additional kind
// the advances rule may count too, and the kinds of the billing rule.
struct PaymentKinds {
    QStringList advances;   // PlTyp1
    QStringList additional; // PlTyp3
    QStringList billing;    // PlTyp2
};
PaymentKinds paymentKinds(const TPlText& paymentTexts);

// One rule row of the page.
struct Row {
    bool on = false;
    int intensity = 0; // 0 monthly, 1 one-off
    QString day;       // a day of the month, or "dd.mm" for a one-off rule
    QString value;
};

struct Page {
    int typVypoctu = 0;   // 0 per cent a day, 1 amount a day
    int pocitajOd = 0;    // a missing day: 0 the day before, 1 the day after
    Row advances;         // "Predpis záloh a poplatkov"
    Row billing;          // "Vyúčtovanie nákladov na bývanie"
    bool additionalOn = false; // the advances rule counts the additional kind too
    QString advancesKind;
    QString additionalKind;    // empty: none chosen
    QString billingKind;
};

// The page as the settings hold the rules; a later rule of a kind replaces
// an earlier one of that kind. A row without a rule takes the intensity its
// payment kind implies.
Page load(const TPoplatkyOmesk& settings, const TPlText& penaltyTexts, const TPlText& paymentTexts);

// "% za deň", "Sk za deň", "€ mesačne" ...: the unit of a rule's value.
QString unitLabel(int typVypoctu, const TYpx& ypx);
// The intensity a payment kind implies: one-off for a billing settlement.
int intensityOf(const QString& kind, const TPlText& paymentTexts);
// How a rule's day reads on the page: the day, or "dd.mm.yy" of a one-off date.
QString dayText(const TDefOmesk& rule);
// A rule's value with at least two and at most six decimals.
QString valueText(double value);

// Why the page cannot be stored, for the administrator; empty when it can.
// A rule's day that is no day of the month (a monthly rule), no date or one
// that does not exist in the data year (29 February of a year without one)
// is refused.
QString refusal(const Page& page, int dataYear);

// Replaces the house rules and the payment-kind texts 0, 1 and 3 with the
// page's; texts 4 to 9 are emptied. The discount periods stay.
void store(const Page& page, int dataYear, TPoplatkyOmesk& settings, TPlText& penaltyTexts);

} // namespace penaltyrules
