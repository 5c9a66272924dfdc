/*
 * Collects log lines behind two opening ones, an intro and a dashed rule, which entries() skips
 * and shouldShow() does not count.
 */
#include "ypx/model/repairlog.h"

RepairLog::RepairLog()
{
    start();
}

void RepairLog::start()
{
    heading_ = QStringLiteral("Súbor je pravdepodobne poškodený");
    lines_.clear();
    lines_.append(QStringLiteral("Počas otvárania súboru bolo nutné opraviť položky označené textom CHYBA:"));
    lines_.append(QString(72, QLatin1Char('-')));
}

void RepairLog::add(const QString& line)
{
    lines_.append(line);
}

void RepairLog::notRead(const QString& heading, const QString& intro)
{
    heading_ = heading;
    // Replaced in place, so this call alone does not make shouldShow() true.
    lines_[0] = intro;
}

void RepairLog::importing()
{
    heading_ = QStringLiteral("Výsledok importu");
    lines_[0] = QStringLiteral("Import z iného súboru údajov:");
}
