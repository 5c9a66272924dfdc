#pragma once
// How the room pages read what was typed for a room: areas and corrections
// are decimals that fall back to 0, the heat-meter serial a whole number
// that is refused with a message and stored as 0.
#include <QString>
#include <cstdint>
#include <optional>

// A decimal, nullopt when the text is no number.
std::optional<float> roomNumber(const QString& text);
// The serial, nullopt when the text is no whole number (an empty one too).
std::optional<int32_t> roomSerial(const QString& text);
// The serial as the pages show it: unsigned.
QString roomSerialText(int32_t serial);
// Tells the user that a serial was refused (it is stored as 0).
void reportBadSerial();

inline const QString kZlyVyrobneCislo = QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky.");
