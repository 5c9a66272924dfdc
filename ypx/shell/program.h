#pragma once
// The program's spine: the splash, the model with its global lists, every
// window created once in a fixed order (the main window first), and the
// orderly end in which the lists go before the windows.
#include "ypx/shell/mainform.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;
class TStartForm;
class YpxModel;

struct TProgramOptions {
    TMainFormOptions mainForm;
    // How long the splash shows before the windows are created.
    int splashWaitMs = 3000;
    // The splash's own timer, which closes it once the main window shows.
    int splashTimerMs = 5000;
    bool showMainWindow = true;
};

class TProgram : public QObject {
    Q_OBJECT
public:
    explicit TProgram(const TProgramOptions& options = {});
    ~TProgram() override;

    // Shows the splash and, after the splash wait, creates the windows. The
    // arguments are the command line without the program's own name.
    void start(const QStringList& arguments);

    TMainForm* mainForm() const { return mainForm_; }
    TStartForm* splash() const { return splash_.get(); }
    YpxModel& model() { return *model_; }
    TBoundLibraries& libraries() { return libraries_; }
    // The windows' names in the order they were created.
    const QStringList& creationOrder() const { return creationOrder_; }
    QWidget* window(const QString& objectName) const;
    bool windowsCreated() const { return mainForm_ != nullptr; }

    // Set before the windows are created: how the main window reads a data
    // file (a reader shows what it read through the main window) and how the
    // binding reports.
    std::function<bool(YpxModel& model, const QString& fileName, QProgressBar* progress)> readDataFile;
    std::function<TBindHooks(TBindHooks)> bindHooks;

Q_SIGNALS:
    void windowsReady();

private:
    void createWindows();
    void startFailed(const QString& reason);
    void closeOtherWindows();

    TProgramOptions options_;
    std::unique_ptr<YpxModel> model_;
    TBoundLibraries libraries_;
    std::unique_ptr<TStartForm> splash_;
    QString fileToOpen_;
    TMainForm* mainForm_ = nullptr;
    // Every window, in creation order; destroyed from the last one back.
    std::vector<std::unique_ptr<QWidget>> windows_;
    QStringList creationOrder_;
};
