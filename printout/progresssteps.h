#pragma once
// The progress bar of a print-out that walks a range of owners: from 0 to
// the range's length, one step per owner, shown while the owners are drawn
// and hidden when the walk ends, however it ends: a preview closed before
// its last page ends the walk halfway.
class QProgressBar;

class TProgressSteps {
public:
    // A null bar is allowed: then nothing is shown.
    TProgressSteps(QProgressBar* bar, int steps);
    ~TProgressSteps();
    TProgressSteps(const TProgressSteps&) = delete;
    TProgressSteps& operator=(const TProgressSteps&) = delete;

    // One owner further; the bar is drawn at once.
    void step();
    // Hides the bar now.
    void end();

private:
    QProgressBar* bar_;
};
