#include "ypx/shell/prgsetupapply.h"
#include "common/text/numberinput.h"

#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "common/text/cp1250.h"

namespace {

// Compares secrets without stopping at the first difference.
bool sameSecret(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    char16_t diff = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = i < a.size() ? a[i].unicode() : 0;
        const char16_t y = i < b.size() ? b[i].unicode() : 0;
        diff |= char16_t(x ^ y);
    }
    return diff == 0;
}

// The settings file keeps the password in code page 1250: a character it
// lacks would come back as "?", and the password typed next time would no
// longer match.
bool fitsTheFile(const QString& password)
{
    return cp1250::toUnicode(cp1250::fromUnicode(password)) == password;
}

} // namespace

QStringList changeProtectedLogin(TProgSetup& setup, const TLoginChange& c)
{
    QStringList messages;
    const bool anyNew = !c.noveHeslo1.isEmpty() || !c.noveHeslo2.isEmpty();
    if (c.meno == setup.chranMeno && c.stareHeslo.isEmpty() && !anyNew)
        return messages;

    // A hash is what the settings keep; a password an older file held in the
    // clear is compared as it is until it is set anew.
    const bool oldRight = secrethash::isHash(setup.chranHeslo) ? secrethash::matches(c.stareHeslo, setup.chranHeslo)
                                                               : sameSecret(c.stareHeslo, setup.chranHeslo);
    if (c.meno != setup.chranMeno) {
        if (oldRight)
            setup.chranMeno = c.meno;
        else
            messages << QStringLiteral(
                "Na zmenu prihlasovacieho mena musíte zadať správne heslo do políčka staré heslo.");
    }
    if (oldRight) {
        if (c.noveHeslo1 == c.noveHeslo2 && !c.noveHeslo1.isEmpty() && fitsTheFile(c.noveHeslo1))
            setup.chranHeslo = secrethash::make(c.noveHeslo1);
        else if (anyNew)
            messages << QStringLiteral("Chybne zadané nové heslo.");
    } else if (anyNew) {
        messages << QStringLiteral("Chybne zadané staré heslo.");
    }
    return messages;
}

numinput::Limits portLimits()
{
    numinput::Limits port = numinput::wholeNumber(5);
    port.maximum = 65535.0;
    port.empty = 0.0;
    return port;
}
