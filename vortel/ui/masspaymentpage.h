#pragma once
// The mass-payment page of the banking window ("Zoznam platieb čakajúcich
// na podpísanie"): the orders of the batch open at the bank, two lines per
// cell, and the fields of its confirmation and certification. The window
// fills the grid and the fields and handles the buttons.
#include "vortel/masspayment.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vortel {

class TFrHrCertif : public QWidget {
    Q_OBJECT
public:
    explicit TFrHrCertif(QWidget* parent = nullptr);

    // The batch's orders after the header row; an empty batch leaves one
    // empty row.
    void showRows(const QList<TMassPaymentRow>& rows);
    void clearRows() { showRows({}); }

    // 0 by SMS, 1 with the code calculator, 2 prepared for signing.
    int certification() const;
    // Shows the fields the chosen method needs (FrHrCertif1CertifBoxChange).
    void CertifBoxChange();
    void showEokInfo(const TMassEokInfo& eok);
    // Empties the five calculator fields and the code (not the ID).
    void clearCertificationFields();
    // Nothing of a confirmed batch stays: the fields, the code and the ID
    // are emptied and "Certifikovať platbu" is disabled.
    void clearCertification();
    QString certificationCode() const;
    void setCertifyEnabled(bool enabled);

    QPushButton* reloadButton() const { return speedButton1_; }
    QPushButton* confirmButton() const { return btObnov_; }
    QPushButton* certifyButton() const { return btCertif_; }
    QTableWidget* grid() const { return tabUcet_; }

    // The width of each certification field at a page width (126 pixels at
    // the designed 645).
    static int fieldWidth(int pageWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QComboBox* certifBox_;
    QTableWidget* tabUcet_;
    QPushButton* speedButton1_;
    QPushButton* btObnov_;
    QLabel* idOperacie_;
    QList<QLineEdit*> eokFields_;  // ZUCTU, NAUCET, SPECSYM, CIASTKA, KODOPER
    QList<QLabel*> eokCaptions_;   // Label16 .. Label20
    QLineEdit* certif_;
    QLabel* label21_;
    QPushButton* btCertif_;
};

// Paints the mass-payment grid: a grey header row and row-number column,
// two lines per cell split at the first "#", the selected row framed.
class TMassPaymentGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vortel
