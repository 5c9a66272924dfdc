/*
 * Runs one import on a worker thread while a local event loop keeps the calling thread handling
 * events. The two sides share the atomic byte counters and the stop flag; the result is the
 * worker's until the thread has been waited for. A timer here turns the counters into the dialog's
 * value.
 */
#include "ypx/billing/heatcostrun.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

heatcost::Import THeatCostRun::run(const Request& request)
{
    heatcost::Import result;
    // A nested call gets an empty result: not opened, not cancelled, no status text.
    if (running_)
        return result;
    running_ = true;
    // Cleared at the start, so a cancel() made before the run has no effect on it.
    stop_ = false;
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};

    // The worker touches no widget and no model: it reads the file and the
    // index it was given, and tells its progress through the atomics.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QByteArray bytes;
        if (!heatcost::readFile(request.fileName, bytes)) {
            result.status = heatcost::cannotOpenText(request.fileName);
            return;
        }
        // Set before the import starts; while it is 0 the dialog shows 0 instead of dividing by
        // it.
        total = bytes.size();
        result = heatcost::importAmounts(bytes, request.columns, request.idColumn, request.amountColumn,
                                         request.owners, request.locale, [&](qint64 at, qint64) {
                                             done = at;
                                             return !stop_.load();
                                         });
    }));

    QProgressDialog progress(window_);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(QStringLiteral("Import externých údajov"));
    progress.setLabelText(QStringLiteral("Preberám hodnoty, počkajte prosím ..."));
    progress.setCancelButtonText(QStringLiteral("Zrušiť"));
    progress.setRange(0, 1000);
    progress.setWindowModality(Qt::WindowModal);
    // Otherwise the dialog would reset and hide itself on reaching 1000, with the worker perhaps
    // still busy.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.reset();
    progress.hide();
    QObject::connect(&progress, &QProgressDialog::canceled, [this] { stop_ = true; });

    QElapsedTimer clock;
    clock.start();
    bool updating = false;
    // The dialog's own value setting lets events run: not re-entered.
    auto update = [&] {
        if (updating || stop_ || clock.elapsed() < progressDelayMs_)
            return;
        updating = true;
        const qint64 of = total.load();
        // Thousandths of the file: 4 MiB of 16 MiB gives 250.
        progress.setValue(of > 0 ? int(done.load() * 1000 / of) : 0);
        if (!progress.isVisible())
            progress.show();
        updating = false;
    };
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, update); // not a derived figure: progress shown

    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    tick.start();
    update();
    loop.exec();
    // The worker's code refers to locals of this method, so the thread must have ended before they
    // are read or destroyed.
    worker->wait();
    tick.stop();
    progress.hide();
    running_ = false;
    return result;
}
