#pragma once
// Shows the writer's progress on the caller's progress bar: visible while
// the file is written, back to its former visibility afterwards. Updates
// are spread to about a hundred steps so a large file is not slowed down
// by repainting.
#include "ravel/datafilewriter.h"

#include <QPointer>
#include <algorithm>
#include <climits>
#include <QProgressBar>

namespace ravel {

class ProgressFeed {
public:
    explicit ProgressFeed(QProgressBar* bar);
    ~ProgressFeed();
    ProgressFeed(const ProgressFeed&) = delete;
    ProgressFeed& operator=(const ProgressFeed&) = delete;

    WriteProgress callback();

private:
    void update(qint64 done, qint64 total);

    QPointer<QProgressBar> bar_;
    bool wasVisible_ = false;
    qint64 lastShown_ = -1;
};

} // namespace ravel
