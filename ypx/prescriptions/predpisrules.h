#pragma once
// The prescription editor's small rules: which group names a prescription
// takes, which valid-from dates an owner may have, one prescription per
// calendar month, and when the heat-for-hot-water rows are marked.
#include "common/model/modellists.h"

#include <QString>

class TPredpis;

// The name of the billing wizard's group of extraordinary items, which no
// prescription group may take.
QString reservedGroupName();

enum class GroupNameCheck {
    Ok,
    Empty,
    Exists,    // a group of exactly that name exists
    Reserved,  // the billing wizard's reserved name
};
GroupNameCheck checkNewGroupName(const TPredpis& work, const QString& name);

// What the valid-from check did with a date.
struct PlatiOdCheck {
    double datum = -1.0;
    bool beforeMoveIn = false;   // on or before the moving-in day
    bool afterDataYear = false;  // after 31 December of the data year
};
// A date on or before the owner's moving-in day becomes that day; a date
// after the data year becomes today's day and month in the data year (the
// last of February for the 29th in a common year), no earlier than the
// moving-in day. Other dates stay.
PlatiOdCheck checkPlatiOd(double datum, double prihlasenyOd, int dataYear, double today);

// The owner has no two prescriptions in one calendar month.
bool jedenPredpisMesacne(const Najomnik& owner, const PredpisList& prescriptions);

// The prescription prices hot water per flat ("TUV" with the unit "byt") and
// also has heat for hot water ("TTV"): the "TTV" rows are marked.
bool ttvWarning(const TPredpis& work);
