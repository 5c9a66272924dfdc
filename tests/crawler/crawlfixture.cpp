#include "crawlfixture.h"

#include "heldstate.h"

#include "roadchecks.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/shell/mainform.h"

#include <QStringList>

namespace crawler {

int answerByEnter(const mesgo::ShownDialog& question)
{
    return question.enter && *question.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
}

std::vector<Skip> neverGiven()
{
    return {
        {QStringLiteral("Koniec1"), QStringLiteral("ukončí program")},
        {QStringLiteral("NpovedapreYpxMenvora1"),
         QStringLiteral("otvára nápovedu v prehliadači pracovnej plochy, mimo programu")},
        {QStringLiteral("Slovensksporitena1"),
         QStringLiteral("okno banky pýta prihlásenie k banke; crawler ho zatiaľ nevedie k náhradnej banke")},
        {QStringLiteral("SlspasONLINE1"), QStringLiteral("sťahuje výpis zo servera banky, mimo testu")},
        {QStringLiteral("MenuItem8"), QStringLiteral("sťahuje výpis zo servera banky, mimo testu")},
    };
}

void CrawlTest::SetUp()
{
    fixtures::setDesktopLocale(std::get<0>(GetParam()));
    road::fixExampleDay();
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(road::act([this]() { program = road::openExample(folder.path()); }));
    answers = std::make_unique<mesgo::ScriptedDialogs>();
    answers->answerBy(answerByEnter);
    files = std::make_unique<filedialogs::Scripted>();
}

void CrawlTest::TearDown()
{
    files.reset();
    answers.reset();
    program.reset();
    ypxclock::reset();
    fixtures::setDesktopLocale("sk");
}

const Shard& CrawlTest::shard() const
{
    return shards()[std::get<1>(GetParam())];
}

void CrawlTest::backToExample()
{
    const HeldState now = heldState(program->model(), folder.path());
    if (example_ && now == *example_)
        return;
    if (example_)
        EXPECT_TRUE(road::act([this]() { road::reopenExample(*program, folder.path()); }));
    example_ = heldState(program->model(), folder.path());
}

std::unique_ptr<Crawl> CrawlTest::crawl()
{
    CrawlOptions options;
    options.roadsStartingWith = roadsOf(shard());
    options.skipped = neverGiven();
    backToExample();
    options.afterCommand = [this]() { backToExample(); };
    auto c = std::make_unique<Crawl>(program->main(), options);
    c->run();
    return c;
}

WalkOptions CrawlTest::walkOptions()
{
    WalkOptions options;
    options.state = [this]() { return heldState(program->model(), folder.path()); };
    options.backToExample = [this]() { backToExample(); };
    options.texts = true;
    return options;
}

QString listing(const Crawl& crawl)
{
    QStringList lines;
    int fields = 0;
    for (const auto& w : crawl.windows()) {
        lines << QStringLiteral("okno „%1“ (%2, %3) ← %4")
                     .arg(w->title, w->objectName, w->className, w->road.join(QStringLiteral(" › ")));
        for (const Field& f : w->fields)
            lines << QStringLiteral("    ") + describeField(f);
        fields += int(w->fields.size());
    }
    for (const QString& s : crawl.notGiven())
        lines << QStringLiteral("nedané: ") + s;
    lines << QStringLiteral("%1 príkazov, %2 okien, %3 polí").arg(crawl.commandsGiven()).arg(crawl.windows().size()).arg(fields);
    return lines.join(QLatin1Char('\n'));
}

} // namespace crawler
