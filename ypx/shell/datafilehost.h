#pragma once
// How the data-file reader reaches the main window: the file to open, the
// clearing of the views, the showing of the new owners and of the repairs.
#include "ypx/model/openf.h"

class QDialog;
class TMainForm;

class TShellDataFileHost : public DataFileHost {
public:
    TShellDataFileHost(TMainForm& window, QString fileName, QDialog* logForm);

    void saveBeforeOpen() override;
    QString chooseFile(const QString& title) override;
    QString fileToOpen() override { return fileName_; }
    void openingFile(const QString& fileName) override;
    void setBankLogin(const QString& meno, const QString& heslo) override;
    void clearMainWindow() override;
    void modelReplaced() override;
    void readFinished(int32_t mode, const QString& fileName, bool opened, const RepairLog& log) override;

    bool opened() const { return opened_; }

private:
    TMainForm& window_;
    QString fileName_;
    QDialog* logForm_;
    bool opened_ = false;
};

// Opens the named data file (the reader's mode 11) into the window's model;
// with an empty name the open command (mode 1: save question, dialog).
bool openDataFileInto(TMainForm& window, const QString& fileName, QDialog* logForm);
