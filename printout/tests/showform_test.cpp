// The preview window over pages that take their time: a page asked for
// that is still being laid out is shown when the layout reaches it, the
// window answering meanwhile with the asked number in its field; a page
// the document turns out not to have is given up. A document that opens a
// message box while the window lays it out. And the preview of 200 owners'
// billing statements walked to its last page and back, every page the same
// as that page of the whole layout.
#include "printout/billingstatement.h"
#include "printout/pagesondemand.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/showform.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "mesgo/fieldkind.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// `count` pages "Strana N", of which the steps lay out one more each; a
// page not laid out is not given within a budget. The steps can be held.
class SteppedPages : public TPreviewPages {
public:
    explicit SteppedPages(int count) : count_(count) {}

    std::shared_ptr<const TRecordedPage> page(int index) override
    {
        while (laid_ <= index && laid_ < count_)
            ++laid_;
        return give(index);
    }
    std::shared_ptr<const TRecordedPage> pageWithin(int index, Clock::duration) override { return give(index); }
    bool laidOut(int index) const override { return index >= 0 && index < laid_; }
    int knownPages() const override { return laid_; }
    bool complete() const override { return laid_ == count_; }
    bool layoutStep() override
    {
        if (held) {
            ++heldSteps;
            return false;
        }
        if (laid_ < count_)
            ++laid_;
        else if (leftAfterCount > 0)
            --leftAfterCount;
        return !layoutLeft();
    }
    bool layoutLeft() const override { return !complete() || leftAfterCount > 0; }

    bool held = false;
    // Steps still wanted once the count is known (pages passed over).
    int leftAfterCount = 0;
    // Steps the window asked for while they were held: proof that it went
    // on trying.
    int heldSteps = 0;

private:
    std::shared_ptr<const TRecordedPage> give(int index) const
    {
        if (!laidOut(index))
            return nullptr;
        TRecordingCanvas c;
        c.textOut(300, 300, QStringLiteral("Strana %1").arg(index + 1));
        return std::make_shared<const TRecordedPage>(c.takePages().front());
    }

    int count_;
    int laid_ = 1;
};

QString shownText(const TShowForm& form)
{
    const auto page = form.shownPage();
    return page && !page->ops.empty() ? page->ops.front().text : QString();
}

class PreviewOfSlowPages : public fixtures::DesktopLocaleTest {};

// 200 owners' statements with the footer's page count, as the billing result
// window previews them, and the same laid out whole on the preview's paper.
struct StatementsOf200 {
    static constexpr int kOwners = 200;

    // The footer prints when the page was printed: the whole layout and the
    // window's runs must read one moment, which a loaded machine crossing a
    // minute does not give them unless the clock is fixed.
    struct FixedNow {
        FixedNow() { ypxclock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 30))); }
        ~FixedNow() { ypxclock::reset(); }
        FixedNow(const FixedNow&) = delete;
        FixedNow& operator=(const FixedNow&) = delete;
    } fixedNow;

    StatementsOf200()
    {
        footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        const TPreviewPaper paper = printframe::previewPaper();
        whole = printframe::layOut([this](TPrintJob& job) { draw(job); }, paper.dpiX, paper.dpiY,
                                   printframe::previewPageSize(paper));
    }
    void draw(TPrintJob& job) const { drawBillingStatements(job, 0, kOwners, date, data); }
    // How the page the window shows differs from page `number` of the
    // whole layout; empty when it does not.
    QString differenceOfShown(const TShowForm& form, int number) const
    {
        const auto shown = form.shownPage();
        if (!shown)
            return QStringLiteral("no page shown");
        return recordedpages::difference(*shown, whole.at(std::size_t(number - 1)));
    }
    bool preview() const { return printframe::run(nullptr, printframe::kPreview, [this](TPrintJob& job) { draw(job); }); }

    std::unique_ptr<YpxModel> model = fixtures::billingHouse(fixtures::BillingHouseOptions{kOwners});
    TFolo footer;
    TStatementData data{*model, &footer, NPrintSetup{true}};
    double date = fixtures::billingHouseDate();
    std::vector<TRecordedPage> whole;
};

} // namespace

