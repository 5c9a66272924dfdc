#pragma once
// The banking window's passwords in the system keyring: read when the
// window opens, kept after a login they let through.
#include "vortel/ui/bankingwindow.h"

namespace vortel {

TPasswordKeeper keyringPasswords();

} // namespace vortel
