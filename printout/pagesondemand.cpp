/*
 * Lays a document out on a stack of its own, so that a page can be had before the rest is done.
 * Both get and layoutStep go through drive, which continues the suspended run or starts the
 * document again, resumes it and notes how it ended. Meanwhile the run calls back into its owner
 * to ask which pages to record and to hand over pages and section positions. Page numbers must
 * stay the same between runs, as stored pages and skipped sections rely on them.
 */
#include "printout/pagesondemand.h"

#include "printout/fiber.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// One run of the document on its own stack. It stops at a page's beginning
// or between sections, once it has handed over the page wanted or its time
// is up; a stop it may not make there (fiber.h) it makes at the next one.
class TPagesOnDemand::Run : public TPageSink {
public:
    explicit Run(TPagesOnDemand& owner) : owner_(owner)
    {
        fiber_.emplace([this] {
            TPrintJob job(*this, owner_.dpiX_, owner_.dpiY_, owner_.pageSize_);
            owner_.document_(job);
            job.finish();
        });
    }
    // The document is unwound on its own stack before the sink goes.
    ~Run() override { fiber_.reset(); }

    void go(int until, Clock::time_point deadline, bool deadlineAtOnce)
    {
        // Set before the resume, because the run reads them as soon as it wakes; until -1 stands
        // for no target page.
        until_ = until;
        deadline_ = deadline;
        late_ = deadlineAtOnce;
        fiber_->resume();
    }
    bool finished() const { return fiber_->finished(); }
    int delivered() const { return delivered_; }

    bool pageBegins(int index, bool skippable) override
    {
        // Stopping comes before the question: the run may wake under a later call with another
        // target, and the answer must use that one.
        mayStop();
        return owner_.wanted(index, skippable, until_);
    }
    void sectionFollows(int section, int pages) override
    {
        owner_.sectionLaidOut(section, delivered_, pages, section == skippableSection_);
        mayStop();
    }
    void deliver(TRecordedPage&& page) override
    {
        owner_.delivered(delivered_++, std::move(page));
        late_ = true;
    }
    void passOver() override
    {
        owner_.passedOver(delivered_++);
        late_ = true;
    }
    int skipsSection(int section) override
    {
        skippableSection_ = section;
        const int pages = owner_.skippable(section, until_);
        // Skipped pages still count, so that the pages after them keep their numbers; -1 means the
        // section must be laid out, 0 that it is known to have no pages.
        if (pages > 0)
            delivered_ += pages;
        return pages;
    }

private:
    void mayStop()
    {
        // With until_ 4 the run stops once pages 0 to 4 have gone by and delivered_ is 5. The
        // clock matters only when late_ is set, so a call through get moves on by a page even when
        // its budget is already spent.
        if ((until_ >= 0 && delivered_ > until_) || (late_ && Clock::now() >= deadline_))
            fiber_->suspend();
    }

    TPagesOnDemand& owner_;
    std::optional<TFiber> fiber_;
    int delivered_ = 0;
    int until_ = -1;
    Clock::time_point deadline_;
    // The deadline counts: from the start of a step, or once a section has
    // been handed over.
    bool late_ = false;
    // The skippable section begun last (only those are asked whether they
    // may be skipped).
    int skippableSection_ = -1;
};

namespace {

QString pagesText(int first, int pages)
{
    if (pages == 0)
        return QStringLiteral("bez strán");
    if (pages == 1)
        return QStringLiteral("strana %1").arg(first + 1);
    // First 4 with 3 pages gives "strany 5 až 7".
    return QStringLiteral("strany %1 až %2").arg(first + 1).arg(first + pages);
}

} // namespace

TPagesOnDemand::TPagesOnDemand(TDocument document, int dpiX, int dpiY, QSize pageSize, std::size_t storeLimit)
    : document_(std::move(document)), dpiX_(dpiX), dpiY_(dpiY), pageSize_(pageSize), store_(storeLimit)
{
}

TPagesOnDemand::~TPagesOnDemand()
{
    if (busy_)
        qFatal("TPagesOnDemand: destroyed while it lays a page out");
    run_.reset();
}

void TPagesOnDemand::delivered(int index, TRecordedPage&& page)
{
    if (index + 1 > known_)
        known_ = index + 1;
    store_.keep(index, page, wanted_);
}

