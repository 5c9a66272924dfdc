#pragma once
// The prescription of an owner valid from one day, as the house print-outs
// of the prescriptions pick it.
#include "common/model/modellists.h"

#include <QString>
#include <optional>

class Najomnik;

// Index of the owner's prescription valid from the day of the date (the
// time of day does not count); of several, the last in the list; -1 when
// there is none.
int predpisOfDay(const Najomnik& owner, double day, const PredpisList& prescriptions);

// The valid-from date the print dialog hands over as text ("d.M.yyyy");
// nullopt when it is no date.
std::optional<double> validFromDate(const QString& text);

// The message shown, before any print dialog, when the valid-from date the
// list is asked for is no date.
void reportBadValidFromDate(const QString& text);
