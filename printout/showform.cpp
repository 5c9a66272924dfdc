#include "printout/showform.h"
#include "common/text/numberinput.h"

#include "common/text/numfmt.h"
#include "mesgo/fieldkind.h"
#include "printout/paintercanvas.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

namespace {

// Design sizes of the page surface and of one page image before scaling.
constexpr int kSurfaceWidth = 411;
constexpr int kPageWidth = 395;
constexpr int kPageHeight = 535;
constexpr int kBottomBar = 44;
// How long a button or the page number may keep the window waiting for a
// page still to be laid out; one farther on shows when the steps reach it.
constexpr auto kAnswerWithin = std::chrono::milliseconds(20);

} // namespace

// The page shown: the sheet in white, the recorded page drawn on it at the
// printer's resolution, scaled to the image. It only draws what it was
// given; the form fetches the pages.
class TPreviewPage : public QWidget {
public:
    TPreviewPage(QWidget* parent) : QWidget(parent) {}

    void setPage(std::shared_ptr<const TRecordedPage> page, const TPreviewPaper& paper)
    {
        page_ = std::move(page);
        paper_ = paper;
        update();
    }
    const std::shared_ptr<const TRecordedPage>& page() const { return page_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.fillRect(rect(), QColor(128, 128, 128));
        const QSize sheet = paper_.sheet.isValid() ? paper_.sheet : QSize(4960, 7016);
        const double scale = std::min((width() - 4) / double(sheet.width()), (height() - 4) / double(sheet.height()));
        const double w = sheet.width() * scale, h = sheet.height() * scale;
        painter.translate((width() - w) / 2.0, (height() - h) / 2.0);
        painter.fillRect(QRectF(0, 0, w, h), Qt::white);
        if (!page_)
            return;
        painter.scale(scale, scale);
        painter.translate(paper_.printableOrigin);
        TPainterCanvas canvas(painter, paper_.dpiX, paper_.dpiY);
        replayPage(*page_, canvas);
    }

private:
    std::shared_ptr<const TRecordedPage> page_;
    TPreviewPaper paper_;
};

