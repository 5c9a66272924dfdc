/*
 * Copies the proxy fields out of the settings and supplies the owner-list format names.
 */
#include "common/settings/progsetup.h"

TNetSetup netSetupOf(const TProgSetup& setup)
{
    TNetSetup net;
    net.useProxy = setup.useProxy;
    net.proxyAdresa = setup.proxyAdresa;
    net.proxyPort = setup.proxyPort;
    net.proxyMeno = setup.proxyMeno;
    net.proxyHeslo = setup.proxyHeslo;
    return net;
}

QStringList ownerListFormats()
{
    // The settings store the index, so 2 selects "Stredný"; moving or inserting an item would
    // change what saved settings mean.
    return {
        QStringLiteral("Krátky [b - Meno Priezvisko]"),
        QStringLiteral("Krátky2 [bb - Meno Priezvisko]"),
        QStringLiteral("Stredný [b - (vch) Meno Priezvisko]"),
        QStringLiteral("Stredný2 [bb - (vch) Meno Priezvisko]"),
        QStringLiteral("Podrobný [b - (vch/posch) Meno Priezvisko]"),
        QStringLiteral("Podrobný2 [bb - (vch/posch) Meno Priezvisko]"),
    };
}
