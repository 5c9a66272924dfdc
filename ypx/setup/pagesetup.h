#pragma once
// "Vzhľad stránky": the page footer of the prescription and of the billing
// print-outs, three sections of two lines each with a separator line, the
// field codes offered from each section's menu, and a preview.
#include "folo/footeredit.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFrPataPrew;
class TMainFormLink;

class TPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit TPageSetup(TMainFormLink& main, QWidget* parent = nullptr);

    // Loads the shared footer into the sections.
    void FormShow();
    // "Použiť": the sections go into the shared footer; a footer the page
    // cannot hold below its text is refused with a message, nothing stored.
    void ButtonOKClick();
    // The section whose menu was opened last (0 to 5) takes the code at its caret.
    void InsertCode(const QString& code);
    // What opening a section's menu does before the menu shows.
    void prepareMenu(int section);
    QMenu* codeMenu() const { return formatTextPopUp_; }

protected:
    void showEvent(QShowEvent* event) override;
    // A line break that would give a section a third line is refused.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makePage(bool billing);
    void memoChanged(int section);
    // Says, under the sections, why a line was not taken.
    void tellTwoLines(const QString& why);

    TMainFormLink& main_;
    QTabWidget* pages_;
    std::array<QPlainTextEdit*, footeredit::kSections> memos_{};
    std::array<TFrPataPrew*, 2> previews_{};
    QComboBox* ciaraPataP_ = nullptr;
    QComboBox* ciaraPataV_ = nullptr;
    QMenu* formatTextPopUp_;
    QAction* vdate_ = nullptr;
    QPushButton* buttonOK_;
    QLabel* twoLines_ = nullptr;
    int target_ = 0;
    bool loading_ = false;
};
