#pragma once
// The crawl is cut by the main window's top menus, each run as a test of
// its own (CTest runs them side by side), on either desktop; a long branch
// of a menu (the banking window, the billing wizard) is a test of its own.
#include <QString>
#include <QStringList>

#include <string>
#include <tuple>
#include <vector>

namespace crawler {

struct Shard {
    // The test's name.
    const char* name;
    // The beginnings of the roads it crawls, each a road's first steps
    // joined by " › ": a top menu's caption ("Financie"), a branch of it
    // ("Financie › Databanking"), "panel" (the tool bar), "tlačidlá" (the
    // main window's buttons) or a pop-up menu's name.
    std::vector<const char*> roads;
    // Branches of those roads that other shards crawl.
    std::vector<const char*> except = {};
    // The shard opens the banking window: the stand-in bank runs for it.
    bool bank = false;
    // A long walk cut into so many tests, each walking every so many
    // fields of the windows the crawl finds (the first the first field,
    // the second the second, and so on), so that CTest runs them side by
    // side; `part` is which of them this one is.
    int parts = 1;
    int part = 0;
    // Crawled on the example without its owners (the new owner's window
    // starts as the new-file wizard there).
    bool ownerless = false;
};

const std::vector<Shard>& shards();

// The road, its steps joined by " › ", begins with one of the beginnings.
bool roadBeginsWith(const QStringList& road, const QStringList& beginnings);

QStringList roadsOf(const Shard& shard);
QStringList exceptionsOf(const Shard& shard);

} // namespace crawler
