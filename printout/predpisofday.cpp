#include "printout/predpisofday.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"

int predpisOfDay(const Najomnik& owner, double day, const PredpisList& prescriptions)
{
    int found = -1;
    for (int i = 0; i < prescriptions.Count(); ++i) {
        const Predpis& p = *prescriptions.Items(i);
        if (p.id == owner.id && p.idPor == owner.idPor && tdate::sameDay(p.datum, day))
            found = i;
    }
    return found;
}

std::optional<double> validFromDate(const QString& text)
{
    return tdate::parse(text.trimmed());
}

// Told as what it is, before the print dialog: the drawing-failure message
// would send the administrator to check the printer.
void reportBadValidFromDate(const QString& text)
{
    MyMessage(QStringLiteral("Chyba!"),
              QStringLiteral("Dátum platnosti predpisu „%1“ nie je platný dátum. Vyberte dátum platnosti predpisu "
                             "a voľbu zopakujte.")
                  .arg(text),
              mesgo::kNotice);
}
