#pragma once
// The entry dialog's side panel that brings bank turnovers into the entry one
// by one: a statement file of one of five banks or the online bank's
// turnovers of an account and period. It shows one turnover at a time and
// hands what it puts into the entry to the dialog (`turnoverShown`); the
// user records it with the dialog's OK or steps on without recording.
#include "kasor/statementimport.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class TFAddDel;

namespace mesgo {
class TDateField;
}

namespace kasor {

// A caption that acts as a link: dark red under the mouse, clicked with the
// mouse or with Enter or Space when it has the focus.
class TImportLink;

class TStatementImportPanel : public QWidget {
    Q_OBJECT
public:
    explicit TStatementImportPanel(QWidget* parent = nullptr);
    ~TStatementImportPanel() override;

    // Which turnovers come: the dialog sets them by the kind of entry
    // (income: credits, expense: debits); the boxes stay disabled.
    void setDirection(bool vklady, bool vybery);
    // Asked as each import starts, since the dialog learns its kind only
    // after the panel is made: "Vklady" and "Výbery".
    void setDirectionSource(std::function<std::pair<bool, bool>()> source) { directionSource_ = std::move(source); }
    // Asked before "next" or "previous" shows another turnover over the
    // entry: true when it may (the entry's changes recorded or let go).
    void setMayLeaveTurnover(std::function<bool()> mayLeave) { mayLeaveTurnover_ = std::move(mayLeave); }
    // Asked before an import (a statement file, the online bank) starts to
    // fill the entry: true when it may.
    void setMayStartImport(std::function<bool()> mayStart) { mayStartImport_ = std::move(mayStart); }

    // After the dialog recorded an entry: the next turnover, when there is
    // one and the turnovers are shown.
    void entryRecorded();

    // True while the turnovers of an import are shown (the dialog is wide).
    bool turnoversShown() const;
    const statementimport::TTurnoverList& turnovers() const { return obraty_; }

    // The panel's controls, by their names in the dialog.
    QToolButton* BtAddFromFile = nullptr;
    QToolButton* BtAddFromWeb = nullptr;
    TImportLink* Label32 = nullptr;  // "Zatvoriť" of the import strip
    QLabel* LBanka = nullptr;
    QFrame* bankaSelect = nullptr;
    QLabel* Label25 = nullptr;
    QWidget* bankList = nullptr;
    TImportLink* Label11 = nullptr;
    TImportLink* Label27 = nullptr;
    TImportLink* Label28 = nullptr;
    TImportLink* Label29 = nullptr;
    TImportLink* Label45 = nullptr;
    TImportLink* Label26 = nullptr;  // "Zatvoriť" of the bank choice
    QCheckBox* cbVklad = nullptr;
    QCheckBox* cbVyber = nullptr;
    QListWidget* CBAccount = nullptr;
    QWidget* period = nullptr;
    mesgo::TDateField* DateFrom = nullptr;
    mesgo::TDateField* DateTo = nullptr;
    QPushButton* btNext = nullptr;
    QLabel* workLabel = nullptr;
    QProgressBar* ExportStav = nullptr;
    QFrame* UcetObratDataPanel = nullptr;
    QLabel* Label34 = nullptr;
    QToolButton* SelPrew = nullptr;
    QToolButton* SelNext = nullptr;
    QLabel* LCisloUctu = nullptr;
    QLabel* LDoklad = nullptr;
    QLabel* LSuma = nullptr;
    QLabel* LVSymbol = nullptr;
    QLabel* LKSymbol = nullptr;
    QLabel* LSSymbol = nullptr;
    QLabel* LDate = nullptr;
    QLabel* LText = nullptr;
    // The turnover is of another year than the journal's.
    QLabel* LMimoRoka = nullptr;
    QCheckBox* cbUseNumToPD = nullptr;
    QCheckBox* cbUseTextToPD = nullptr;

Q_SIGNALS:
    // The bank choice opens: the dialog may grow for it.
    void importOpening();
    // The bank choice closed and nothing changed (its "Zatvoriť", a refused
    // file, no online bank): the dialog takes back the size it had before
    // the choice opened. `narrow`: no turnover is shown either, the panel
    // is back to its two buttons.
    void importChoiceDropped(bool narrow);
    // An import starts: the dialog stops its warning panel.
    void importStarting();
    // The turnovers are shown: the dialog widens and stays open after each
    // recorded entry.
    void importOpened();
    // "Zatvoriť" of the import strip: the dialog narrows back to the size
    // it had before the import; the typed entry stays.
    void importClosed();
    // What the shown turnover puts into the entry.
    void turnoverShown(const statementimport::TurnoverFill& fill);
    // The shown turnover's texts, asked for again by their use boxes.
    void turnoverTextsChosen(const statementimport::TurnoverFill& fill);

private:
    void buildStrip();
    void buildBankChoice();
    void buildTurnoverPanel();

    void BtAddFromFileClick();
    void importFile(int bankType, const QString& bankCaption);
    void BtAddFromWebClick();
    void CBAccountClick();
    void btNextClick();
    void SelNextClick();
    void SelPrewClick();
    // "Next", "previous" or an import's start clicked: asked first by
    // `ask`, then `step` done.
    void stepAsked(const std::function<bool()>& ask, void (TStatementImportPanel::*step)());
    void Label26Click();
    void Label32Click();

    void ZobrazObrat();
    void useTurnoverTexts();
    void ClearObrat();
    void showTurnovers(const QString& bankCaption);
    void setImportButtonsEnabled(bool enabled);
    void showOnlineChoice(bool shown);
    // The account list widened for its accounts, within the screen.
    void fitAccountList();
    void tell(const statementimport::Message& message);
    void refreshDirection();
    // The download's period as typed, read and checked; nothing when one of
    // the dates is refused (the reason already told).
    std::optional<std::pair<QDate, QDate>> downloadPeriod();

    statementimport::TTurnoverList obraty_;
    std::function<std::pair<bool, bool>()> directionSource_;
    std::function<bool()> mayLeaveTurnover_;
    std::function<bool()> mayStartImport_;
    // The question before a step is open: an entry it records steps no
    // further by itself.
    bool askingToLeave_ = false;
};

// Puts the panel into the entry dialog: each shown turnover fills the
// entry, an import keeps the dialog open after each recorded entry, and a
// recorded entry steps to the next turnover. Income entries take credits,
// cash and bank expenses debits, internal vouchers credits.
TStatementImportPanel* attachStatementImport(TFAddDel& dialog);

} // namespace kasor
