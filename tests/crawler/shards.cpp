#include "shards.h"

namespace crawler {

const std::vector<Shard>& shards()
{
    static const std::vector<Shard> all = {
        {"Subor", {"Súbor"}},
        {"Upravy", {"Úpravy", "Nápoveda", "panel"}},
        {"Evidencia", {"Evidencia"}},
        {"Financie", {"Financie"}, {"Financie › Databanking", "Financie › Vyúčtovanie"}},
        {"Vyuctovanie", {"Financie › Vyúčtovanie"}},
        {"Banka", {"Financie › Databanking"}, {}, true},
        {"Spotreba", {"Spotreba"}},
        {"Nastavenie", {"Nastavenie"}},
        {"Tlacidla", {"tlačidlá", "PopupMenu1", "PopupMenu2", "ImportMenu", "ExportMenu"}},
    };
    return all;
}

bool roadBeginsWith(const QStringList& road, const QStringList& beginnings)
{
    const QString joined = road.join(QStringLiteral(" › "));
    for (const QString& b : beginnings)
        if (joined == b || joined.startsWith(b + QStringLiteral(" › ")))
            return true;
    return false;
}

namespace {

QStringList texts(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* r : list)
        out << QString::fromUtf8(r);
    return out;
}

} // namespace

QStringList roadsOf(const Shard& shard)
{
    return texts(shard.roads);
}

QStringList exceptionsOf(const Shard& shard)
{
    return texts(shard.except);
}

} // namespace crawler
