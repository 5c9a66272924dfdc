#pragma once
// The maker's addresses, the same in every window that names them (the
// about box, the messages that send the administrator to the support). On
// the domain reserved for examples until the program has a real one.
#include <QString>

namespace contact {

inline QString supportAddress() { return QStringLiteral("podpora@ypx-menvor.example"); }
inline QString officeAddress() { return QStringLiteral("info@ypx-menvor.example"); }

} // namespace contact
