/*
 * Shows a small frameless dialog with the release notes for a pair of build numbers. The
 * constructor only lays out the widgets; the first show event builds the address and starts the
 * request. The reply's finished signal then leads to the browser being filled, the waiting label
 * hidden and pageLoaded sent. Without a service the same end state is reached at once, with a
 * message and no request. The destructor ends a request that is still open.
 */
#include "zepla/aktualinfo.h"

#include "common/makerservice/httpsfetch.h"
#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/ui/ownerdraw.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows the page's text and nothing it would load: no pictures, no style
// sheets, no local files.
class TNotesBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The Window colour shows on a child widget only with autoFillBackground on, so the two are set
// together. Changing a copy of the palette keeps its other roles.
void fill(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Three 7-pixel squares with two gaps of 3 make a row 27 pixels wide. The widgets belong to their
// Qt parents, so the caller deletes nothing.
QWidget* squares(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    for (const char* name : {"Shape5", "Shape6", "Shape7"}) {
        auto* s = new QFrame(w);
        s->setObjectName(QString::fromLatin1(name));
        s->setFixedSize(7, 7);
        fill(s, QColor(130, 0, 0));
        h->addWidget(s);
    }
    return w;
}

} // namespace

// net and service are copied into members, so the caller's objects need not outlive the window.
TAktualInfo::TAktualInfo(int build, int myBuild, const TNetSetup& net, const TMakerService& service, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      build_(build),
      myBuild_(myBuild),
      net_(net),
      service_(service),
      ownerDraw_(std::make_unique<TOwnerDraw>())
{
    setObjectName(QStringLiteral("AktualInfo"));
    setWindowTitle(QStringLiteral("Aktualizácia programu"));
    setFont(fonts::font(QStringLiteral("Tahoma"), 11));
    fill(this, wincolor::toQColor(0xF5F5F5));
    setMinimumSize(510, 524);

    auto* v = new QVBoxLayout(this);
    // The 2-pixel margin keeps the children off the dialog's edge, where they would cover the
    // frame paintEvent draws.
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);

    auto* title = new QFrame(this);
    title->setObjectName(QStringLiteral("PanelNadpis"));
    title->setFixedHeight(35);
    title->setFrameShape(QFrame::Box);
    fill(title, wincolor::toQColor(0xD1D1D1));
    {
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, wincolor::toQColor(130));
        title->setPalette(p);
    }
    auto* th = new QHBoxLayout(title);
    th->setContentsMargins(10, 0, 10, 0);
    auto* label1 = new QLabel(QStringLiteral("Novinky aktualizácie"), title);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    {
        // The label would inherit the WindowText colour just set on the title frame, so it gets
        // its own.
        QPalette p = label1->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label1->setPalette(p);
    }
    th->addWidget(label1);
    v->addWidget(title);

    browser_ = new TNotesBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    // The browser must not follow a click itself, or the linked page would take the place of the
    // notes; it only reports the click through anchorClicked.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    v->addWidget(browser_, 1);

    // A child of the browser but in no layout, so it floats above the page and needs its size and
    // position set by hand.
    working_ = new QLabel(QStringLiteral("Preberám údaje, čakajte prosím ..."), browser_);
    working_->setObjectName(QStringLiteral("pWorking"));
    QFont wf = working_->font();
    wf.setBold(true);
    working_->setFont(wf);
    {
        QPalette p = working_->palette();
        p.setColor(QPalette::WindowText, QColor(130, 0, 0));
        working_->setPalette(p);
    }
    fill(working_, wincolor::toQColor(0xF5F5F5));
    working_->setMinimumSize(248, 24);
    working_->adjustSize();
    working_->move(4, 4);
    working_->hide();

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel2"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    v->addWidget(bevel);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel6"));
    bottom->setFixedHeight(35);
    fill(bottom, wincolor::toQColor(0xD1D1D1));
    auto* bh = new QHBoxLayout(bottom);
    bh->setContentsMargins(10, 0, 10, 0);
    bh->addWidget(squares(bottom));
    bh->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Zatvoriť"), bottom);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setMinimumSize(80, 22);
    bh->addWidget(ok);
    v->addWidget(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

TAktualInfo::~TAktualInfo()
{
    // Closed while the page still loads: the request ends with the window.
    if (manager_)
        for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>()) {
            // abort() emits finished before it returns. Without the disconnect first, showPage
            // would run in the middle of the destructor.
            QObject::disconnect(reply, nullptr, this, nullptr);
            reply->abort();
        }
}

QUrl TAktualInfo::notesUrl(const TMakerService& service, int build, int myBuild)
{
    if (!service.hasService())
        return {};
    return service.url(QStringLiteral("/lib/YpxMenvor/checkVer/getVerInfo.php?buildID=%1&myBuild=%2")
                           .arg(build)
                           .arg(myBuild));
}

void TAktualInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever a hidden window is shown again; the flag keeps the page to
    // one request per window.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TAktualInfo::FormShow()
{
    working_->show();
    working_->raise();
    const QUrl url = notesUrl(service_, build_, myBuild_);
    if (url.isEmpty()) {
        browser_->setPlainText(QStringLiteral("Služba aktualizácií nie je nastavená."));
        working_->hide();
        loaded_ = true;
        // This is sent from inside show(), so a receiver must be connected before the window is
        // shown.
        Q_EMIT pageLoaded();
        return;
    }
    manager_ = std::make_unique<QNetworkAccessManager>();
    httpsfetch::applyProxy(*manager_, net_);
    THttpsFetch settings(net_);
    QNetworkReply* reply = manager_->get(settings.request(url));
    // The window as context ties the connection to its lifetime.
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { showPage(reply); });
}

void TAktualInfo::showPage(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so it may not be deleted here directly; deletion
    // waits for the event loop and the reads below still work.
    reply->deleteLater();
    // Without an HTTP answer the attribute is missing and toInt() gives 0, which falls into the
    // failure branch.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299) {
        // Text with simple markup only: a text browser runs no scripts.
        browser_->setHtml(QString::fromUtf8(reply->readAll()));
        working_->hide();
    } else {
        browser_->setPlainText(QStringLiteral("Novinky aktualizácie sa nepodarilo prevziať."));
        working_->hide();
    }
    // Set before the signal, so a slot that asks loaded() already gets true.
    loaded_ = true;
    Q_EMIT pageLoaded();
}

void TAktualInfo::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}
