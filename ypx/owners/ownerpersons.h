#pragma once
// Persons living in a flat, month by month of the data year, as the owner
// windows set them. Dates outside the data year count by their year, not only
// by their month: moving in last year fills the whole year, moving in next
// year fills none of it.
#include <array>
#include <cstdint>

using OsobyMesacne = std::array<int32_t, 12>;

// A new owner: the count from the month he moves in through December.
OsobyMesacne osobyOdPrihlasenia(int32_t count, double prihlasenyOd, int dataYear);

// The editor: the count from the chosen month (0 = January) through December,
// or through the month of moving out; earlier months keep their values. A
// start of -1 changes nothing.
void nastavOsobyOd(OsobyMesacne& osoby, int startMonth, int32_t count, double odhlasenyK, int dataYear);

// The change of owner on a day: the months after that day's month pass to
// the new owner with the count, the outgoing owner keeps the months up to it.
// The new owner's other months are 0.
void presunOsoby(OsobyMesacne& outgoing, OsobyMesacne& incoming, int32_t count, double datumZmeny,
                 int dataYear);
