#pragma once
// Shows the journal file's reading or writing on the caller's and the
// journal window's status bars and progress bars: the phase ("1/2 Otvára
// sa...", "2/2 Otvára sa...") in the status bar, the seven counts and then
// the entries on the progress bars. Afterwards the status text is cleared and
// the bars are hidden.
#include "kasor/journalformat.h"

#include <QPointer>
#include <QString>
#include <vector>

class QProgressBar;
class QStatusBar;

namespace kasor {

class JournalProgress {
public:
    // `verb` is "Otvára sa..." or "Ukladám ...".
    JournalProgress(const QString& verb, std::vector<QStatusBar*> statusBars,
                    std::vector<QProgressBar*> progressBars);
    ~JournalProgress();
    JournalProgress(const JournalProgress&) = delete;
    JournalProgress& operator=(const JournalProgress&) = delete;

    journalformat::Progress feed();

private:
    void showPhase(int phase);
    void setRange(int maximum);
    void advance();

    QString verb_;
    std::vector<QPointer<QStatusBar>> status_;
    std::vector<QPointer<QProgressBar>> bars_;
    int value_ = 0;
    int maximum_ = 0;
    int stride_ = 1;
};

} // namespace kasor