TEST_P(PreviewOfSlowPages, TypedPageShowsWhenLaidOutAndTheWindowAnswersMeanwhile)
{
    SteppedPages pages(20);
    TShowForm form(nullptr);
    form.setPages(&pages, printframe::previewPaper());
    pages.held = true;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* from = form.findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
    auto* to = form.findChild<QLabel*>(QStringLiteral("LPageTo"));
    auto* back = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* next = form.findChild<QPushButton*>(QStringLiteral("Button3"));
    ASSERT_TRUE(from && to && back && next);
    EXPECT_EQ(shownText(form), QStringLiteral("Strana 1"));

    // Page 12 is not laid out: the page shown stays, the field keeps the
    // number typed.
    fixtures::typeOver(from, QStringLiteral("12"));
    EXPECT_TRUE(form.awaitingPage());
    EXPECT_EQ(from->text(), QStringLiteral("12"));
    EXPECT_EQ(form.shownPageNumber(), 1);
    EXPECT_EQ(shownText(form), QStringLiteral("Strana 1"));
    EXPECT_EQ(form.cursor().shape(), Qt::BusyCursor);
    const int tried = pages.heldSteps;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.heldSteps >= tried + 2; }));
    EXPECT_TRUE(form.awaitingPage());

    pages.held = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.shownPageNumber() == 12; }));
    EXPECT_EQ(shownText(form), QStringLiteral("Strana 12"));
    EXPECT_EQ(from->text(), QStringLiteral("12"));
    EXPECT_FALSE(form.awaitingPage());
    EXPECT_NE(form.cursor().shape(), Qt::BusyCursor);

    // Going back is at once; another page asked for while one is awaited
    // takes its place.
    pages.held = true;
    fixtures::typeOver(from, QStringLiteral("18"));
    EXPECT_TRUE(form.awaitingPage());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_FALSE(form.awaitingPage());
    EXPECT_EQ(shownText(form), QStringLiteral("Strana 11"));
    EXPECT_EQ(from->text(), QStringLiteral("11"));

    // A page the document turns out not to have is given up once the
    // layout has ended.
    fixtures::typeOver(from, QStringLiteral("25"));
    EXPECT_TRUE(form.awaitingPage());
    pages.held = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.awaitingPage(); }));
    EXPECT_EQ(to->text(), QStringLiteral("20"));
    EXPECT_EQ(form.shownPageNumber(), 11);
    EXPECT_EQ(from->text(), QStringLiteral("11"));
    EXPECT_TRUE(next->isEnabled());
    fixtures::typeOver(from, QStringLiteral("20"));
    EXPECT_EQ(shownText(form), QStringLiteral("Strana 20"));
    EXPECT_FALSE(next->isEnabled());
    form.close();
}

// The count is known, but pages passed over are still to be laid out: the
// window's steps go on until there is nothing left, then stop.
TEST_P(PreviewOfSlowPages, StepsGoOnAfterTheCountWhileLayoutIsLeft)
{
    SteppedPages pages(3);
    pages.leftAfterCount = 5;
    TShowForm form(nullptr);
    form.setPages(&pages, printframe::previewPaper());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pageCountKnown(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.leftAfterCount == 0; }));
    auto* to = form.findChild<QLabel*>(QStringLiteral("LPageTo"));
    EXPECT_EQ(to->text(), QStringLiteral("3"));
    // Nothing left: the steps' timer has stopped.
    for (const QTimer* timer : form.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive());
    form.close();
}

// The page field only chooses the page shown: it says so, and what it
// takes. A text that is no page number, typed and ended with Enter, is
// refused naming the field and the page shown stays; "Zatvoriť" over it
// closes the preview at once.
TEST_P(PreviewOfSlowPages, APageNumberThatIsNoneIsRefusedNamingTheField)
{
    SteppedPages pages(5);
    TShowForm form(nullptr);
    form.setPages(&pages, printframe::previewPaper());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pageCountKnown(); }));
    auto* from = form.findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
    ASSERT_NE(from, nullptr);
    EXPECT_TRUE(mesgo::choosesWhatIsShown(from));
    const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(from);
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(kind->type, mesgo::FieldKind::Type::Number);
    EXPECT_EQ(kind->limits.decimals, 0);
    EXPECT_FALSE(kind->limits.negative);

    fixtures::typeOver(from, QStringLiteral("3"));
    EXPECT_EQ(form.shownPageNumber(), 3);
    mesgo::ScriptedDialogs dialogs;
    for (const char* typed : {"2,5x", "-1", "1.250"}) {
        SCOPED_TRACE(typed);
        const std::size_t told = dialogs.shown().size();
        fixtures::typeOver(from, QString::fromUtf8(typed));
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), told + 1);
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„%1“ v poli „Strana“").arg(QString::fromUtf8(typed))))
            << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(form.shownPageNumber(), 3);
    }
    const std::size_t told = dialogs.shown().size();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dialogs.shown().size(), told);
}

YPX_IN_BOTH_LOCALES(PreviewOfSlowPages);

