/*
 * Turns the callbacks of a journal's reading or writing into status text and bar movement. The
 * constructor shows the counting phase; the callbacks made by feed() then drive advance() and,
 * once the number of entries is known, restart the bars for the second phase.
 */
#include "kasor/journalprogress.h"

#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

namespace kasor {

namespace {
constexpr int kCounts = 7;
} // namespace

JournalProgress::JournalProgress(const QString& verb, std::vector<QStatusBar*> statusBars,
                                 std::vector<QProgressBar*> progressBars)
    : verb_(verb)
{
    for (QStatusBar* s : statusBars)
        if (s)
            status_.emplace_back(s);
    for (QProgressBar* b : progressBars)
        if (b)
            bars_.emplace_back(b);
    showPhase(1);
    setRange(kCounts);
    for (const auto& b : bars_)
        b->show();
}

JournalProgress::~JournalProgress()
{
    for (const auto& s : status_)
        if (s)
            s->clearMessage();
    for (const auto& b : bars_)
        if (b)
            b->hide();
}

journalformat::Progress JournalProgress::feed()
{
    // The callbacks hold `this`, so none may be called once this object is destroyed.
    journalformat::Progress p;
    p.countDone = [this]() { advance(); };
    p.entriesStart = [this](int entries) {
        showPhase(2);
        setRange(entries);
    };
    p.entryDone = [this]() { advance(); };
    return p;
}

void JournalProgress::showPhase(int phase)
{
    for (const auto& s : status_)
        if (s) {
            s->showMessage(QStringLiteral("%1/2 ").arg(phase) + verb_);
            s->repaint();
        }
}

void JournalProgress::setRange(int maximum)
{
    maximum_ = maximum;
    value_ = 0;
    // A long journal moves the bars about a hundred times, not once an entry.
    stride_ = std::max(1, maximum / 100);
    for (const auto& b : bars_)
        if (b) {
            // QProgressBar takes a range of 0 to 0 as a busy indicator; an empty journal gets 0 to
            // 1 instead.
            b->setRange(0, std::max(maximum, 1));
            b->setValue(0);
        }
}

void JournalProgress::advance()
{
    ++value_;
    // With 2530 entries the stride is 25; the last entry is no multiple of it, and the comparison
    // with maximum_ still lets it fill the bars.
    if (value_ % stride_ != 0 && value_ != maximum_)
        return;
    for (const auto& b : bars_)
        if (b)
            b->setValue(std::min(value_, std::max(maximum_, 1)));
}

} // namespace kasor
