#pragma once
// How the room pages read what was typed for a room, through the one number
// reader: the area and the heating correction as figures of their kinds,
// the heat-meter serial as an unsigned whole number. A text that is no
// figure of its kind is refused with a message (the area and the
// correction naming their field), and the room is neither added nor
// changed: never 0 in its place.
#include "common/text/numberinput.h"

#include <QString>

class QLineEdit;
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

// The room fields say what they take where they are made, and the pages read
// them as they say: the settling of a command reads a field still focused
// alike, so a text is refused once, in the same words, whoever reads it.
void declareRoomArea(QLineEdit* field, const QString& fieldName);
void declareRoomCorrection(QLineEdit* field, const QString& fieldName);
// A meter's serial is its code of digits; what refuses it is the page's own
// message, which names the field "Výrobné číslo".
void declareRoomSerial(QLineEdit* field);
// The figure a room field holds, read as the field declares it; nullopt
// after the message that refuses the text naming the field, which then has
// the focus with its text selected to be corrected. The text stays as
// typed: the " !?" once put after it marked an area taken as 0 without a
// word, and the message now says what the mark did.
std::optional<float> typedRoomFigure(QLineEdit* field);

// A room typed without a name, which "Pridať" does not add, asked to be
// taken: told, the name's field focused by the caller.
void tellRoomHasNoName();

inline const QString kZlyVyrobneCislo = QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky.");
