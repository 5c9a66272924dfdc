#pragma once
// The heat billing window ("Vyúčtovanie tepla"): the flats on the left; on
// one page the selected flat's heat consumption periods, on the other the
// association's heat price periods. "Použiť" reads every row of both pages
// first and, only when all read, stores the price periods and then the
// flat's periods, priced with them.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TButtonGroup;
class TFrTeplo1;
class TFrTeplo2;
class TMainFormLink;

class TFormSpKurenie : public QDialog {
    Q_OBJECT
public:
    explicit TFormSpKurenie(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFormSpKurenie() override;

    // Fills the flat list, loads the flat selected in the main window and
    // fills the price page; runs at every showing.
    void FormShow();
    // Loads the flat selected in the flat list.
    void ZozNajClick();
    // "Vyúčtovanie" and "Cena": the page switch.
    void BtSet1Items1Click();
    void BtSet1Items2Click();

    // The consumption page.
    void FrTeplo11BtAddClick();
    void FrTeplo11BtDelClick();
    // A cell of the row is about to be selected: its days move into the
    // data year.
    void FrTeplo11TabTeploSelectCell(int row);
    void FrTeplo11TabTeploKeyPress();

    // The price page.
    void FrTeplo21BtAddClick();
    void FrTeplo21BtOpravClick();
    void FrTeplo21BtDelClick();
    void FrTeplo21BtOkClick();
    void FrTeplo21BtStornoClick();
    void FrTeplo21ObdobieOdClick();
    void AktualObdobieOdCB();

    // "Použiť" and "Zatvoriť".
    void ButtonOKClick();
    void ButtonStornoClick();

    // The unit of the loaded flat's heating items (-1 they differ, -2 none).
    int ukMJ() const { return ukMJ_; }
    // A flat whose periods can be edited is loaded.
    bool flatEditable() const { return flatEditable_; }

    QListWidget* ZozNaj = nullptr;
    QLabel* Label1 = nullptr;
    TButtonGroup* BtSet1 = nullptr;
    QStackedWidget* pages = nullptr;
    TFrTeplo1* FrTeplo11 = nullptr;
    TFrTeplo2* FrTeplo21 = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* ButtonOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

public Q_SLOTS:
    // "Zatvoriť", Esc and the close box: edits not yet stored are stored,
    // dropped or kept open as the administrator answers.
    void reject() override;

private:
    void buildWindow();
    void connectHandlers();
    void showPage(int page);
    void fillPricePage();
    int selectedFlat() const;
    void setPriceButtons(bool enabled);

    // Reads both pages; stores nothing and names the refused cells when a
    // row does not read.
    bool storeAll();

    TMainFormLink& main_;
    int ukMJ_ = -1;
    bool flatEditable_ = false;
    // The price grid holds the stored heat prices (filled at this showing)
    // and has been changed since: only then does "Použiť" replace them.
    bool pricesLoaded_ = false;
    bool pricesEdited_ = false;
    // The flat's periods were typed over since they were loaded or stored:
    // another flat would load over them.
    bool periodsEdited_ = false;
    // The window fills its flat list itself.
    bool filling_ = false;
};
