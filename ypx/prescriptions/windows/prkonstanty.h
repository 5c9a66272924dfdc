#pragma once
// The table of constants "Tabuľka konštánt": groups of named values that
// prescription items link to. It edits a working copy; "Použiť" puts the
// copy in place, reprices every linked item and every owner's monthly
// prescribed amounts, and refreshes the main window.
#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;
class DbgLoger;
class TKonstanty;
class TMainFormLink;
class TOwnerDraw;

class TPrKonstanty : public QDialog {
    Q_OBJECT
public:
    explicit TPrKonstanty(TMainFormLink& main, QWidget* parent = nullptr);
    ~TPrKonstanty() override;

    void FormShow();
    void PonukaSkupinClick();
    // Takes the grid's rows over into the working table; false when a value
    // was refused (named, its cell shown).
    bool TabKonstantyExit();
    void TabKonstantyGetEditText();
    void ButtonAddLineClick();
    void ButtonDelLineClick();
    void ButtonAddClick();
    void BtRenameClick();
    void ButtonDelClick();
    void copyBtClick();
    void pasteBtClick();
    void ButtonOKClick();
    void ButtonStornoClick();

    const TKonstanty& working() const { return *work_; }
    int selectedGroup() const;
    // How many times the table was put in place ("Použiť").
    int appliedCount() const { return applied_; }
    // Esc, the close box and "Zatvoriť": what was typed and not applied is
    // asked about first.
    void reject() override;

Q_SIGNALS:
    // The table was put in place and the prescriptions repriced.
    void tableApplied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void ClearForm();
    void setGridEnabled(bool enabled);
    void fillGroups();
    bool constantUnused(int row) const;
    // False when the person chose to stay with what he typed.
    bool mayClose();

    TMainFormLink& main_;
    std::unique_ptr<TKonstanty> work_;
    QString copyName_;
    QString copyValue_;
    int applied_ = 0;
    bool takingOver_ = false;
    // The grid's last take-over refused a value its cell still holds.
    bool refused_ = false;
    // The group whose constants the table shows.
    int shownGroup_ = -1;
    DbgLoger* clickLogger_ = nullptr;
    TOwnerDraw* ownerDraw_ = nullptr;

    QListWidget* PonukaSkupin = nullptr;
    QLabel* Meno = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonDel = nullptr;
    QPushButton* BtRename = nullptr;
    QTableWidget* TabKonstanty = nullptr;
    QPushButton* ButtonAddLine = nullptr;
    QPushButton* ButtonDelLine = nullptr;
    QToolButton* copyBt = nullptr;
    QToolButton* pasteBt = nullptr;
    QAction* Copy = nullptr;
    QAction* Paste = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* cpLine = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* ButtonOK = nullptr;
};