void TPagesOnDemand::passedOver(int index)
{
    if (index + 1 > known_)
        known_ = index + 1;
}

void TPagesOnDemand::sectionLaidOut(int section, int first, int pages, bool skippable)
{
    if (section < 0)
        return;
    if (section >= int(sections_.size()))
        sections_.resize(std::size_t(section) + 1);
    Section& known = sections_[std::size_t(section)];
    // A skippable section may be passed by its recorded extent, so a repeated run must find it
    // unchanged: 2 pages from index 3, then 3 pages from index 3, throws.
    if (skippable && known.first >= 0 && (known.first != first || known.pages != pages))
        throw TPreviewLayoutError(QStringLiteral("Časť dokumentu: najprv %1, pri ďalšom zostavení %2.")
                                      .arg(pagesText(known.first, known.pages), pagesText(first, pages))
                                      .toStdString());
    known = Section{first, pages};
}

bool TPagesOnDemand::wanted(int index, bool skippable, int until) const
{
    if (store_.has(index))
        return false;
    return !(skippable && until >= 0 && index < until - kKeptBefore);
}

int TPagesOnDemand::skippable(int section, int until) const
{
    if (section < 0 || section >= int(sections_.size()))
        return -1;
    const Section& known = sections_[std::size_t(section)];
    if (known.first < 0)
        return -1;
    for (int index = known.first; index < known.first + known.pages; ++index)
        if (wanted(index, true, until))
            return -1;
    return known.pages;
}

bool TPagesOnDemand::holesToFill() const
{
    // Once the store has let pages go, filling a hole could push out others, and the layout might
    // never come to an end.
    if (!complete_ || store_.letGoOfAny())
        return false;
    for (int index = 0; index < known_; ++index)
        if (!store_.has(index))
            return true;
    return false;
}

void TPagesOnDemand::runToward(int index)
{
    // A page the run has passed was let go of: the document again from its
    // first page.
    if (!run_ || run_->finished() || (index >= 0 && run_->delivered() > index)) {
        run_.reset();
        run_ = std::make_unique<Run>(*this);
        ++runs_;
    }
}

void TPagesOnDemand::drive(int index, Clock::time_point deadline, bool deadlineAtOnce)
{
    runToward(index);
    busy_ = true;
    try {
        run_->go(index, deadline, deadlineAtOnce);
    } catch (...) {
        // While this is set, get serves only stored pages and layoutStep reports that nothing is
        // left to do.
        failure_ = std::current_exception();
    }
    busy_ = false;
    if (run_->finished() && !failure_) {
        complete_ = true;
        // The finished run's count replaces known_, which an earlier run may have left larger.
        known_ = run_->delivered();
    }
}

std::shared_ptr<const TRecordedPage> TPagesOnDemand::get(int index, Clock::time_point deadline)
{
    if (index < 0)
        return nullptr;
    // The call comes from inside a layout, and a run cannot be resumed within itself: only a
    // stored page is given, and wanted_ stays as it was.
    if (busy_)
        return store_.page(index);
    wanted_ = index;
    if (auto kept = store_.page(index))
        return kept;
    if (failure_ || (complete_ && index >= known_))
        return nullptr;
    drive(index, deadline, false);
    return store_.page(index);
}

std::shared_ptr<const TRecordedPage> TPagesOnDemand::page(int index)
{
    return get(index, Clock::time_point::max());
}

std::shared_ptr<const TRecordedPage> TPagesOnDemand::pageWithin(int index, Clock::duration budget)
{
    return get(index, Clock::now() + budget);
}

bool TPagesOnDemand::wantedToCome() const
{
    return !store_.has(wanted_) && !(complete_ && wanted_ >= known_);
}

bool TPagesOnDemand::layoutStep()
{
    if (failure_)
        return true;
    if (busy_)
        return false;
    if (!layoutLeft())
        return true;
    const bool toWanted = wantedToCome();
    // With target -1 no page is too far back to be recorded, so a run started after the document
    // is complete fills the holes.
    drive(toWanted ? wanted_ : -1, Clock::now() + (toWanted ? awaitedStepTime_ : stepTime_), true);
    return !layoutLeft();
}

bool TPagesOnDemand::layoutLeft() const
{
    return !failure_ && (!complete_ || wantedToCome() || holesToFill());
}
