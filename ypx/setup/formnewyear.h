#pragma once
// The year-transfer window "Exportovanie údajov pre nové obdobia": by its
// tag, the export of a new data file for the next year (0), or an import from
// another data file of the billings (1), the prescriptions (2) or the cold-
// (31) and hot-water (32) readings of one date.
#include "ypx/model/sectionimport.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
namespace mesgo {
class TNumberField;
}
class TMainFormLink;

class TFormNewYear : public QDialog {
    Q_OBJECT
public:
    // The parts of the export, in the order of the list.
    enum ExportPart {
        kPartOwners = 0,
        kPartPayments = 1,
        kPartKeepDate = 2,
        kPartJanuary = 3,
        kPartConstants = 4,
        kPartFooter = 5,
        kPartBilling = 6,
        kPartJournal = 7,
    };

    explicit TFormNewYear(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFormNewYear() override;

    // The task of the next showing (kTagExport ... kTagTeplaVoda).
    void setTag(int tag)
    {
        tag_ = tag;
        setProperty("mode", tag);
    }
    int tag() const { return tag_; }

    // "Exportovať": writes the new year's data file, then the journal.
    void ButtonOKClick();
    // "Prehľadávať": the new file's name in the save dialog.
    void Button1Click();
    // "Importovať": the checked entries into the open data.
    void BtImportClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void showExport();
    void showImport();
    // Scans the other file once per showing.
    void scan();
    void SelectionExportClick(QListWidgetItem* item);
    void NewYearValChange(int year);
    void addEntry(const QString& text, Qt::CheckState state, bool enabled = true);
    std::vector<int> checkedEntries() const;
    void working(const QString& text);
    void doneWorking();
    // The reader's import of one entry's date.
    void importEntry(int32_t mode, double date);
    bool writeNewYear(const QString& fileName);
    // The journal part is ticked and the journal library can carry it.
    bool isJournalChosen() const;

    TMainFormLink& main_;
    int tag_ = 0;
    int showing_ = 0;
    int scanned_ = -1;
    // Which of the two prescription-date parts the rule cleared last.
    int clearedPart_ = kPartKeepDate;
    std::vector<int32_t> scan_;
    TImportChoice choice_;
    bool filling_ = false;

    QLabel* Label27 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    mesgo::TNumberField* OldYearVal = nullptr;
    mesgo::TNumberField* NewYearVal = nullptr;
    QLineEdit* LFileName = nullptr;
    QPushButton* Button1 = nullptr;
    QListWidget* SelectionExport = nullptr;
    QFrame* infoBox = nullptr;
    QLabel* textAlert = nullptr;
    QComboBox* cbDateSel = nullptr;
    QFrame* workShape = nullptr;
    QLabel* workLabel = nullptr;
    QProgressBar* ExportStav = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BtImport = nullptr;
    QPushButton* ButtonStorno = nullptr;
};
