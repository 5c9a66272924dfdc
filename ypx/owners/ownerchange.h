#pragma once
// The change of owner of a flat: the outgoing owner moves out on a day, a
// new owner of the same flat moves in on the next, taking over the flat's
// data, rooms, share and print address and the persons from the following
// month on; optionally he gets a copy of the outgoing owner's last
// prescription of advances. He gets a payment account and heat items.
#include "common/model/najomnik.h"

#include <QString>
#include <vector>

class YpxModel;

// One current owner of a flat as the change offers him: the line shown, the
// owner it stands for, and the ID the new owner of his flat would get.
struct OutgoingOwner {
    QString line;
    int index = -1;
    QString newIdText;
};

// The owners of that flat number who still live there on the day (no
// move-out, or one today or later), in list order.
std::vector<OutgoingOwner> outgoingOwners(const YpxModel& model, int flatNumber, double today);

struct OwnerChange {
    int outgoing = -1;
    // The outgoing owner's last day.
    double datumZmeny = 0.0;
    QString titul;
    QString meno;
    QString priezvisko;
    double datumNar = -1.0;
    // Persons in the flat from the change on, as the window read them.
    int32_t pocetOsob = 0;
    std::vector<SpoluB> spoluB;
    bool copyPredpis = false;
};

// Makes the change; returns the new owner's index, -1 when there is no
// outgoing owner.
int zmenaVlastnika(YpxModel& model, const OwnerChange& change);