// While the window lays the document out, the document opens a message
// box: its loop runs the window's events on the document's stack. The
// window's steps stop instead of resuming the document inside itself,
// "Ďalej" shows only a page laid out already and a page number typed
// meanwhile lays nothing out; once the box is closed the layout goes on to
// the end.
TEST(PreviewOfStatements, DocumentOpensAMessageBoxWhileTheWindowLaysItOut)
{
    constexpr int kOwners = 300;
    struct InBox {
        bool opened = false, loopWentRound = false, countStill = false, farPageLeft = false;
        int shownAfterNext = 0;
    } seen;
    TShowForm* form = nullptr;
    const auto document = [&](TPrintJob& job) {
        const TScale s = job.scale();
        for (int k = 0; k < kOwners; ++k) {
            if (k == 100) {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Upozornenie"),
                                QStringLiteral("Vlastník 101 nemá adresu."));
                QTimer::singleShot(0, &box, [&] {
                    seen.opened = form && QApplication::activeModalWidget() == &box;
                    if (form) {
                        // The window's events run, its steps lay nothing out:
                        // once the box's loop has gone round twice more (any
                        // step due would have run before), the count has not
                        // moved.
                        auto* to = form->findChild<QLabel*>(QStringLiteral("LPageTo"));
                        const QString count = to->text();
                        seen.loopWentRound = true;
                        for (int round = 0; round < 2; ++round) {
                            bool later = false;
                            QObject context;
                            QTimer::singleShot(0, &context, [&later] { later = true; });
                            seen.loopWentRound = QTest::qWaitFor([&later] { return later; }) && seen.loopWentRound;
                        }
                        seen.countStill = to->text() == count && !form->pageCountKnown();
                        // A page laid out already is shown; one still to be
                        // laid out is not asked of the document now.
                        auto* next = form->findChild<QPushButton*>(QStringLiteral("Button3"));
                        const int before = form->shownPageNumber();
                        next->click();
                        seen.shownAfterNext = form->shownPageNumber() - before;
                        auto* from = form->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
                        fixtures::typeOver(from, QStringLiteral("250"));
                        seen.farPageLeft = form->shownPageNumber() == before + 1 && !form->awaitingPage()
                                           && from->text() == QString::number(before + 1);
                    }
                    box.accept();
                });
                box.exec();
            }
            job.startSection([s, k](TCanvas& c, const TPageEnd& end) {
                c.textOut(s.x(300), s.y(6400), QStringLiteral("Vlastník %1, strana %2 z %3").arg(k + 1).arg(end.page).arg(end.pageCount));
            });
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vyúčtovanie %1").arg(k + 1));
        }
    };
    QString last;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        form = qobject_cast<TShowForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        // A failed check ends only the steps: the preview is closed all the
        // same, so the test fails at once instead of waiting on the window.
        [&] {
            auto* to = form->findChild<QLabel*>(QStringLiteral("LPageTo"));
            auto* from = form->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->pageCountKnown(); }, 20000));
            EXPECT_EQ(to->text(), QString::number(kOwners));
            fixtures::typeOver(from, QString::number(kOwners));
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownPageNumber() == kOwners; }));
            last = form->shownPage()->texts().back()->text;
        }();
        form->reject();
    });
    EXPECT_TRUE(printframe::run(nullptr, printframe::kPreview, document));
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.loopWentRound);
    EXPECT_TRUE(seen.countStill);
    EXPECT_EQ(seen.shownAfterNext, 1);
    EXPECT_TRUE(seen.farPageLeft);
    EXPECT_EQ(last, QStringLiteral("Vlastník 300, strana 1 z 1"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Ďalej" lays out the next page, and the document opens a message box on
// it: the box's loop runs the window's events while the document's run is
// in the middle of the button's call. The window's steps stop while the box
// is up (they can do nothing until it closes, and a step timer left going
// would only spin); once it is closed the page asked for shows and the
// layout goes on to the end.
TEST(PreviewOfOwners, DocumentOpensAMessageBoxWhileNextLaysOutTheNextPage)
{
    constexpr int kOwners = 40;
    struct InBox {
        bool opened = false, insideNext = false, stepsStopped = false;
    } seen;
    bool boxShown = false, clickingNext = false;
    TShowForm form(nullptr);
    const auto stepsRunning = [&form] {
        for (const QTimer* timer : form.findChildren<QTimer*>())
            if (timer->isActive())
                return true;
        return false;
    };
    const auto document = [&](TPrintJob& job) {
        const TScale s = job.scale();
        for (int k = 0; k < kOwners; ++k) {
            job.startSection();
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vlastník %1").arg(k + 1));
            if (k != 1 || std::exchange(boxShown, true))
                continue;
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Upozornenie"),
                            QStringLiteral("Vlastník 2 nemá adresu."));
            QTimer::singleShot(0, &box, [&] {
                seen.opened = QApplication::activeModalWidget() == &box;
                seen.insideNext = clickingNext;
                seen.stepsStopped = QTest::qWaitFor([&] { return !stepsRunning(); }, 2000);
                box.accept();
            });
            box.exec();
        }
    };
    const TPreviewPaper paper = printframe::previewPaper();
    TPagesOnDemand pages(document, paper.dpiX, paper.dpiY, printframe::previewPageSize(paper));
    form.setPages(&pages, paper);
    form.show();
    auto* next = form.findChild<QPushButton*>(QStringLiteral("Button3"));
    ASSERT_TRUE(next);
    // No event has run since the window opened: the first page is all that
    // is laid out, so the second is laid out in the button's own call.
    ASSERT_FALSE(pages.laidOut(1));
    clickingNext = true;
    QTest::mouseClick(next, Qt::LeftButton);
    clickingNext = false;
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.insideNext);
    EXPECT_TRUE(seen.stepsStopped);

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.shownPageNumber() == 2; }));
    ASSERT_TRUE(form.shownPage() && !form.shownPage()->texts().empty());
    EXPECT_EQ(form.shownPage()->texts().front()->text, QStringLiteral("Vlastník 2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pageCountKnown() && !stepsRunning(); }));
    EXPECT_EQ(form.pageCount(), kOwners);
    EXPECT_FALSE(pages.failed());
    form.close();
}

// The preview of 200 owners' statements, as the billing result window
// opens it: "Ďalej" to the last page and "Späť" to the first, each page
// compared with the same page of the document laid out whole.
TEST(PreviewOfStatements, WalkedToTheLastPageAndBackEveryPageAsLaidOutWhole)
{
    mesgo::ScriptedDialogs quiet;
    const StatementsOf200 statements;
    const std::vector<TRecordedPage>& whole = statements.whole;
    ASSERT_GE(whole.size(), 2u * StatementsOf200::kOwners);

    int compared = 0;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* form = qobject_cast<TShowForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        // A failed check ends only the walk: the preview is closed all the
        // same, so the test fails at once instead of waiting on the window.
        [&] {
            auto* back = form->findChild<QPushButton*>(QStringLiteral("Button2"));
            auto* next = form->findChild<QPushButton*>(QStringLiteral("Button3"));
            auto* to = form->findChild<QLabel*>(QStringLiteral("LPageTo"));
            const auto sameAsWhole = [&](int number) {
                ASSERT_EQ(statements.differenceOfShown(*form, number), QString()) << number;
                ++compared;
            };
            ASSERT_NO_FATAL_FAILURE(sameAsWhole(1));
            int number = 1;
            while (next->isEnabled()) {
                QTest::mouseClick(next, Qt::LeftButton);
                ++number;
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownPageNumber() == number; })) << number;
                ASSERT_NO_FATAL_FAILURE(sameAsWhole(number));
            }
            EXPECT_EQ(number, int(whole.size()));
            EXPECT_EQ(to->text(), QString::number(whole.size()));
            while (back->isEnabled()) {
                QTest::mouseClick(back, Qt::LeftButton);
                --number;
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownPageNumber() == number; })) << number;
                ASSERT_NO_FATAL_FAILURE(sameAsWhole(number));
            }
            EXPECT_EQ(number, 1);
        }();
        form->reject();
    });
    EXPECT_TRUE(statements.preview());
    EXPECT_EQ(compared, 2 * int(whole.size()) - 1);
    EXPECT_TRUE(quiet.shown().empty());
}

