#pragma once
// The settings dialog "Nastavenie programu" (menu "Možnosti"): four pages
// chosen from a button group; "Použiť" stores the controls into the program's
// settings and writes the settings file. It also reads that file at start.
#include <QDialog>
#include <QString>

struct TProgSetup;
class QPushButton;
class QStackedWidget;
class TButtonGroup;
class TFrPrgSetup1;
class TFrPrgSetup2;
class TFrPrgSetup3;
class TFrPrgSetup4;

class TFPrgSetup : public QDialog {
    Q_OBJECT
public:
    TFPrgSetup(TProgSetup& setup, QWidget* parent = nullptr);

    // Hides the four pages and shows page n (1 to 4); any other n leaves all
    // four hidden.
    void SetFrame(int n);
    // Writes the whole record to the settings file; a failure is reported.
    bool SavePrgSetup();
    // Reads the settings file into the record (its recent-file list emptied
    // first); a damaged file gives the defaults and a message.
    void OpenPrgSetup();

    // The settings file; "setypx.sda" in the per-user data folder unless set.
    void setFilePath(const QString& path) { filePath_ = path; }
    QString filePath() const { return filePath_; }

    // "Použiť".
    void Apply();

Q_SIGNALS:
    // The owner list is to be rebuilt in the (possibly new) format.
    void ownerListRebuild();
    // The main window's gradient switches changed: repaint it.
    void mainFormRepaint();
    // The recent files were read: rebuild their entries.
    void recentFilesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadControls();
    void enableApply();

    TProgSetup& setup_;
    QString filePath_;
    TButtonGroup* buttons_;
    QStackedWidget* pages_;
    QWidget* noPage_;
    TFrPrgSetup1* page1_;
    TFrPrgSetup2* page2_;
    TFrPrgSetup3* page3_;
    TFrPrgSetup4* page4_;
    QPushButton* btPouzit_;
    QPushButton* btZatvorit_;
};
