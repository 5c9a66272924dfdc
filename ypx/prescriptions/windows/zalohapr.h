#pragma once
// The advance calculator "Výpočet záloh": a new monthly advance of one
// prescription item from last year's billing. Mode 1 proposes it for the
// owner shown and writes it into the editor's row; mode 2 computes it for
// every owner and stores it in each one's prescription of the editor's day.
#include "ypx/prescriptions/zaloha.h"
#include "common/text/numberinput.h"

#include <QString>
#include <optional>
#include <vector>

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class DbgLoger;
class TMainFormLink;
class TOwnerDraw;

// What the calculator reaches of the prescription editor.
struct TZalohaEditor {
    std::function<int()> currentRow;
    // The row's item takes its price from a constant.
    std::function<bool(int row)> rowLinked;
    // Writes "Cena za JM" and "Spolu" of the row and enables "Použiť".
    std::function<void(int row, const QString& price, const QString& total)> writeRow;
    std::function<void()> reload;
};

class TZalohaPr : public QDialog {
    Q_OBJECT
public:
    TZalohaPr(TMainFormLink& main, TZalohaEditor editor, QWidget* parent);

    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }
    void setPlatiOd(double datum) { platiOd_ = datum; }
    void setCiel(const ZalohaCiel& ciel) { ciel_ = ciel; }
    void setTitle(const QString& text);
    // The opener of mode 2 says whether last year's billing exists.
    void setBillingFound(bool found);

    void FormShow();
    double Prepocitaj();
    void BtOkClick();
    void FormHide();

    QLineEdit* edit(const char* name) const;
    // "Koeficient zvýšenia zálohy" as typed; nullopt when it does not read.
    std::optional<double> coefficient() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* numberEdit(const char* name);
    QString amount(double value) const;
    bool refuseLinked(int row);
    // A typed figure of the calculator and what it takes.
    struct Figure {
        QLineEdit* edit;
        QString name;
        numinput::Limits limits;
    };
    // The figures the command of the current mode reads.
    std::vector<Figure> figures() const;
    // The figure typed in `edit`; nullopt when it does not read.
    std::optional<double> figure(const QLineEdit* edit) const;
    // Tells the first figure that does not read and puts the cursor in it.
    bool refuseFigures();

    TMainFormLink& main_;
    TZalohaEditor editor_;
    int mode_ = 1;
    double platiOd_ = -1.0;
    ZalohaCiel ciel_;
    bool recompute_ = false;
    DbgLoger* clickLogger_ = nullptr;
    TOwnerDraw* ownerDraw_ = nullptr;

    QWidget* PanelNadpis = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Platnost = nullptr;
    QLineEdit* EZaplatene = nullptr;
    QLineEdit* EMesiace = nullptr;
    QLineEdit* EVyuct = nullptr;
    QLineEdit* EKoef = nullptr;
    QLineEdit* EMJ = nullptr;
    QLabel* LZalohaPrew = nullptr;
    QLabel* LZalohaPr = nullptr;
    QLabel* LZalohaMJ = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* workLabel = nullptr;
    QProgressBar* StavVyp = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtStorno = nullptr;
    QList<QWidget*> resultRows_;
    QList<QWidget*> modeOneInputs_;
};
