#pragma once
// The water detail of a flat ("Voda - podrobnosti"), shown beside the meter
// register for the flat chosen there: the flat's meters and its consumption
// in the data year reading period by reading period, with the unit price
// and the cost priced on the spot. It stores nothing; its arrows step the
// register to the previous or next flat.
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
class TFEMeracov;
class TMainFormLink;
class TMarkerRowSkipper;
class TMeterGrid;

class TVodaDetail : public QDialog {
    Q_OBJECT
public:
    explicit TVodaDetail(TMainFormLink& main, QWidget* parent = nullptr);

    // Shows the window without waiting, over the (modal) register that
    // asks for it, so that it takes input beside it; shown already, it
    // shows the register's flat anew.
    void showOver(QWidget* owner);
    // Fills the window for the flat chosen in the register; keeps what it
    // shows when no flat is chosen there.
    void FormShow();
    // The previous and the next flat of the register, round the list.
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The row the cursor was last moved to past a heading row.
    int lastForcedRow() const;

    QLabel* Meno = nullptr;
    TMeterGrid* TabMerac = nullptr;
    TMeterGrid* TabVyuct = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* BtPrint = nullptr;
    QPushButton* ButtonStorno = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    TFEMeracov* meterRegister() const;
    void step(int direction);

    TMainFormLink& main_;
    TMarkerRowSkipper* skipper_ = nullptr;
};
