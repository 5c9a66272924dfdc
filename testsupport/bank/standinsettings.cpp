#include "testsupport/bank/standinsettings.h"
#include "testsupport/https/testcertificates.h"

#include "common/platform/apppaths.h"

#include <QFile>
#include <QSettings>

namespace fixtures {

namespace {

QString settingsFile() { return apppaths::userFile(QStringLiteral("vortel.ini")); }

} // namespace

StandInBankSettings::StandInBankSettings(const TBankStandIn& bank)
{
    // QSettings writes its values out when it is destroyed at the latest, so the file is complete
    // once the constructor returns.
    QSettings ini(settingsFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("bank/serviceAddress"), bank.address());
    ini.setValue(QStringLiteral("bank/trustedCaFile"), TTestCertificates::shared().caFile());
}

// Removes the whole file, so other keys stored in it meanwhile go too.
StandInBankSettings::~StandInBankSettings() { QFile::remove(settingsFile()); }

TStandInTurnover counterTurnover(const char* amount, const char* vs, const char* date)
{
    TStandInTurnover t;
    t.counterPrefix = QStringLiteral("000000");
    t.counterAccount = QStringLiteral("2611223344");
    t.counterBank = QStringLiteral("0900");
    t.amount = QString::fromLatin1(amount);
    t.vs = QString::fromLatin1(vs);
    t.maturityDate = QString::fromLatin1(date);
    t.message1 = QStringLiteral("Platba");
    return t;
}

} // namespace fixtures
