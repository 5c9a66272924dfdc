#pragma once
// The preview window "Pohľad pred tlačou": the pages of one print-out
// stacked on a page surface that shows one page at a time, the page number
// and count on the right with "Späť" and "Ďalej", "Zatvoriť" below.
#include "printout/recordingcanvas.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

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

    // Adds the pages below those already there, each as one page image.
    void addPages(std::vector<TRecordedPage> pages, const TPreviewPaper& paper);
    int pageCount() const { return int(pages_.size()); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button2Click();
    void Button3Click();
    void EPageFromEnter();
    void showCurrentPage();
    void updateButtons();

    int pageWidth = 0;
    int pageHeight = 0;
    int currentPage = 1;
    int lastPage = 0;

    QScrollArea* FrPrew1 = nullptr;
    QWidget* surface_ = nullptr;
    QLineEdit* EPageFrom = nullptr;
    QLabel* LPageTo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    std::vector<TRecordedPage> pages_;
};
