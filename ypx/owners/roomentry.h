#pragma once
// How the room pages read what was typed for a room, through the one number
// reader: the area and the heating correction as figures of their kinds,
// the heat-meter serial as an unsigned whole number. A text that is no
// figure of its kind is refused with a message (the area and the
// correction naming their field), and the room is neither added nor
// changed: never 0 in its place.
#include "common/text/numberinput.h"

#include <QString>
#include <cstdint>
#include <optional>

// What the room fields take, as the functions below read them.
numinput::Limits roomAreaLimits();
numinput::Limits roomCorrectionLimits();
numinput::Limits roomSerialLimits();

// An area in square metres: not below 0, at most three decimals, "m2" may
// follow; nullopt after the message that refuses the text.
std::optional<float> roomArea(const QString& fieldName, const QString& text);
// A heating correction in percent: either sign, at most three decimals; an
// empty text is no correction (0). Nullopt after the message.
std::optional<float> roomCorrection(const QString& fieldName, const QString& text);
// The serial, nullopt when the text is no whole number (an empty one too).
std::optional<int32_t> roomSerial(const QString& text);
// The serial as the pages show it: unsigned.
QString roomSerialText(int32_t serial);
// The serial a person typed for a heated room: nullopt after the message
// when the text is no whole number, so the room is neither added nor
// changed; an empty text is a room without a meter, 0, told by the same
// message as the room is stored.
std::optional<int32_t> typedRoomSerial(const QString& text);

// A room typed without a name, which "Pridať" does not add, asked to be
// taken: told, the name's field focused by the caller.
void tellRoomHasNoName();

inline const QString kZlyVyrobneCislo = QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky.");
// What the pages append to an area or a correction they refused, beside the
// message: the text stays to be corrected.
inline const QString kBadMark = QStringLiteral(" !?");
