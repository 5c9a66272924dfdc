#pragma once
// The entry that names an owner in the payment windows' owner boxes: the
// association code "00", "-", the owner's key "000000", "-", his serial
// "000", a blank and his surname (01-000512-001 Novák). The windows find the
// owner again by this text.
#include "common/model/modellists.h"

#include <QString>
#include <QStringList>

class Najomnik;
class TYpx;

QString ownerEntryText(const TYpx& ypx, const Najomnik& owner);

// Index of the first owner whose entry is this text; -1 when none.
int ownerByEntryText(const TYpx& ypx, const NajomnikList& owners, const QString& entry);
