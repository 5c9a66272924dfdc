#pragma once
// Opening, importing from and scanning a data file. The read goes into a
// model of its own; an opening puts it in place of the open model only when
// the whole file was read, so a file that cannot be opened, has a version
// this program does not read or is damaged leaves the open model, its file
// name and the window as they were, and the repair log says why.
#include "ypx/model/loadcompletion.h"
#include "ypx/model/sectionimport.h"

#include <QString>
#include <cstdint>
#include <vector>

class ReadProgress;
class RepairLog;
class ValueChecker;
class YpxModel;

// What a read needs of the program around it: dialogs, settings, the main
// window and the year-transfer window. Every step does nothing by default.
// The completion of an opening asks the same host (LoadCompletionHost).
class DataFileHost : public LoadCompletionHost {
public:
    // Opening from the dialog: with automatic saving on and owners loaded,
    // ask (when the settings say so) and save the open data first. False
    // when that save failed and the user keeps the open data: no file is read.
    virtual bool saveBeforeOpen() { return true; }
    // The open dialog with this title; empty when cancelled.
    virtual QString chooseFile(const QString& title) { return {}; }
    // The file name stored for opening without a dialog.
    virtual QString fileToOpen() { return {}; }
    // The file the year-transfer window chose last (its imports read it).
    virtual QString importFile() { return {}; }
    virtual void rememberImportFile(const QString& fileName) {}
    // The date the year-transfer window gives imported meter readings.
    virtual ReadingDate importReadingDate() { return ReadingDate::None; }
    // An opening has its file name: the folder becomes the open folder and
    // the name leaves the recent-file list.
    virtual void openingFile(const QString& fileName) {}
    // The file is about to be read: start panel, wait cursor, progress texts;
    // the "data file ready" flag is cleared.
    virtual void readStarting(int32_t mode) {}
    virtual ReadProgress* progress() { return nullptr; }
    // The association's bank-service login read from an opened file.
    virtual void setBankLogin(const QString& meno, const QString& heslo) {}
    // An opening succeeded: the window lets go of the old model before it is
    // replaced, and takes the new one after.
    virtual void clearMainWindow() {}
    virtual void modelReplaced() {}
    // The closing steps of every read: the repair log is shown when it holds
    // a line, an opening's name goes to the recent files, the flag is set.
    virtual void readFinished(int32_t mode, const QString& fileName, bool opened, const RepairLog& log) {}
};

// Reads a data file in the given mode. Scans return a count-prefixed array:
// the number of elements that follow, the found dates, the data year of the
// scanned file; every other mode returns an empty array.
std::vector<int32_t> OpenF(YpxModel& model, int32_t mode, double dt, DataFileHost& host, RepairLog& log,
                           const ValueChecker& checker);

// Puts a freshly read model in place of the open one: the lists (the
// clipboard copies stay), the association record, the payment texts, the
// constants table, the footer and the penalty settings; the penalty cases,
// the owner working set and the prescription work object are emptied.
void takeOverModel(YpxModel& target, YpxModel& fresh, const QString& fileName);