// The same preview with the last page number typed as it opens: the owners
// before it are laid out for their places only, and "Späť" from there to
// the first page shows each page as the document laid out whole, whether
// the window's steps have filled it in by then or it is laid out from its
// own owner.
TEST(PreviewOfStatements, LastPageTypedAtOnceThenBackEveryPageAsLaidOutWhole)
{
    mesgo::ScriptedDialogs quiet;
    const StatementsOf200 statements;
    const std::vector<TRecordedPage>& whole = statements.whole;
    const int last = int(whole.size());
    ASSERT_GE(last, 2 * StatementsOf200::kOwners);

    int compared = 0;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* form = qobject_cast<TShowForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        [&] {
            auto* back = form->findChild<QPushButton*>(QStringLiteral("Button2"));
            auto* from = form->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
            auto* to = form->findChild<QLabel*>(QStringLiteral("LPageTo"));
            ASSERT_FALSE(form->pageCountKnown());
            fixtures::typeOver(from, QString::number(last));
            int number = last;
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownPageNumber() == number; }, 20000));
            do {
                ASSERT_EQ(statements.differenceOfShown(*form, number), QString()) << number;
                ++compared;
                if (!back->isEnabled())
                    break;
                QTest::mouseClick(back, Qt::LeftButton);
                --number;
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownPageNumber() == number; })) << number;
            } while (true);
            EXPECT_EQ(number, 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->pageCountKnown(); }));
            EXPECT_EQ(to->text(), QString::number(last));
        }();
        form->reject();
    });
    EXPECT_TRUE(statements.preview());
    EXPECT_EQ(compared, last);
    EXPECT_TRUE(quiet.shown().empty());
}
