#pragma once
// How the data-file reader reaches the main window: the file to open, the
// clearing of the views, the progress of the read, the showing of the new
// owners and of the repairs, and the "data file ready" flag.
#include "ypx/model/openf.h"

#include <memory>

class QDialog;
class QProgressBar;
class TMainForm;

class TShellDataFileHost : public DataFileHost {
public:
    // `progress` is the window's bar the read drives (may be null);
    // `import` the year-transfer window's choice (may be null: no import).
    TShellDataFileHost(TMainForm& window, QString fileName, QDialog* logForm, QProgressBar* progress = nullptr,
                       TImportChoice* import = nullptr);
    ~TShellDataFileHost() override;

    bool saveBeforeOpen() override;
    QString chooseFile(const QString& title) override;
    QString fileToOpen() override { return fileName_; }
    QString importFile() override;
    void rememberImportFile(const QString& fileName) override;
    ReadingDate importReadingDate() override;
    void openingFile(const QString& fileName) override;
    void readStarting(int32_t mode) override;
    ReadProgress* progress() override;
    void setBankLogin(const QString& meno, const QString& heslo) override;
    void clearMainWindow() override;
    void modelReplaced() override;
    void showOpenedFile(const QString& fileName) override;
    void updatingData(const QString& statusText) override;
    void completionFinished() override;
    void readFinished(int32_t mode, const QString& fileName, bool opened, const RepairLog& log) override;

    bool opened() const { return opened_; }

private:
    class BarProgress;

    TMainForm& window_;
    QString fileName_;
    QDialog* logForm_;
    QProgressBar* bar_;
    TImportChoice* import_;
    std::unique_ptr<BarProgress> progress_;
    bool waitCursor_ = false;
    bool opened_ = false;
};

// Opens the named data file (the reader's mode 11) into the window's model;
// with an empty name the open command (mode 1: save question, dialog).
bool openDataFileInto(TMainForm& window, const QString& fileName, QDialog* logForm,
                      QProgressBar* progress = nullptr);
