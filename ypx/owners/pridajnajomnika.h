#pragma once
// The owner wizard "Evidenčná karta nájomníka": new owners and their flats
// are entered page by page and added one after another; the window stays
// open after each. Shown while the owner list is empty, it first runs the
// new-file wizard (page 100), which fills the association's name,
// addresses and data year, and turns into the owner wizard at its end.
#include "common/model/tnajomnik.h"
#include "ypx/owners/newfilesetup.h"
#include "ypx/owners/typedentries.h"
#include "ypx/owners/typedfields.h"

#include <QDialog>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TButtonGroup;
class TFrNewNaj1;
class TFrNewNaj2;
class TFrNewNaj3;
class TFrNewNaj4;
class TFrNewNaj5;
class TFrNewNajSprievodca;
class TMainFormLink;

class TPridajNajomnika : public QDialog {
    Q_OBJECT
public:
    explicit TPridajNajomnika(TMainFormLink& main, QWidget* parent = nullptr);
    ~TPridajNajomnika() override;

    // Page 1 to 5, or 100 for the new-file wizard; any other index shows no
    // page.
    void SetFrame(int index);
    int frame() const { return frame_; }
    // Rebuilds the ID field from flat, floor and entrance: the next ID that
    // no owner has.
    void FormatIDcislo();
    // "Pridať": adds the owner (or marks the empty required fields red) and
    // shows the main window's list again. A co-owner or a room typed on its
    // page and not added is asked about first.
    void Pridat();
    // "Zatvoriť", Esc and the close box: an owner typed and not added, and a
    // co-owner or a room typed on its page and not added, are asked about
    // first, in one question.
    void reject() override;
    // The new-file wizard's "Ďalej" (later "Dokončiť", "Pokračovať") and
    // "Späť".
    void BtNextClick();
    void BtPrewClick();
    // The step that the next "Ďalej" shows.
    int krok() const { return krok_; }

    // The working set of the owner being entered (rooms, co-owners).
    TNajomnik& workingSet() { return najomnik_; }

    TFrNewNaj1* page1() const { return page1_; }
    TFrNewNaj2* page2() const { return page2_; }
    TFrNewNaj3* page3() const { return page3_; }
    TFrNewNaj4* page4() const { return page4_; }
    TFrNewNaj5* page5() const { return page5_; }
    TFrNewNajSprievodca* sprievodca() const { return sprievodca_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the typed dates (birth, move-in, the meters' fitting); false,
    // with the refused or missing one shown on its page, when one cannot be
    // taken.
    bool confirmTyped();
    // "Pridať" with the co-owner's and the room's pages asked about or
    // taken; true when the owner was added.
    bool addOwner(ownerui::TypedEntriesStep entries);
    void startNewFile();
    void finishNewFile();
    // No postcode of the address step is typed in part; else it is shown,
    // named, and the wizard stays.
    bool postalCodesWhole();
    void showOwnerButtons();
    void clearForNextOwner();
    void showTotals();

    TMainFormLink& main_;
    TNajomnik najomnik_;
    // The co-owner and room pages' entries typed and not added.
    std::vector<ownerui::TypedEntry> typedEntries_;
    // The owner's own fields (pages 1, 4 and 5) as they stood after the
    // last owner was added.
    ownerui::TypedFields typedOwner_;
    NewFileAddresses addedAddresses_;
    int frame_ = 1;
    int krok_ = 1;
    // Something typed into the new-file steps since they began, not yet
    // made the new file by "Dokončiť".
    bool newFileTyped_ = false;

    QLineEdit* MenoYPX;
    QLineEdit* IDcislo;
    TButtonGroup* ButtonGroup1;
    TFrNewNaj1* page1_;
    TFrNewNaj2* page2_;
    TFrNewNaj3* page3_;
    TFrNewNaj4* page4_;
    TFrNewNaj5* page5_;
    TFrNewNajSprievodca* sprievodca_;
    QCheckBox* cbAllDel;
    QPushButton* ButtonOK;
    QPushButton* ButtonStorno;
    QPushButton* BtPrew;
    QPushButton* BtNext;
    QPushButton* BtStorno;
};
