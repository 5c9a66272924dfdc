#pragma once
// What an opening does after the last section of the data file: the repairs
// that need the whole file (owner IDs, the penalty rules' start day) and the
// values derived rather than stored (monthly prescribed totals, water billing
// rows, penalties, billing totals of old files, house areas).
#include <QString>

class RepairLog;
class YpxModel;

// What the completion needs of the windows (its notices go through the
// message dialogs). Every step does nothing by
// default.
class LoadCompletionHost {
public:
    virtual ~LoadCompletionHost() = default;

    // The main window takes the opened file: caption and status bar, the
    // owner list sorted and redrawn, the first owner selected with the
    // payment buttons enabled and the month view refreshed.
    virtual void showOpenedFile(const QString& fileName) {}
    // Before the billings of an old file are refreshed: the progress bar is
    // hidden and the status bar shows what is being done.
    virtual void updatingData(const QString& statusText) {}
    // Last: the payments grid leaves its header row.
    virtual void completionFinished() {}
};

// Completes the opening of a file of version `verzia` whose content is now
// the model's.
void completeLoad(YpxModel& model, double verzia, RepairLog& log, LoadCompletionHost& host);
