#pragma once
// The crawl is cut by the main window's top menus, each run as a test of
// its own (CTest runs them side by side), on either desktop.
#include <QString>
#include <QStringList>

#include <string>
#include <tuple>
#include <vector>

namespace crawler {

struct Shard {
    // The test's name.
    const char* name;
    // The first steps of the roads it crawls: a top menu's caption,
    // "panel" (the tool bar), "tlačidlá" (the main window's buttons) or a
    // pop-up menu's name.
    std::vector<const char*> roads;
};

const std::vector<Shard>& shards();

QStringList roadsOf(const Shard& shard);

} // namespace crawler
