/*
 * Supplies the fixed list of banks and takes the code back out of an entry's text. The two belong
 * together: the cut works because each bank's entry begins with its four-digit code.
 */
#include "ypx/owners/banklist.h"

const QStringList& bankList()
{
    // Built at the first call and shared by all later ones, so the reference returned stays valid
    // and callers must not expect a list of their own.
    static const QStringList banks{
        QStringLiteral("0200 - Všeobecná úverová banka a.s."),
        QStringLiteral("0720 - Národná banka Slovenska"),
        QStringLiteral("0900 - Slovenská sporiteľňa a.s."),
        QStringLiteral("1030 - Národná banka Slovenska  - zúč..."),
        QStringLiteral("1100 - Tatra banka a.s."),
        QStringLiteral("1200 - UniBanka, a.s."),
        QStringLiteral("3000 - Slovenská záručná a rozvojová banka"),
        QStringLiteral("3100 - Ľudová banka a.s. Bratislava"),
        QStringLiteral("4900 - Istrobanka a.s."),
        QStringLiteral("5200 - OTP Banka Slovensko, a.s."),
        QStringLiteral("5600 - Prvá komunálna banka a.s. Žilina"),
        QStringLiteral("5900 - Prvá stavebná sporiteľňa a.s."),
        QStringLiteral("6500 - Poštová banka a.s."),
        QStringLiteral("7300 - ING Bank  N.V. Amsterdam"),
        QStringLiteral("7500 - Československá obchodní banka"),
        QStringLiteral("7930 - Stavebná sporiteľňa VUB - Wust..."),
        QStringLiteral("8020 - Credit Lyonnais  Bank Slovakia..."),
        QStringLiteral("8080 - HVB Bank Slovakia, a.s."),
        QStringLiteral("8100 - Komerční banka Bratislava a.s."),
        QStringLiteral("8120 - Banka Slovakia a.s. Banská Bys..."),
        QStringLiteral("8130 - Citibank (Slovakia) a.s. Brati..."),
        QStringLiteral("8160 - EXIMBANKA SR"),
        QStringLiteral("8170 - ČSOB stavebná sporiteľňa, a.s."),
        QStringLiteral("9950 - Autoriz. centrum SR a.s. 3T pr..."),
        QStringLiteral("9951 - Burza cenných papierov  a.s."),
        QStringLiteral(" "),
    };
    return banks;
}

// "0900 - Slovenská sporiteľňa a.s." gives "0900". Nothing checks for digits: a text shorter than
// four characters comes back whole, so the blank last entry gives a single blank.
QString kodBankyZTextu(const QString& text)
{
    return text.left(4);
}
