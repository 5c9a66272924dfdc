#pragma once
// The water meter register ("Evidencia meračov vody/Denník meračov"): the
// flats on the left; in the meter journal (mode 1) the cold- and hot-water
// meters of the selected flat and the house meters; in the consumption
// billing (mode 2) the flat's water billing, the house consumption, the
// water prices and the house meters. The flat's pages edit a working copy
// of its water item, which "Použiť" stores once every row reads; every
// closing prices the water of the whole house again.
#include <QDialog>
#include <QPoint>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TBulkReadingsLink;
class TButtonGroup;
class TFrFEMerac4;
class TFrFEMerac5;
class TFrFEMerac6;
class TFrFEMerac7;
class TFrFEMeracByt;
class TMainFormLink;
class TMeterGrid;
class TOwnerDraw;
class TShape;
class VodaItems;
struct TStavArray;
struct WaterRecompute;

class TFEMeracov : public QDialog {
    Q_OBJECT
public:
    explicit TFEMeracov(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFEMeracov() override;

    enum Mode { kDennik = 1, kVyuctovanie = 2 };
    // Command contexts: the grid a command of the menus works on.
    enum Context { kCtxSV = 1, kCtxTV = 2, kCtxBulk = 3, kCtxDomSV = 10, kCtxDomTV = 20 };

    // Mode 1 shows the meter journal's page buttons and the cold-water
    // page, mode 2 the billing's buttons and the flat's billing page.
    void SetMode(int mode);
    int mode() const { return mode_; }
    // Pages 1 cold water, 2 hot water, 4 house meters, 5 flat's billing,
    // 6 house consumption, 7 water prices.
    void SBtOnClick(int page);
    int page() const { return page_; }
    // 1 or 2 while a flat's cold- or hot-water page is shown, else -1.
    int aktMedium() const { return aktMedium_; }
    void DouctSpShow(int unused);

    // Loads the flat selected in the flat list into the working copy and
    // the pages.
    void ZozNajClick();
    void CBShowChange();
    // The readings and corrections of the take-off point chosen on the
    // page of the medium.
    void showTakeOffPoint(int medium);

    // "Použiť": mode 1 stores the flat's meters, mode 2 the water prices.
    void ButtonOKClick();
    // "Zatvoriť": asks first when the grids hold edits not yet stored.
    void ButtonStornoClick();
    // Edits typed into the grids and not yet stored by a "Použiť".
    bool hasUnstoredEdits() const;
    bool correctionToRecompute() const;
    // "Použiť" of the house meters.
    void BtDomMeracUseClick();

    // The house meters of the billing group chosen in `fsList`, and the
    // comparison of its house lines with the flats.
    void FrFEMerac41fsListClick();
    void onTabDomShow();
    // "Korekcia podľa domu": the house meter's consumption as the target.
    void FrFEMerac41Button1Click();
    // The house correction ("Použiť" of the correction tab).
    void BtPrepocetClick();
    void CenaTVChange();

    // The house consumption page.
    void spotrebaDomuShow();
    // The next showing opens on the house consumption page ("Dom").
    void openOnHouseConsumption() { openOnHouse_ = true; }

    // The options menu `Moznosti3`: "Prepočítať všetko" and "Odstrániť
    // korekciu" (k -1 hand-made corrections of the value at `key` of the
    // menu's list, 1 or 2 the automatic ones of billing group `key`).
    void SBtMoznostiClick();
    void Prepotavetko1Click();
    // "Podrobnosti": the water detail of the chosen flat beside the window.
    void Podrobnosti1Click();
    void DelKorekcia(int k, int key);

    // Take-off points of the flat's page of the medium, and assigning a
    // meter (the reading row selected) to a point.
    void btOdberAddClick(int medium);
    void btOdberDelClick();
    void SelectTypPopup();
    void fsActionClick(int point);

    // "Pridať" and "Odstrániť" of the flat's correction grid.
    void correctionAddClick(int medium);
    void correctionDelClick(int medium);

    // The command menu `Moznosti` and the reading-kind menu `SelectTyp`.
    void setCommandContext(int context);
    void setSelectTypContext(int context);
    void MoznostiPopup();
    void Novmera1Click();
    void Odpisstavuvody1Click();
    void Vmenameraa1Click();
    void Przdnyriadok1Click();
    void Vymazariadok1Click();
    void VmenameraaVchodzstav1Click();
    void VmenameraaKonenstav1Click();
    void Odpisspotrebyvody1Click();
    // Insert and Delete.
    void AddRowExecute();
    void DelRowExecute();
    // The bulk readings window's "Možnosti": the menu works on its date
    // lists; the meter-only commands are hidden.
    void popupMoznostiFor(TBulkReadingsLink& bulk, const QPoint& globalPos);

    const VodaItems& vodaEdit() const { return *vodaEdit_; }
    QMenu* moznostiMenu() const { return Moznosti; }
    QMenu* selectTypMenu() const { return SelectTyp; }
    QMenu* moznosti3Menu() const { return Moznosti3; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every closing prices the water of the data year again.
    void done(int result) override;
    // "Zatvoriť", Esc and the close box: edits not yet stored are stored,
    // dropped or kept open as the administrator answers.
    void reject() override;

private:
    void buildWindow();
    void buildMenus();
    void connectHandlers();
    void FormShow();
    void FormClose();
    // The question before edits not yet stored are dropped; false keeps the
    // window open.
    bool mayDropEdits();

    TMeterGrid* gridOfContext(int context) const;
    TFrFEMeracByt* flatPage(int medium) const;
    TStavArray& takeOffPoints(int medium);
    void fillTakeOffBox(int medium);
    int shownPoint(int medium) const;
    void takeOffPointChosen(int medium);
    void flatGridTyped();
    void houseGridTyped();
    void enableButtonOK();
    void forceDataYear(TMeterGrid* grid, int row);

    // Reads the flat's grids (both media); marks and names what does not
    // read. Only when all reads are they written into the working copy.
    bool commitFlatPages(const QList<int>& media);
    bool commitPrices();
    // The three busy shapes shown and moved once while the water is
    // recomputed, and hidden again.
    void showBusy();
    void hideBusy();
    void reportWater(const WaterRecompute& result, bool duplicateNotice);
    void refuse(const QStringList& lines);
    void forceCorrectionDates(TMeterGrid* grid, int row);
    void houseCorrectionTyped();
    void spotrebaDomuSelect(int row, int previousRow);
    void setWorking(bool working, int maximum = 0);
    int chosenHouseGroup() const;

    // The reading commands on one grid.
    bool isHouseContext(int context) const { return context == kCtxDomSV || context == kCtxDomTV; }
    int mediumOfContext(int context) const;
    void scrollAfterCommand(TMeterGrid* grid, int context, int flatOffset, int houseOffset);
    // The context's grid when its last row holds a meter (a serial): rows
    // are added only under one.
    TMeterGrid* gridEndingInMeter(int context) const;
    void appendRowsAndScroll(TMeterGrid* grid, int context, const std::vector<QStringList>& rows, int flatOffset,
                             int houseOffset);
    // The context of the grid the shown page edits; 0 when it shows none.
    int shownGridContext() const;
    void writeReadingKind(const QString& code);
    void bulkNewDate();
    void bulkDeleteDate();
    int actionContext(QAction* action) const;

    TMainFormLink& main_;
    std::unique_ptr<TOwnerDraw> draw_;
    std::unique_ptr<VodaItems> vodaEdit_;
    std::unique_ptr<TStavArray> odberSV_;
    std::unique_ptr<TStavArray> odberTV_;
    bool hasFlat_ = false;
    int mode_ = kDennik;
    int page_ = 1;
    int aktMedium_ = -1;
    // The take-off point and filter the flat pages were filled with: what
    // storing replaces.
    int shownPointSV_ = -1;
    int shownPointTV_ = -1;
    int shownFilter_ = 2;
    int lastOmSV_ = -1;
    int lastOmTV_ = -1;
    // The price grid holds the price lines (filled since the last showing).
    bool pricesShown_ = false;
    bool loading_ = false;
    bool openOnHouse_ = false;
    TBulkReadingsLink* bulk_ = nullptr;
    // The values and groups "Odstrániť korekciu" offers, kept from the last
    // opening of the options menu.
    std::vector<float> korHodnoty_;
    // The row the house consumption grid last moved its selection to.
    int lastMovedSpDomu_ = 0;

public:
    // Controls, by their names.
    QListWidget* ZozNaj = nullptr;
    QWidget* Panel3 = nullptr;
    TButtonGroup* BtSet1 = nullptr;
    TButtonGroup* BtSet2 = nullptr;
    QComboBox* CBShow = nullptr;
    QStackedWidget* pages = nullptr;
    TFrFEMeracByt* FrFEMerac11 = nullptr;
    TFrFEMeracByt* FrFEMerac21 = nullptr;
    TFrFEMerac4* FrFEMerac41 = nullptr;
    TFrFEMerac5* FrFEMerac51 = nullptr;
    TFrFEMerac6* FrFEMerac61 = nullptr;
    TFrFEMerac7* FrFEMerac71 = nullptr;
    QWidget* Panel6 = nullptr;
    QPushButton* BtPrint = nullptr;
    TShape* workShape = nullptr;
    QLabel* workLabel = nullptr;
    QProgressBar* StavVyp = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* SBtMoznosti = nullptr;
    QPushButton* BtPrepocet = nullptr;
    QPushButton* BtDomMeracUse = nullptr;
    QMenu* Moznosti = nullptr;
    QMenu* SelectTyp = nullptr;
    QMenu* Moznosti3 = nullptr;
    QAction* Novmera1 = nullptr;
    QAction* Odpisstavuvody1 = nullptr;
    QAction* Vmenameraa1 = nullptr;
    QAction* Przdnyriadok1 = nullptr;
    QAction* Vymazariadok1 = nullptr;
    QAction* VmenameraaVchodzstav1 = nullptr;
    QAction* VmenameraaKonenstav1 = nullptr;
    QAction* Odpisspotrebyvody1 = nullptr;
    QMenu* Nastaviodbernmiesto1 = nullptr;
    QAction* Prepotavetko1 = nullptr;
    QAction* Podrobnosti1 = nullptr;
    QMenu* Odstrnikorekciu1 = nullptr;
    QAction* AddRow = nullptr;
    QAction* DelRow = nullptr;
};
