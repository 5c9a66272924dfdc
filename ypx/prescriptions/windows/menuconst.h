#pragma once
// The constants picker "Dostupné konštanty predpisu": a constant of the table
// chosen in a tree, the key its value is multiplied by (with a count or a
// lift condition), placed into the prescription editor's shown group as a
// linked item. The editor makes one for each use; it hides itself when done.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
namespace mesgo {
class TNumberField;
}
class QTreeWidget;
class DbgLoger;
class TMainFormLink;
class TOwnerDraw;
class TPredpisCreate;

class TMenuConst : public QDialog {
    Q_OBJECT
public:
    TMenuConst(TMainFormLink& main, TPredpisCreate& editor);

    void FormShow();
    void CBtypChange();
    void cbAnoClick();
    void cbNieClick();
    void cbVytahClick();
    void BtUseClick();
    void BtEditClick();
    void BtCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillTree();

    TMainFormLink& main_;
    TPredpisCreate& editor_;
    DbgLoger* clickLogger_ = nullptr;
    TOwnerDraw* ownerDraw_ = nullptr;

    QLabel* Meno = nullptr;
    QTreeWidget* Ponuka = nullptr;
    QComboBox* CBtyp = nullptr;
    mesgo::TNumberField* CSpocet = nullptr;
    QCheckBox* cbVytah = nullptr;
    QCheckBox* cbAno = nullptr;
    QCheckBox* cbNie = nullptr;
    QPushButton* BtEdit = nullptr;
    QPushButton* BtClose = nullptr;
    QPushButton* BtUse = nullptr;
};
