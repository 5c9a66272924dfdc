#include "shards.h"

namespace crawler {

const std::vector<Shard>& shards()
{
    static const std::vector<Shard> all = {
        {"Subor", {"Súbor"}},
        {"Upravy", {"Úpravy", "Nápoveda", "panel"}},
        {"Evidencia", {"Evidencia"}},
        {"Financie", {"Financie"}},
        {"Spotreba", {"Spotreba"}},
        {"Nastavenie", {"Nastavenie"}},
        {"Tlacidla", {"tlačidlá", "PopupMenu1", "PopupMenu2", "ImportMenu", "ExportMenu"}},
    };
    return all;
}

QStringList roadsOf(const Shard& shard)
{
    QStringList roads;
    for (const char* r : shard.roads)
        roads << QString::fromUtf8(r);
    return roads;
}

} // namespace crawler
