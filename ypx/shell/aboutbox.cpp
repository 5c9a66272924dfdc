/*
 * Shows the program's name and version, two mail addresses, a library notice, a painted banner and
 * a closing bar. The constructor lays out everything, and only the version text waits for
 * showEvent. A click on an address builds a mailto link from the label's own text and hands it to
 * the desktop's mail program.
 */
#include "ypx/shell/aboutbox.h"

#include "common/platform/contact.h"

#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/startform.h"
#include "common/platform/versiontext.h"

#include "common/platform/wincolor.h"
#include "common/ui/dbgloger.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("AboutBox");
const QColor kBackground(253, 251, 247);
const QColor kBar(209, 209, 209);
// Shared by the banner's title and the squares in the bar, so that the two match.
const QColor kDarkRed = wincolor::toQColor(130);


// Held as UTF-8 bytes, so it has to pass through QString::fromUtf8 on its way to the view, or the
// accented letters would be garbled.
const char* const kNotice =
    "<p>Program je postavený na knižnici Qt (The Qt Company Ltd.), ktorá sa používa za podmienok "
    "licencie GNU LGPL verzie 3. Jej súčasťou je aj sieťový klient programu, ktorým sa pripája k "
    "službám banky a k aktualizáciám (HTTPS so skontrolovaným certifikátom servera).</p>"
    "<p>Zdrojové texty knižnice Qt sú dostupné na adrese https://download.qt.io/.</p>";

// The banner across the bottom: the program's name on a gradient.
QPixmap banner(int width, int height)
{
    // A new pixmap has undefined contents, so the gradient must cover all of it before any text is
    // drawn.
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0.0, QColor(245, 245, 245));
    gradient.setColorAt(1.0, QColor(222, 214, 204));
    p.fillRect(pixmap.rect(), gradient);
    p.setPen(kDarkRed);
    p.setFont(programFont(36, true));
    p.drawText(pixmap.rect().adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ypx Menvor"));
    p.setPen(QColor(90, 90, 90));
    p.setFont(programFont(14));
    // Moving the top edge by 60 moves the centred line by half of that: at height 124 the title is
    // centred on 62 and this line on 92.
    p.drawText(pixmap.rect().adjusted(24, 60, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Program pre správu spoločenstva"));
    return pixmap;
}

// Three small dark red squares at the left of the bottom bar.
class TBarMarks : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {40, 10}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Squares of 6 start at 0, 12 and 24, so the last ends at 30 of the hinted 40. At the
        // bar's height of 35 their top is (35 - 6) / 2 = 14.
        for (int i = 0; i < 3; ++i)
            p.fillRect(i * 12, (height() - 6) / 2, 6, 6, kDarkRed);
    }
};

} // namespace

// The caption goes in as it is, without any escaping, so it must be a bare address.
QString TAboutBox::mailAddress(const QString& caption)
{
    return QStringLiteral("mailto:") + caption;
}

TAboutBox::TAboutBox(TMainFormLink& main, QWidget* parent) : QDialog(parent)
{
    Q_UNUSED(main);
    setObjectName(kName);
    setWindowTitle(QStringLiteral("O programe"));
    setBackgroundColour(this, kBackground);

    auto* heading = new QLabel(QStringLiteral("Ypx Menvor – program pre správu spoločenstva vlastníkov bytov"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(programFont(16, true));
    heading->setWordWrap(true);
    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setFont(programFont(12, true));

    auto* mailRow = new QHBoxLayout;
    auto* mail = new QLabel(QStringLiteral("e-mail:"), this);
    mail->setFont(programFont(12, true));
    StaticText2 = new TLinkLabel(contact::supportAddress(), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText1 = new TLinkLabel(contact::officeAddress(), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    for (TLinkLabel* link : {StaticText2, StaticText1}) {
        QFont underlined = programFont(12);
        underlined.setUnderline(true);
        link->setFont(underlined);
        // The address is read from the label at the click, so the visible text is also the target
        // and may hold nothing else.
        connect(link, &TLinkLabel::clicked, this,
                [link]() { QDesktopServices::openUrl(QUrl(mailAddress(link->text()))); });
    }
    // The window's own layout sets no spacing, which this row would take
    // over: "e-mail:" stands a blank's width from the first address.
    mailRow->setSpacing(mail->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 2);
    mailRow->addWidget(mail);
    mailRow->addWidget(StaticText2);
    mailRow->addSpacing(12);
    mailRow->addWidget(StaticText1);
    mailRow->addStretch();

    auto* notice = new QTextBrowser(this);
    notice->setObjectName(QStringLiteral("RichEdit1"));
    notice->setFrameShape(QFrame::NoFrame);
    notice->setHtml(QString::fromUtf8(kNotice));
    notice->setMinimumSize(433, 121);
    QPalette pal = notice->palette();
    // A text view paints its background with Base rather than Window, so this is the role that
    // makes the notice blend into the window.
    pal.setColor(QPalette::Base, kBackground);
    notice->setPalette(pal);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image2"));
    // Painted once, at the window's least width. The label does not scale its pixmap, so a larger
    // window leaves the banner at this size.
    image->setPixmap(banner(592, 124));
    image->setMinimumSize(592, 124);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedHeight(35);
    setBackgroundColour(bar, kBar);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 8, 0);
    barRow->addWidget(new TBarMarks(bar));
    barRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("Zatvoriť"), bar);
    close->setObjectName(QStringLiteral("Button1"));
    // Makes Enter close the window.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    barRow->addWidget(close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 8);
    body->addWidget(heading);
    body->addWidget(Version);
    body->addLayout(mailRow);
    // The stretch gives spare height to the notice, while the rows above it keep theirs.
    body->addWidget(notice, 1);
    auto* layout = new QVBoxLayout(this);
    // Without outer margins and spacing the banner and the bar meet each other and the window's
    // edge; body brings margins of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(image);
    layout->addWidget(bar);
    setMinimumSize(592, 377);

    new DbgLoger(this, kName);
    splashStepProgress();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Set at each showing and before the base handler, as the constructor leaves the label empty.
    Version->setText(QStringLiteral("Verzia ") + versiontext::fullText());
    QDialog::showEvent(event);
}