TShowForm::TShowForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ShowForm"));
    setWindowTitle(QStringLiteral("Pohľad pred tlačou"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The window takes 0.95 of the screen's height; the page surface all of
    // it but the bottom bar, and the pages scale with it.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 768;
    const int windowHeight = int(0.95 * screenHeight);
    const int surfaceHeight = std::max(200, windowHeight - kBottomBar - 10);
    const double scale = surfaceHeight / double(kPageHeight);
    pageHeight = int(scale * kPageHeight);
    pageWidth = int(scale * kPageWidth);

    FrPrew1 = new QScrollArea(this);
    FrPrew1->setObjectName(QStringLiteral("FrPrew1"));
    FrPrew1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FrPrew1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FrPrew1->setFrameShape(QFrame::NoFrame);
    FrPrew1->setFixedSize(int(kSurfaceWidth * scale), surfaceHeight);
    FrPrew1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    surface_ = new QWidget;
    surface_->setObjectName(QStringLiteral("FrPrewSurface"));
    surface_->setFixedSize(int(kSurfaceWidth * scale), pageHeight);
    FrPrew1->setWidget(surface_);
    image_ = new TPreviewPage(surface_);
    image_->setObjectName(QStringLiteral("PageImage"));
    image_->setGeometry(0, 0, pageWidth, pageHeight);

    EPageFrom = new QLineEdit(this);
    EPageFrom->setObjectName(QStringLiteral("EPageFrom"));
    EPageFrom->setAlignment(Qt::AlignRight);
    EPageFrom->setMaximumWidth(EPageFrom->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // The page shown: closing the preview over a page typed drops nothing.
    mesgo::declareChoosesWhatIsShown(EPageFrom);
    auto* slash = new QLabel(QStringLiteral("/"), this);
    slash->setObjectName(QStringLiteral("Label1"));
    LPageTo = new QLabel(QStringLiteral("1"), this);
    LPageTo->setObjectName(QStringLiteral("LPageTo"));
    Button2 = new QPushButton(QStringLiteral("Späť"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Ďalej"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1 = new QPushButton(QStringLiteral("Zatvoriť"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (QPushButton* b : {Button1, Button2, Button3})
        b->setAutoDefault(false);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(EPageFrom);
    pageRow->addWidget(slash);
    pageRow->addWidget(LPageTo);
    pageRow->addStretch();
    auto* panel = new QVBoxLayout;
    panel->addLayout(pageRow);
    panel->addStretch();
    panel->addWidget(Button2);
    panel->addWidget(Button3);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(5, 5, 5, 5);
    top->addWidget(FrPrew1);
    top->addLayout(panel);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(5, 0, 5, 5);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TShowForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TShowForm::Button3Click);
    connect(EPageFrom, &QLineEdit::returnPressed, this, &TShowForm::EPageFromEnter);

    // The document is laid out a little at a time while the window waits.
    layingOut_ = new QTimer(this);
    layingOut_->setInterval(0);
    connect(layingOut_, &QTimer::timeout, this, &TShowForm::layoutStep); // not a derived figure: pages laid out

    updateButtons();
    EPageFrom->setText(QString::number(currentPage == 0 ? 1 : currentPage));
}

TShowForm::~TShowForm() = default;

void TShowForm::SetLastPage(int index)
{
    lastPage = index;
    LPageTo->setText(QString::number(index + 1));
}

void TShowForm::setPages(TPreviewPages* pages, const TPreviewPaper& paper)
{
    pages_ = pages;
    paper_ = paper;
    currentPage = 1;
    stopAwaiting();
    showCount();
    showPage(currentPage);
}

void TShowForm::addPages(std::vector<TRecordedPage> pages, const TPreviewPaper& paper)
{
    ownPages_ = std::make_unique<TLaidOutPages>(std::move(pages));
    setPages(ownPages_.get(), paper);
}

int TShowForm::pageCount() const
{
    return pages_ ? pages_->knownPages() : 0;
}

std::shared_ptr<const TRecordedPage> TShowForm::shownPage() const
{
    return image_->page();
}

bool TShowForm::pageCountKnown() const
{
    return !pages_ || pages_->complete();
}

void TShowForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EPageFromEnter();
    keepLayingOut();
}

void TShowForm::hideEvent(QHideEvent* event)
{
    layingOut_->stop();
    QDialog::hideEvent(event);
}

void TShowForm::layoutStep()
{
    // Called in a message box the document opened while a page was laid
    // out for a button (the box lets events run): the document is not
    // resumed inside itself, and the paging below starts the steps again
    // when it ends. (A step itself is not called again while it runs.)
    if (!pages_ || pages_->busy()) {
        layingOut_->stop();
        return;
    }
    pages_->layoutStep();
    if (awaitedPage > 0 && (pages_->laidOut(awaitedPage - 1) || !pages_->mayCome(awaitedPage - 1)))
        showAwaited();
    afterPaging();
}

void TShowForm::keepLayingOut()
{
    const bool more = pages_ && !pages_->failed()
                      && (pages_->layoutLeft() || (awaitedPage > 0 && !pages_->laidOut(awaitedPage - 1)));
    if (more && !layingOut_->isActive())
        layingOut_->start();
    else if (!more)
        layingOut_->stop();
}

void TShowForm::afterPaging()
{
    showCount();
    updateButtons();
    keepLayingOut();
    closeIfFailed();
}

void TShowForm::closeIfFailed()
{
    // A document that cannot be drawn to its end is not shown as if it
    // were whole: the frame reports the failure.
    if (pages_ && pages_->failed())
        reject();
}

void TShowForm::showCount()
{
    const int known = std::max(1, pageCount());
    if (known - 1 != lastPage || LPageTo->text().isEmpty())
        SetLastPage(known - 1);
}

void TShowForm::updateButtons()
{
    Button2->setEnabled(true);
    Button3->setEnabled(true);
    // While the count is not known, a page may follow the last one known.
    if (lastPage < currentPage && pageCountKnown())
        Button3->setEnabled(false);
    if (currentPage <= 1)
        Button2->setEnabled(false);
}

bool TShowForm::showPage(int number)
{
    std::shared_ptr<const TRecordedPage> page = pages_ ? pages_->pageWithin(number - 1, kAnswerWithin) : nullptr;
    showCount();
    if (!page && pages_) {
        if (pages_->busy() || !pages_->mayCome(number - 1))
            return false;
        // The page shown stays until this one comes; the field shows the
        // number asked for meanwhile.
        awaitedPage = number;
        EPageFrom->setText(QString::number(number));
        setCursor(Qt::BusyCursor);
        keepLayingOut();
        return true;
    }
    stopAwaiting();
    currentPage = number;
    image_->setPage(std::move(page), paper_);
    EPageFrom->setText(QString::number(currentPage));
    return true;
}

void TShowForm::showAwaited()
{
    const int number = awaitedPage;
    stopAwaiting();
    if (!showPage(number))
        EPageFrom->setText(QString::number(currentPage));
}

void TShowForm::stopAwaiting()
{
    if (awaitedPage == 0)
        return;
    awaitedPage = 0;
    unsetCursor();
}

void TShowForm::Button2Click()
{
    if (currentPage <= 1)
        return;
    showPage(currentPage - 1);
    afterPaging();
}

void TShowForm::Button3Click()
{
    if (lastPage < currentPage && pageCountKnown())
        return;
    showPage(currentPage + 1);
    afterPaging();
}

void TShowForm::EPageFromEnter()
{
    const QString text = EPageFrom->text().trimmed();
    if (text.isEmpty())
        return;
    // A text that is no number counts as page 1; a fraction moves by the
    // whole pages between the current page and it. A page past those known
    // is laid out to see whether it exists.
    const double n = std::min(numinput::read(text, numinput::anyAmount()).value.value_or(1.0), 1e9);
    int target = currentPage;
    if (n > 0 && (n <= lastPage + 1 || !pageCountKnown()))
        target = currentPage + int(std::trunc(n - currentPage));
    if (target < 1 || !showPage(target)) {
        // Nor is a page asked for before still waited for.
        stopAwaiting();
        EPageFrom->setText(QString::number(currentPage));
    }
    afterPaging();
}
