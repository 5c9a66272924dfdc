#pragma once
// The owner data editor "Editácia zadaných údajov": every page of the data of
// the owner selected in the main window, his co-owners and rooms. Changes
// stay in the pages until "Použiť", which stores them and computes again what
// depends on them; "Zatvoriť" drops what was not applied.
#include "common/model/tnajomnik.h"
#include "ypx/owners/typedentries.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class TButtonGroup;
class TFrNewNaj1;
class TFrNewNaj2;
class TFrNewNaj3Edit;
class TFrNewNaj4;
class TFrNewNaj5;
class TMainFormLink;

class TEditOsUdaje : public QDialog {
    Q_OBJECT
public:
    // The pages.
    enum Page {
        kZakladneUdaje = 1,
        kSpoluvlastnik = 2,
        kVykurovane = 3,
        kNevykurovane = 4,
        kOstatneUdaje = 5,
        kDoplnkoveUdaje = 6,
    };

    explicit TEditOsUdaje(TMainFormLink& main, QWidget* parent = nullptr);
    ~TEditOsUdaje() override;

    // Shows page 1 to 6; any other number shows none.
    void SetFrame(int page);
    int frame() const { return frame_; }

    // Opens the editor modally on the selected owner at a page. On the
    // co-owner and room pages `position` selects that entry (-1: the first).
    // `markedField` names a control of the first page (the ID field
    // included) that is shown red while the editor is open. Returns the
    // dialog's result.
    int showOwner(int page, int position = -1, const QString& markedField = QString());

    // "Použiť" (and Enter in the title): a co-owner or a room typed on its
    // page and not added is asked about first, as closing asks; then Apply.
    void applyCommand();
    // Stores what the pages show.
    void Apply();
    // "Zatvoriť", Esc and the close box: edits not yet applied are asked
    // about first (keep, apply or drop; Enter applies).
    void reject() override;

    TFrNewNaj1* page1() const { return page1_; }
    TFrNewNaj2* page2() const { return page2_; }
    TFrNewNaj3Edit* page3() const { return page3_; }
    TFrNewNaj3Edit* page4() const { return page4_; }
    TFrNewNaj4* page5() const { return page5_; }
    TFrNewNaj5* page6() const { return page6_; }
    // The working sets of the co-owner and room pages.
    TNajomnik& editSpoluB() { return editSpoluB_; }
    TNajomnik& editMiestnosti() { return editMiestnosti_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void load();
    void enableApply();
    void flatOrEntranceChanged(QLineEdit* edit);
    void floorChanged();
    void composeId();
    // Reads every typed figure of the pages; false after the one refused was
    // shown on its page and named.
    bool confirmFigures();
    void monthChanged();
    void selectPending();
    // Something was typed or changed since the owner was shown or applied,
    // a co-owner or a room typed on its page and not added too.
    bool hasUnstoredEdits() const;
    // A co-owner or a room typed on its page and neither added nor updated.
    bool hasTypedEntry() const;
    // Takes each as its page's button does, on its page; false when one was
    // refused there (the page stays shown, nothing more is taken).
    bool takeTypedEntries();
    // Stores everything typed: the entries typed, then Apply; true when
    // nothing is left unstored.
    bool storeAll();

    TMainFormLink& main_;
    TNajomnik editSpoluB_;
    TNajomnik editMiestnosti_;
    // The co-owner and the two room pages' entries typed and not added.
    std::vector<ownerui::TypedEntry> typedEntries_;
    int frame_ = 1;
    bool loading_ = false;
    bool edited_ = false;
    // The month whose count of persons "Počet osôb" shows.
    int shownMonth_ = -1;
    int pendingPosition_ = -1;
    QString markedField_;

    QLineEdit* IDcislo;
    TButtonGroup* ButtonGroup1;
    TFrNewNaj1* page1_;
    TFrNewNaj2* page2_;
    TFrNewNaj3Edit* page3_;
    TFrNewNaj3Edit* page4_;
    TFrNewNaj4* page5_;
    TFrNewNaj5* page6_;
    QPushButton* ButtonOK;
    QPushButton* ButtonStorno;
};
