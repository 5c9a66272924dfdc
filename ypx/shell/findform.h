#pragma once
// The find dialog "Hľadať": each press of its button moves to the next owner
// that holds the word, selects him in the owner list and, when asked, opens
// the owner editor on the page of the hit.
#include "ypx/shell/ownersearch.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TMainFormLink;

class TFindForm : public QDialog {
    Q_OBJECT
public:
    explicit TFindForm(TMainFormLink& main, QWidget* parent = nullptr);

    // One press of "Hľadať".
    void BtOkClick();
    const OwnerSearchState& searchState() const { return state_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CBAllClick();
    void showHit(const OwnerHit& hit);

    TMainFormLink& main_;
    OwnerSearchState state_;
    QLineEdit* fText = nullptr;
    QCheckBox* CBAll = nullptr;
    QCheckBox* CBMeno = nullptr;
    QCheckBox* CBRoom = nullptr;
    QCheckBox* CBID = nullptr;
    QCheckBox* CBIne = nullptr;
    QComboBox* CBAkcia = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtStorno = nullptr;
};
