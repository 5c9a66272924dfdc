#pragma once
// The signing page of the banking window: the data of the one order whose
// signing or cancelling the bank prepared, the signatures it already has,
// and the certification of the operation. Only a prepared operation shows
// it; it has no menu item.
#include "vortel/certification.h"
#include "vortel/ordersigning.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace vortel {

class TCertificationPanel;

class TFrPodpis : public QWidget {
    Q_OBJECT
public:
    explicit TFrPodpis(QWidget* parent = nullptr);

    // "Potvrdenie - Podpísanie platby" or "Potvrdenie - Storno platby".
    void setOperation(TOrderOperation operation);
    void showPaymentData(const TPaymentData& captions, const TPaymentData& values);
    // One row per signature ("date#name surname"); one empty row for none.
    void showSignatures(const QStringList& rows);
    // The operation the bank named: its fields and the certification subject.
    void showCertification(const TCertificationFields& fields);

    TCertificationPanel* certification() const { return panel_; }
    QTableWidget* paymentGrid() const { return tabUcet1_; }
    QTableWidget* signatureGrid() const { return tabPodpis_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label4_;
    QTableWidget* tabUcet1_;
    QTableWidget* tabPodpis_;
    QLabel* lCertPr_;
    TCertificationPanel* panel_;
};

} // namespace vortel
