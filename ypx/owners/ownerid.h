#pragma once
// The owner's ID text as the owner windows compose it: the association code
// (two digits), a six-digit block made of the flat number, floor and entrance,
// and the serial (three digits), eleven digits in all ("01-120302-001" as the
// masked field shows it).
#include <QString>
#include <cstdint>

namespace ownerid {

// A flat, floor or entrance field as the ID reads it: an empty text or one
// that is no whole number counts as 0.
int fieldValue(const QString& text);

// The block: flat and entrance with at least two digits each, between them
// the floor with two digits ("00" for a negative floor) while flat and
// entrance are both below 100, only the floor's last digit when exactly one
// of them is 100 or more, nothing when both are. A negative flat or entrance
// counts as 0, so the block never holds a sign.
QString block(int flat, int floor, int entrance);

// Code, block and serial run together.
QString text(int kod, const QString& block, uint32_t serial);
// The text of an owner's stored key.
QString text(int kod, uint32_t id, uint32_t idPor);

// The digits of a text, separators and blanks left out.
QString digits(const QString& text);

} // namespace ownerid

namespace ownerid {
// The eleven digits as the ID field shows them: "01-120302-001".
QString masked(const QString& digits);
} // namespace ownerid
