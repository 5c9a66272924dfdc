/*
 * Drives a progress bar up to its step count and hides it at the end.
 */
#include "printout/progresssteps.h"

#include <QProgressBar>
#include <algorithm>

TProgressSteps::TProgressSteps(QProgressBar* bar, int steps) : bar_(bar)
{
    if (!bar_)
        return;
    bar_->setMinimum(0);
    bar_->setMaximum(std::max(steps, 0));
    bar_->setValue(0);
    bar_->setVisible(true);
}

TProgressSteps::~TProgressSteps()
{
    end();
}

void TProgressSteps::step()
{
    if (!bar_)
        return;
    bar_->setValue(bar_->value() + 1);
    bar_->repaint();
}

void TProgressSteps::end()
{
    if (bar_)
        bar_->setVisible(false);
    // With the bar forgotten, a later step() or end() does nothing.
    bar_ = nullptr;
}
