#pragma once
// The preview window "Pohľad pred tlačou": one page of a print-out at a
// time on the page surface, the page number and count on the right with
// "Späť" and "Ďalej", "Zatvoriť" below. The pages come from a page source
// as they are shown (pagesondemand.h); while the window waits for the user
// the source goes on laying the document out in short steps, which gives
// the page count the window shows as it grows. A page the source cannot
// give within a moment is shown when the steps reach it, the window
// answering meanwhile.
#include "printout/previewpages.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;
class TPreviewPage;

// The paper a recorded page is laid out on, in device pixels of the
// resolution it was laid out at: the whole sheet and where its printable
// area (the page's (0, 0)) lies on it.
struct TPreviewPaper {
    QSize sheet;
    QPoint printableOrigin;
    QSize printable;
    int dpiX = 600;
    int dpiY = 600;
};

class TShowForm : public QDialog {
    Q_OBJECT
public:
    explicit TShowForm(QWidget* owner);
    ~TShowForm() override;

    int getPageWidth() const { return pageWidth; }
    int getPageHeight() const { return pageHeight; }
    // The index of the last page (page count - 1); the count is shown.
    void SetLastPage(int index);

    // The pages to show, laid out on `paper`; the source outlives the
    // window's showing. A source that fails closes the window.
    void setPages(TPreviewPages* pages, const TPreviewPaper& paper);
    // Pages laid out before (the pictures of the docs).
    void addPages(std::vector<TRecordedPage> pages, const TPreviewPaper& paper);
    // The pages known so far.
    int pageCount() const;
    // The page on the surface now, and its number (from 1).
    std::shared_ptr<const TRecordedPage> shownPage() const;
    int shownPageNumber() const { return currentPage; }
    // A page asked for is being laid out; the one shown stays until it comes.
    bool awaitingPage() const { return awaitedPage > 0; }
    // Whether the page count shown is the document's whole count.
    bool pageCountKnown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Button2Click();
    void Button3Click();
    void EPageFromEnter();
    // Shows page `number` (from 1) when the source has it; false otherwise.
    bool showPage(int number);
    // Shows the page waited for, or gives it up when the document has no
    // such page.
    void showAwaited();
    void stopAwaiting();
    void updateButtons();
    void layoutStep();
    // Keeps the steps going while there is layout left to do.
    void keepLayingOut();
    void afterPaging();
    void showCount();
    void closeIfFailed();

    int pageWidth = 0;
    int pageHeight = 0;
    int currentPage = 1;
    int lastPage = 0;
    // The page (from 1) asked for that the steps have not reached yet; 0
    // when none.
    int awaitedPage = 0;
    TPreviewPaper paper_;

    QScrollArea* FrPrew1 = nullptr;
    QWidget* surface_ = nullptr;
    TPreviewPage* image_ = nullptr;
    QLineEdit* EPageFrom = nullptr;
    QLabel* LPageTo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTimer* layingOut_ = nullptr;
    TPreviewPages* pages_ = nullptr;
    std::unique_ptr<TPreviewPages> ownPages_;
};
