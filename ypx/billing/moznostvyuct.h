#pragma once
// "Možnosti vyúčtovania": the stored billings by the day they were made (and
// the years taken over); show one flat's billing, make a new billing with
// the wizard, delete one day's billings or all (each after a question), or
// edit one day's billings with the wizard. The chosen operation and entry
// stay after it closes: they are the billing key the wizard and the result
// window work with.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TButtonGroup;
class TMainFormLink;
struct TSprievodcaRezim;

class TMoznostVyuct : public QDialog {
    Q_OBJECT
public:
    explicit TMoznostVyuct(TMainFormLink& main, QWidget* parent = nullptr);

    // The operation (0 show, 1 new, 2 delete selected, 3 delete all, 4 edit)
    // and the selected entry, as the wizard and the result window read them.
    TSprievodcaRezim rezim() const;
    int operacia() const;

    void FormShow();
    void DateSelectClick();
    void selectOperation(int index);
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyOperation(int index);
    void deleteSelected();
    void deleteAll();
    void openWizard(int operation);
    void openResult();

    TMainFormLink& main_;
    QListWidget* dateSelect_ = nullptr;
    QLabel* label2_ = nullptr;
    TButtonGroup* moznSelect_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonStorno_ = nullptr;
};
