#pragma once
// The heating-cost import run on a worker thread, so that a large file does
// not freeze the window: the window keeps answering, a long import shows
// how far it is in a progress dialog, and its "Zrušiť" stops the import,
// which then places nothing.
#include "ypx/billing/heatcostfile.h"
#include "ypx/calc/owneridindex.h"

#include <QLocale>
#include <QString>
#include <atomic>

class QWidget;

class THeatCostRun {
public:
    struct Request {
        QString fileName;
        int columns = 0;
        int idColumn = 0;
        int amountColumn = 0;
        // Made on the window thread: the worker never reads the model.
        TOwnerIdIndex owners;
        QLocale locale;
    };

    // The progress dialog is shown over `window`.
    explicit THeatCostRun(QWidget* window) : window_(window) {}

    // Reads and imports the file; returns once the worker has ended, the
    // window's events handled meanwhile. Not re-entered while running.
    heatcost::Import run(const Request& request);
    bool running() const { return running_; }
    // Stops a running import at its next step.
    void cancel() { stop_ = true; }

    // How long an import runs before its progress is shown.
    void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

private:
    QWidget* window_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    int progressDelayMs_ = 400;
};
