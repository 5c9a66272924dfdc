#pragma once
// Settings page "Adresár": the association's address book, edited in a
// working copy: entries are added, corrected and deleted, and each may be
// the default address of prescriptions, of billings or of both.
#include "ypx/setup/setuppage.h"

#include "common/model/typx.h"

#include <QStringList>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFrYPXSetup011 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup011(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    bool takeTypedWork() override;
    const std::vector<TAdresa>& book() const { return book_; }

    void adrListClick();
    // "Nová adresa", then "Pridať".
    void btAddClick();
    // "Opraviť", then "Aktualizovať".
    void btEditClick();
    void btDelClick();

Q_SIGNALS:
    void bookChanged();

private:
    enum AddState { NewAddress = 10, AddAddress = 11 };
    enum EditState { Correct = 0, Update = 1 };

    void FillAdrList(bool refill);
    void showEditFields(bool shown);
    void setAddState(AddState state);
    void setEditState(EditState state);
    TAdresa typedEntry() const;
    // The fields as the person sees them: texts and default boxes.
    QStringList shownEntry() const;
    // The fields as they were when adding or correcting began.
    void keepStartOfEdit();
    // An entry is being added or corrected and its fields were changed.
    bool holdsTypedWork() const;
    // The postal code is empty or whole; a part of it is refused, naming
    // the field, which is focused.
    bool postalCodeTaken();
    // "Pridať" and "Aktualizovať": false when the entry was refused.
    bool addTypedEntry();
    bool updateEditedEntry();
    // A click on another entry while one is being added or corrected with
    // changes: asked as a move (mesgo/unstorededits.h); true when the
    // clicked entry may be shown.
    bool mayShowClickedEntry();

    std::vector<TAdresa> book_;
    int editedIndex_ = -1;
    int rememberedRow_ = -1;
    // The selected line when adding or correcting began, and its fields.
    int rowAtStartOfEdit_ = -1;
    QStringList startOfEdit_;
    AddState addState_ = NewAddress;
    EditState editState_ = Correct;

    QListWidget* adrList_;
    QLineEdit* ulica_;
    QLineEdit* edPSC_;
    QLineEdit* mesto_;
    QLineEdit* poznamka_;
    QLabel* lUlica_;
    QLabel* lPSC_;
    QLabel* lMesto_;
    QLabel* lPoz_;
    QCheckBox* defPredp_;
    QCheckBox* defVyuct_;
    QPushButton* btAdd_;
    QPushButton* btDel_;
    QPushButton* btEdit_;
};
