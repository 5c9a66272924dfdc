/*
 * Keeps the fixed table that cuts the crawl into shards, and matches roads against a shard's
 * beginnings. The table is built once, on the first call, with each entry of several parts
 * expanded into numbered copies. Roads are compared as joined text, step by whole step.
 */
#include "shards.h"

#include <deque>
#include <string>

namespace crawler {

namespace {

// Each shard of several parts as so many shards, "Banka1", "Banka2", ….
std::vector<Shard> cutIntoParts(const std::vector<Shard>& shards)
{
    // A deque keeps each name where it is as more are added.
    static std::deque<std::string> names;
    std::vector<Shard> out;
    for (const Shard& s : shards) {
        if (s.parts <= 1) {
            out.push_back(s);
            continue;
        }
        // With parts 3, Banka becomes Banka1 to Banka3 while part runs from 0 to 2.
        for (int p = 0; p < s.parts; ++p) {
            names.push_back(std::string(s.name) + std::to_string(p + 1));
            Shard part = s;
            // The pointer outlives this call only because names is static.
            part.name = names.back().c_str();
            part.part = p;
            out.push_back(part);
        }
    }
    return out;
}

} // namespace

const std::vector<Shard>& shards()
{
    // Values go by Shard's member order: in Evidencia's row the 2 is parts, after except and bank.
    static const std::vector<Shard> all = cutIntoParts({
        {"Subor", {"Súbor"}},
        {"Upravy", {"Úpravy", "Nápoveda", "panel"}},
        {"Evidencia", {"Evidencia"}, {}, false, 2},
        {"Financie", {"Financie"}, {"Financie › Databanking", "Financie › Vyúčtovanie"}},
        {"Vyuctovanie", {"Financie › Vyúčtovanie"}},
        {"Banka", {"Financie › Databanking"}, {}, true, 3},
        {"Spotreba", {"Spotreba"}},
        {"Nastavenie", {"Nastavenie"}},
        {"Tlacidla", {"tlačidlá", "PopupMenu1", "PopupMenu2", "ImportMenu", "ExportMenu"}},
        {"BezVlastnikov", {"Evidencia › Karta vlastníka › Nová karta"}, {}, false, 1, 0, true},
    });
    return all;
}

bool roadBeginsWith(const QStringList& road, const QStringList& beginnings)
{
    const QString joined = road.join(QStringLiteral(" › "));
    // The separator after b stops a match inside a step: "Financie" takes "Financie › Databanking"
    // but not "Financie2". An empty list matches nothing.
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
