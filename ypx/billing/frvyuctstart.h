#pragma once
// The wizard's start page: the welcome, the eight steps, the billing period
// (step 1), the billing type (step 2) and the preparation's information box.
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTextEdit;
class QVBoxLayout;
namespace mesgo {
class TDateField;
}

class TFrVyuctStart : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctStart(QWidget* parent = nullptr);

    static QString stepTitle(int step);
    // Step 1 (period) or step 2 (billing type) as the current step.
    void showStep(int step);
    // Any date is moved into the data year; the end never before the start.
    void setDataYear(int year);
    void setPeriod(double od, double do_);
    // The period as last taken (tdate::kNoDate for an emptied field).
    double od() const;
    double do_() const;
    // Reads what is typed in "Od" and "Do" as the step is left: a text that
    // is no date is refused by its field, an empty field with a message;
    // true when both hold a date.
    bool confirmPeriod();
    QString periodText() const;
    // The billing types the form offers until a new billing is prepared:
    // every owner, or only the owner selected in the main window.
    static QStringList formTypes();
    // The entries of the billing type, the first one chosen.
    void setTypes(const QStringList& types);
    QStringList types() const;
    // The chosen entry; -1 none.
    int chosenType() const;
    void showInfo(const QStringList& lines);
    void hideInfo();
    // Step 2's label reads "Otváram vyúčtovanie ..." while the billings are
    // opened, painted at once: the opening keeps the window busy and paints
    // nothing else. `endOpening` gives the label its caption back.
    void showOpening();
    void endOpening();

Q_SIGNALS:
    void periodChanged();

private:
    void DateChange();

    int year_ = 2000;
    QLabel* steps_[8] = {};
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    mesgo::TDateField* dateOd_ = nullptr;
    mesgo::TDateField* dateDo_ = nullptr;
    // Tells how the last typed dates were moved into the data year or put
    // in order; hidden while nothing was moved.
    QLabel* moved_ = nullptr;
    double od_ = -1.0;
    double do__ = -1.0;
    bool changing_ = false;
    QGroupBox* typ_ = nullptr;
    QVBoxLayout* typLayout_ = nullptr;
    QButtonGroup* typButtons_ = nullptr;
    QString step2Caption_;
    QWidget* panel7_ = nullptr;
    QTextEdit* errMsgBox_ = nullptr;
};
