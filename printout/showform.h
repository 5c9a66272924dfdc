#pragma once
// The preview window "Pohľad pred tlačou": one page of a print-out at a
// time on the page surface, the page number and count on the right with
// "Späť" and "Ďalej", "Zatvoriť" below. The pages come from a page source
// as they are shown (pagesondemand.h); while the window waits for the user
// the source goes on finding the page count, which the window shows as it
// grows.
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
    // The page on the surface now.
    std::shared_ptr<const TRecordedPage> shownPage() const;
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
    void updateButtons();
    void countStep();
    void showCount();
    void closeIfFailed();

    int pageWidth = 0;
    int pageHeight = 0;
    int currentPage = 1;
    int lastPage = 0;
    TPreviewPaper paper_;

    QScrollArea* FrPrew1 = nullptr;
    QWidget* surface_ = nullptr;
    TPreviewPage* image_ = nullptr;
    QLineEdit* EPageFrom = nullptr;
    QLabel* LPageTo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTimer* counting_ = nullptr;
    TPreviewPages* pages_ = nullptr;
    std::unique_ptr<TPreviewPages> ownPages_;
};
