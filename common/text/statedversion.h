#pragma once
// The version number a file of the program states (the data file, the
// journal, the list of payment orders), as a message that refuses the file
// names it. A damaged or foreign file can hold any eight bytes where the
// version stands; such a number is not shown as "nan" or "1,36e+139".
#include <QString>
#include <optional>

namespace statedversion {

// The number as a decimal in the desktop's form ("2,03"), with as many
// digits as tell it from every other number: a version refused for not
// being the current one never reads as the current one. nullopt when it is
// no version a file of this program could state.
std::optional<QString> text(double version);

// What a message says in place of a version that is not one.
QString notAVersion();

} // namespace statedversion
