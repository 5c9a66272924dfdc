/*
 * Drives a progress bar from the writer's callback: the constructor notes the bar's visibility,
 * the first update shows it and the destructor restores it.
 */
#include "ravel/progressfeed.h"

namespace ravel {

ProgressFeed::ProgressFeed(QProgressBar* bar) : bar_(bar)
{
    if (bar_)
        wasVisible_ = bar_->isVisible();
}

ProgressFeed::~ProgressFeed()
{
    if (bar_)
        bar_->setVisible(wasVisible_);
}

WriteProgress ProgressFeed::callback()
{
    if (!bar_)
        return {};
    // The callback points at this object, so the feed must outlive its use.
    return [this](qint64 done, qint64 total) { update(done, total); };
}

void ProgressFeed::update(qint64 done, qint64 total)
{
    if (!bar_ || total <= 0)
        return;
    // With 5000 records the stride is 50, with 30 it is 1. The final count gets through whatever
    // the stride.
    const qint64 stride = std::max<qint64>(1, total / 100);
    if (lastShown_ >= 0 && done != total && done - lastShown_ < stride)
        return;
    if (lastShown_ < 0) {
        bar_->setRange(0, int(std::min<qint64>(total, INT_MAX)));
        bar_->show();
    }
    lastShown_ = done;
    bar_->setValue(int(std::min<qint64>(done, INT_MAX)));
}

} // namespace ravel
