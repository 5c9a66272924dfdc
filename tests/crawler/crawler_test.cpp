// The crawl over the whole program on the example association: every window
// its commands open, found by the crawl itself, listed with its fields, and
// every field found declares its kind.
#include "crawlfixture.h"
#include "walk.h"

#include <QStringList>

#include <iostream>

namespace crawler {
namespace {

class Crawler : public CrawlTest {};

TEST_P(Crawler, FindsTheWindowsOfItsCommandsAndTheirFields)
{
    if (shard().part > 0)
        GTEST_SKIP() << "the first part of the shard crawls the same windows";
    const auto crawl = this->crawl();
    std::cout << listing(*crawl).toStdString() << std::endl;
    EXPECT_GT(crawl->windows().size(), 0u) << "no window opened";
}

// Every field a person types into declares its kind where it is made: the
// crawl reads it from the field, and one without a kind is named here.
TEST_P(Crawler, EveryFieldDeclaresItsKind)
{
    if (shard().part > 0)
        GTEST_SKIP() << "the first part of the shard crawls the same windows";
    const auto crawl = this->crawl();
    QStringList undeclared;
    for (const auto& w : crawl->windows())
        for (const Field& f : w->fields)
            if (!f.kind)
                undeclared << QStringLiteral("%1 › %2 (%3)").arg(w->road.join(QStringLiteral(" › ")), f.name, f.type);
    EXPECT_TRUE(undeclared.isEmpty()) << undeclared.size() << " fields declare no kind:\n"
                                      << undeclared.join(QLatin1Char('\n')).toStdString();
}

// Every numeric field found, each text of the fixed set typed key by key
// and each road out of it taken: nothing but a figure of the field's kind
// is stored, a refusal names the field, and a good figure is not dropped.
TEST_P(Crawler, TypedFiguresAreStoredAsTypedOrRefusedAloudAndNeverDropped)
{
    const auto crawl = this->crawl();
    std::cout << listing(*crawl).toStdString() << std::endl;
    Walk walk(walkOptions());
    for (const auto& w : crawl->windows())
        walk.walk(*w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    QStringList found;
    for (const Finding& f : walk.findings())
        found << f.line();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " roads stored what was not typed or dropped what was:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

YPX_CRAWL_SHARDS(Crawler);

} // namespace
} // namespace crawler
