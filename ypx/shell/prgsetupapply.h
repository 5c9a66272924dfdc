#pragma once
// What "Použiť" of the settings dialog does with the login and the password
// of the banking window's protected functions, and what the port edit takes.
#include "common/text/numberinput.h"

#include <QString>
#include <QStringList>
#include <cstdint>

struct TProgSetup;

struct TLoginChange {
    QString meno;        // the login edit
    QString stareHeslo;  // old password
    QString noveHeslo1;  // new password
    QString noveHeslo2;  // new password repeated
};

// Changes the login when the old password is right, the password (kept as a
// salted hash) when the old
// one is right and both new ones agree, are not empty and hold only characters
// of code page 1250 (the settings file's). While no password
// is set, an empty old password counts as right. Returns the error messages
// to show (caption "Chyba!"), in order; never a password.
QStringList changeProtectedLogin(TProgSetup& setup, const TLoginChange& change);

// What the port edit takes: a whole port number of 0 to 65535, an empty
// edit 0 (no port); any other text is refused by the edit.
numinput::Limits portLimits();
