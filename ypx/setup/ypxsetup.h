#pragma once
// "Nastavenie spoločenstva": the association's settings on ten pages chosen
// from a button group. Each showing loads the pages from the association;
// "Použiť" stores them (and stays open), "Zatvoriť" drops what was not
// applied.
#include "ypx/setup/setupvalues.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QStackedWidget;
class TButtonGroup;
class TMainFormLink;
class TSetupPage;
class TFrYPXSetup1;
class TFrYPXSetup2;
class TFrYPXSetup3;
class TFrYPXSetup4;
class TFrYPXSetup5;
class TFrYPXSetup6;
class TFrYPXSetup7;
class TFrYPXSetup9;
class TFrYPXSetup10;
class TFrYPXSetup011;

class TYpxSetup : public QDialog {
    Q_OBJECT
public:
    explicit TYpxSetup(TMainFormLink& main, QWidget* parent = nullptr);
    ~TYpxSetup() override;

    // Shows page n (1 to 11; 8 is never offered); any other number shows none.
    void SetFrame(int n);
    // Loads every page from the association, the texts and the settings.
    void FormShow();
    // "Použiť".
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<TSetupPage*> pages() const;
    int buttonOfPage(const TSetupPage* page) const;
    void showPage(TSetupPage* page);
    // What the pages hold typed and not yet added to their lists, taken
    // into them; false (the page shown, its field focused under the
    // message) when one refused it.
    bool takeTypedWork();
    // Reads every typed field of the pages; false (the first refused field
    // shown with its message) when one cannot hold its text.
    bool confirmTypedFields();

    TMainFormLink& main_;
    TYpxSetupValues values_;
    TButtonGroup* buttonGroup1_;
    QStackedWidget* frames_;
    QWidget* noFrame_;
    QPushButton* buttonOK_;
    QPushButton* buttonStorno_;
    TFrYPXSetup2* frame1_;
    TFrYPXSetup1* frame2_;
    TFrYPXSetup3* frame3_;
    TFrYPXSetup4* frame4_;
    TFrYPXSetup5* frame5_;
    TFrYPXSetup6* frame6_;
    TFrYPXSetup7* frame7_;
    TFrYPXSetup9* frame9_;
    TFrYPXSetup10* frame10_;
    TFrYPXSetup011* frame11_;
};
