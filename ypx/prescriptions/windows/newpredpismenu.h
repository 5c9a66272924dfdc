#pragma once
// "Vytvorenie nového predpisu": how a new prescription starts from the one
// shown (a copy, a copy without links to constants, or its groups only) and
// from which day it is valid. Created once at start and reused.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TMainFormLink;
class TOwnerDraw;
namespace mesgo {
class TDateField;
}

class TnewPredpisMenu : public QDialog {
    Q_OBJECT
public:
    explicit TnewPredpisMenu(TMainFormLink& main, QWidget* parent = nullptr);

    // The choice made: 1 copy, 11 copy without links, 2 groups only, -1 none.
    int mode() const { return mode_; }
    double platiOd() const;
    void setPlatiOd(double datum);

    void CheckBox1Click();
    void CheckBox2Click();
    void BtUseClick();
    void BtCloseClick();

public Q_SLOTS:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int box);

    int mode_ = -1;
    TOwnerDraw* ownerDraw_ = nullptr;
    QLabel* Meno = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* cb21 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label2 = nullptr;
    mesgo::TDateField* PlatiOd = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* BtUse = nullptr;
    QPushButton* BtClose = nullptr;
};
