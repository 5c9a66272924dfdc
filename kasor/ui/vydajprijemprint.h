#pragma once
// The voucher form ("Tlač dokladu"): one internal receipt or expense cash
// voucher made from a journal entry, whose texts the user may complete, put
// on the sheet of up to three vouchers ("Pridať na stránku") that it prints
// or previews. The journal window sets the kind and fills the voucher
// through the set-up operations, in the order they are declared.
#include "common/model/modellists.h"
#include "kasor/vouchersheet.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TYpx;

class TVydajPrijemPrintForm : public QDialog {
    Q_OBJECT
public:
    // `ypx` is the journal's association record: the sheet prints with it.
    TVydajPrijemPrintForm(const TYpx& ypx, QWidget* owner = nullptr);

    // "PRÍJMOVÝ" or "VÝDAVKOVÝ", set by the caller first.
    QLabel* fType = nullptr;

    void SetTyp(int32_t typ);
    void ClearDoklad();
    void SetAdresa(const TYpx& ypx);
    void SetPrijateOd(const NajomnikList* owners, int32_t kodYpx, uint32_t najID, uint32_t najIDpor,
                      int32_t cisloBytu);
    void SetUcel(const QString& text);
    void SetSuma(double suma, const TYpx& ypx);
    void SetCislo(int32_t porCislo, const QString& cislo);
    void SetDatum(double datum);

    void btAddDokladClick();
    void removePlace(int place);
    void ButtonOKClick() { PrintStrana(1); }
    void BtPrewClick();
    void ShowStrana();
    // What "Náhľad" shows: the sheet, or while no voucher is on it the
    // voucher of the form in its first place, so that the preview is never
    // an empty page. The sheet itself does not change.
    kasor::TDokladStrana previewSheet() const;

private:
    // The voucher as the form shows it, as a place of the sheet holds it.
    TPrijVydFormData shownVoucher() const;
    void PrintStrana(int mode);

    const TYpx& ypx_;
    int32_t typ_ = 0;
    double datum_ = 0.0;
    double suma_ = 0.0;
    int32_t porCislo_ = -1;

    QPlainTextEdit* mAdresa_;
    QLabel* ICO_;
    QLabel* DIC_;
    QLabel* Label6_;
    QLabel* Datum_;
    QLabel* Cislo_;
    QLabel* Label11_;
    QPlainTextEdit* mPrijateOd_;
    QPlainTextEdit* mUcel_;
    QLabel* Suma_;
    QPlainTextEdit* mSumaSlovom_;
    QLineEdit* Vyhotovil_;
    QLineEdit* Schvalil_;
    QLabel* porCisloLabel_;
    QLabel* places_[3];
    QLabel* LStatus_;
    QPushButton* btAddDoklad_;
    QToolButton* BtPrew_;
    QPushButton* ButtonOK_;
    QPushButton* ButtonStorno_;
};
