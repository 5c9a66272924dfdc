#pragma once
// "Vyúčtovanie platieb": one flat's annual billing item by item against its
// advances, its payments month by month, its data and its note, and the
// year's result (overpayment, arrear or exact). The administrator steps
// through the flats and edits the note, and prints or previews the flat's
// billing statement.
#include <QDialog>
#include "printout/options.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class TButtonGroup;
class TFrVyuctForm2;
class TMainFormLink;
struct TSprievodcaRezim;

class TFormVyuctovanie : public QDialog {
    Q_OBJECT
public:
    explicit TFormVyuctovanie(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFormVyuctovanie() override;

    // The billing key the window shows (the options' operation and entry).
    void setRezim(const TSprievodcaRezim& rezim);
    double key() const;

    // The statement's print-out: mode 1 print, 2 preview; and its page
    // count. The window binds the program's statement print-out; without
    // one the buttons are disabled and the count reads "-".
    using Tlac = std::function<void(int mode, int ownerIndex, double key)>;
    using PocetStran = std::function<int(int ownerIndex, double key)>;
    void setTlac(Tlac print, PocetStran pages);

    void FormShow();
    void ShowView(int view);
    void SelNextClick();
    void SelBackClick();
    void ButtonOKClick();

    QTableWidget* tabVyuct() const { return tabVyuct_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the print dialog ("Možnosti tlače") chose for the statement.
    struct TPrintChoices {
        NPrintSetup setup;
        // The footer's date stamp; none without the dialog.
        std::optional<int> dateMode;
    };
    TPrintChoices printChoices() const;
    QLabel* label(const QString& name) const;
    QString amount(double value) const;
    void showEmpty();
    void fillGrid(int ownerIndex, double key);

    TMainFormLink& main_;
    std::unique_ptr<TSprievodcaRezim> rezim_;
    Tlac print_;
    PocetStran pages_;
    QStackedWidget* views_ = nullptr;
    TButtonGroup* buttonGroup1_ = nullptr;
    TFrVyuctForm2* form2_ = nullptr;
    QTableWidget* tabVyuct_ = nullptr;
    QTextEdit* poznamka_ = nullptr;
    QWidget* shapeVyuct_ = nullptr;
    QWidget* rectEdit_ = nullptr;
    QPushButton* btPrint_ = nullptr;
    QPushButton* btPrew_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonStorno_ = nullptr;
    QPushButton* selBack_ = nullptr;
    QPushButton* selNext_ = nullptr;
};
