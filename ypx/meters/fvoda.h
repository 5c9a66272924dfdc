#pragma once
// The bulk water readings ("Stav meračov vody"): every owner in one grid row
// for cold and for hot water, the reading days already in the data, and the
// values typed for the chosen day stored as regular readings of all flats at
// once, after which the water billing lines of the year are computed again.
// New reading days and the deletion of one come from the meter register's
// command menu, which this window borrows.
#include "mesgo/unstorededits.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TBulkReadingsLink;
class TButtonGroup;
class TFEMeracov;
class TFrHrOdpis;
class TMainFormLink;

class TFVoda : public QDialog {
    Q_OBJECT
public:
    explicit TFVoda(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFVoda() override;

    // "Studená voda" and "Teplá voda".
    void ButtonGroup1Items0Click();
    void ButtonGroup1Items1Click();
    // Shows the readings of the day selected in the date list.
    void DatumOdpisuClick();
    // "Možnosti": the register's command menu, working on the date list.
    void BtMoznostiClick();
    // "Použiť".
    void ButtonOKClick();

    // 0 while cold water is shown, 1 while hot water is.
    int aktVoda() const { return aktVoda_; }
    // What the register's commands reach of this window.
    TBulkReadingsLink& link();

    QWidget* PanelMenu = nullptr;
    TButtonGroup* ButtonGroup1 = nullptr;
    QPushButton* BtMoznosti = nullptr;
    QStackedWidget* pages = nullptr;
    TFrHrOdpis* FrHrOdpisSV1 = nullptr;
    TFrHrOdpis* FrHrOdpisTV1 = nullptr;
    QLabel* LZoznam = nullptr;
    QListWidget* DatumOdpisu = nullptr;
    QListWidget* omList = nullptr;
    QListWidget* PoznamkaL = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;

public Q_SLOTS:
    // "Zatvoriť", Esc and the close box: readings typed and not stored are
    // not dropped without a question.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Link;

    void buildWindow();
    void FormShow();
    // The date list of the medium shown.
    void TSVodaShow();
    void TTVodaShow();
    void fillDates(int medium);
    // A click in one of the three lists selects the same entry in the others.
    void listClicked(QListWidget* list);
    TFEMeracov* meterRegister() const;
    bool storeReadings();
    // The readings typed and not stored, for a question before a move.
    mesgo::UnstoredEdits unstoredReadings();

    TMainFormLink& main_;
    std::unique_ptr<Link> link_;
    int aktVoda_ = 0;
    // Readings were typed since the window showed them or stored them last.
    bool typed_ = false;
    // The window fills its date list itself.
    bool filling_ = false;
};
