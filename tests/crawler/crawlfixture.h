#pragma once
// The whole program on a copy of the example association, crawled one
// shard of the main window's commands at a time, on either desktop.
#include "crawl.h"
#include "heldstate.h"
#include "shards.h"
#include "walk.h"

#include "exampleprogram.h"

#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinsettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

namespace crawler {

class CrawlTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override;
    void TearDown() override;

    const Shard& shard() const;
    // Crawls the shard's commands, the program taken back to the example
    // after each command that changed what it holds.
    std::unique_ptr<Crawl> crawl();
    // Takes the program back to the example when what it holds differs.
    void backToExample();
    // The walk over the program: what it holds read from it, the example
    // brought back after a road that changed it.
    WalkOptions walkOptions();

    QTemporaryDir folder;
    std::unique_ptr<road::Program> program;
    // While the crawl runs no question or file choice is shown: a question
    // gets the answer Enter gives, a file choice is cancelled.
    std::unique_ptr<mesgo::ScriptedDialogs> answers;
    std::unique_ptr<filedialogs::Scripted> files;
    // What the program held and wrote on the example.
    std::optional<HeldState> example_;
    // The main window's commands on with the example open.
    QStringList exampleCommands_;
    // The desktop's time for a double-click before the crawl shortened it.
    int doubleClickMsBefore_ = 0;

    // The stand-in bank the banking window is pointed at (a shard that
    // opens it): logged in at each opening of the window, with TLS
    // verified through the test CA.
    void startBank();
    QByteArray bankLog() const;
    std::unique_ptr<TBankStandIn> bank;
    std::unique_ptr<TMassPaymentStandIn> mass;
    std::unique_ptr<fixtures::StandInBankSettings> bankSettings;
    // The per-user data folder (the banking settings, the offline list)
    // as it was before the crawl, to take it back to.
    std::map<QString, QByteArray> userFolderAtStart;

private:
    HeldState heldNow();
    QStringList heldFolders() const;
};

// Logs in at the stand-in bank when the window is the banking window, as
// a person does: the client ID and the password typed, "Prihlásiť"
// clicked; waits until the window shows its pages.
void logInAtTheBank(QWidget& window);

// Answers as a person who presses Enter at every question.
int answerByEnter(const mesgo::ShownDialog& question);

// What the crawl never gives, and why.
std::vector<Skip> neverGiven();

// "Súbor › Nový: 3 okná" lines: every window found with its fields.
QString listing(const Crawl& crawl);

} // namespace crawler

#define YPX_CRAWL_SHARDS(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Shards, Suite,                                                                                       \
        ::testing::Combine(::testing::Values("sk", "C"),                                                     \
                           ::testing::Range(0, int(::crawler::shards().size()))),                            \
        [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {                             \
            return std::string(::crawler::shards()[std::get<1>(info.param)].name) + "_"                      \
                 + std::get<0>(info.param);                                                                  \
        })
