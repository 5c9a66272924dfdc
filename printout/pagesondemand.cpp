#include "printout/pagesondemand.h"

#include "printout/fiber.h"

namespace {

// Thrown at a run's page end to end a run that is no longer wanted: it
// unwinds the document as any error would. Not a std::exception, so that
// nothing on the way takes it for a printing error.
struct StopRun {};

} // namespace

class TPagesOnDemand::Run : public TPageSink {
public:
    explicit Run(TPagesOnDemand& owner)
        : owner_(owner), fiber_([this] {
              try {
                  TPrintJob job(*this, owner_.dpiX_, owner_.dpiY_, owner_.pageSize_);
                  owner_.document_(job);
                  job.finish();
              } catch (const StopRun&) {
              }
          })
    {
    }

    ~Run() override
    {
        // The document is unwound on its own stack before that goes.
        stop_ = true;
        while (fiber_.started() && !fiber_.finished() && !fiber_.running()) {
            try {
                fiber_.resume();
            } catch (...) {
            }
        }
    }

    // The run stops once it has handed over the page asked for, when the
    // next section is ready: the rest of that page's section, and the end
    // of a document that has no more sections, cost nothing more.
    void sectionFollows() override
    {
        if (!stop_ && delivered_ > until_)
            fiber_.suspend();
        if (stop_)
            throw StopRun{};
    }
    void deliver(TRecordedPage&& page) override
    {
        if (stop_)
            throw StopRun{};
        owner_.delivered(delivered_++, std::move(page));
    }

    TPagesOnDemand& owner_;
    TFiber fiber_;
    int delivered_ = 0;
    int until_ = 0;
    bool stop_ = false;
};

TPagesOnDemand::TPagesOnDemand(TDocument document, int dpiX, int dpiY, QSize pageSize)
    : document_(std::move(document)), dpiX_(dpiX), dpiY_(dpiY), pageSize_(pageSize)
{
}

TPagesOnDemand::~TPagesOnDemand()
{
    counter_.reset();
    viewer_.reset();
}

std::unique_ptr<TPagesOnDemand::Run> TPagesOnDemand::start()
{
    return std::make_unique<Run>(*this);
}

void TPagesOnDemand::delivered(int index, TRecordedPage&& page)
{
    if (index + 1 > known_)
        known_ = index + 1;
    if (index >= wanted_ - kKept && index <= wanted_ + kKept && !kept_.count(index))
        kept_.emplace(index, std::make_shared<const TRecordedPage>(std::move(page)));
}

void TPagesOnDemand::forgetFarPages()
{
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->first < wanted_ - kKept || it->first > wanted_ + kKept)
            it = kept_.erase(it);
        else
            ++it;
    }
}

void TPagesOnDemand::drive(Run& run, int index)
{
    busy_ = true;
    run.until_ = index;
    try {
        while (!run.fiber_.finished() && run.delivered_ <= index)
            run.fiber_.resume();
    } catch (...) {
        failure_ = std::current_exception();
    }
    busy_ = false;
    if (run.fiber_.finished() && !failure_) {
        complete_ = true;
        known_ = run.delivered_;
    }
}

std::shared_ptr<const TRecordedPage> TPagesOnDemand::page(int index)
{
    if (index < 0)
        return nullptr;
    if (!busy_) {
        wanted_ = index;
        forgetFarPages();
    }
    if (const auto it = kept_.find(index); it != kept_.end())
        return it->second;
    if (busy_ || failure_ || (complete_ && index >= known_))
        return nullptr;
    // The run goes on from where it is; a page it has passed starts it
    // again from the first page.
    if (!viewer_ || viewer_->delivered_ > index || viewer_->fiber_.finished())
        viewer_ = start();
    drive(*viewer_, index);
    if (complete_)
        counter_.reset();
    const auto it = kept_.find(index);
    return it != kept_.end() ? it->second : nullptr;
}

bool TPagesOnDemand::countStep()
{
    if (complete_ || failure_)
        return true;
    if (busy_)
        return false;
    if (!counter_)
        counter_ = start();
    drive(*counter_, counter_->delivered_);
    if (complete_ || failure_)
        counter_.reset();
    return complete_ || bool(failure_);
}
