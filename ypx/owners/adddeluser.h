#pragma once
// The change of owner "Prihlásenie/Odhlásenie vlastníka bytu": a flat passes
// from its current owner, who moves out on a chosen day, to a new owner who
// moves in on the next. The window closes after a completed change.
#include "common/model/tnajomnik.h"
#include "ypx/owners/ownerchange.h"
#include "ypx/owners/typedentries.h"
#include "ypx/owners/typedfields.h"

#include <QDialog>
#include <vector>
#include "mesgo/numberfield.h"

class QCheckBox;
class QComboBox;
namespace mesgo { class TDateField; }
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrNewNaj2;
class TMainFormLink;
class TOptionalDate;

class TAddDelUser : public QDialog {
    Q_OBJECT
public:
    explicit TAddDelUser(TMainFormLink& main, QWidget* parent = nullptr);
    ~TAddDelUser() override;

    // "Pridať": makes the change. A co-owner typed on his page and not added
    // is asked about first.
    void ButtonOKClick();
    // "Zatvoriť", Esc and the close box: the new owner typed and not handed
    // the flat, and a co-owner typed on his page and not added, are asked
    // about first, in one question.
    void reject() override;
    // The owner the chosen line of "Odhlasovaný vlastník" stands for; -1 none.
    int origNajIndex() const;

    TFrNewNaj2* coOwners() const { return coOwners_; }
    TNajomnik& zmenaSpoluB() { return zmenaSpoluB_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void numBytuChange();
    void origNajChange();
    void reset();
    // "Pridať" with the co-owner's page asked about or taken; true when the
    // flat was handed over (the window then closed).
    bool makeChange(ownerui::TypedEntriesStep coOwner);

    TMainFormLink& main_;
    TNajomnik zmenaSpoluB_;
    std::vector<OutgoingOwner> lines_;
    // The co-owner typed on his page and not added.
    std::vector<ownerui::TypedEntry> typedCoOwner_;
    // The new owner's fields: empty until typed.
    ownerui::TypedFields typedOwner_;

    mesgo::TNumberField* NumBytu;
    mesgo::TDateField* DateChange;
    QComboBox* OrigNaj;
    QTabWidget* pages_;
    QLineEdit* EditTitul;
    QLineEdit* EditMeno;
    QLineEdit* EditPriezvisko;
    TOptionalDate* DatumNar;
    mesgo::TNumberField* EditPocetOsob;
    QLineEdit* LIDcislo;
    QCheckBox* CopyPredpis;
    TFrNewNaj2* coOwners_;
    QPushButton* ButtonOK;
    QPushButton* ButtonStorno;
};
