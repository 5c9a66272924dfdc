/*
 * Shows a small frameless window during start-up, with a bar along its lower edge that grows as
 * steps are reported. The free functions pass each report to the one registered splash, or do
 * nothing when there is none. Each report also processes pending events, so the change can be
 * drawn while the caller is still busy. A timer started at the first show closes the window once
 * the main window is visible.
 */
#include "ypx/shell/startform.h"

#include "common/platform/versiontext.h"

#include "common/ui/ownerdraw.h"
#include "common/ui/shape.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
// Not owned here and not cleared by the class, so whoever registers a splash must set null before
// deleting it.
TStartForm* gSplash = nullptr;
constexpr int kBarFull = 182;
} // namespace

TStartForm* startSplash() { return gSplash; }
void setStartSplash(TStartForm* splash) { gSplash = splash; }

void splashStepProgress()
{
    if (gSplash)
        gSplash->StepProgress();
}

void splashSetInfoText(const QString& text)
{
    if (gSplash)
        gSplash->SetInfoText(text);
}

TStartForm::TStartForm(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(QStringLiteral("Štart programu"));
    setFixedSize(356, 245);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(253, 251, 247));
    setPalette(pal);

    auto* title = new QLabel(QStringLiteral("Ypx Menvor"), this);
    QFont big = title->font();
    big.setPixelSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setGeometry(20, 60, 320, 40);

    progr_ = new TShape(this);
    progr_->setObjectName(QStringLiteral("Progr"));
    progr_->setBrushColor(QColor(130, 0, 0));
    progr_->setPenColor(QColor(130, 0, 0));
    // The bar starts with no width. At its full 182 pixels it ends at pixel 352, just short of the
    // frame's right edge, which covers 353 to 355.
    progr_->setGeometry(171, 239, 0, 3);

    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(20, 215, 320, 18);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(20, 100, 320, 18);
    for (int i = 0; i < 4; ++i) {
        li_[i] = new QLabel(this);
        li_[i]->setObjectName(QStringLiteral("Li%1").arg(i + 1));
        li_[i]->setGeometry(200, 8 + 14 * i, 150, 14);
        li_[i]->setTextFormat(Qt::PlainText);
    }

    timerStartForm_ = new QTimer(this);
    timerStartForm_->setObjectName(QStringLiteral("TimerStartForm"));
    timerStartForm_->setInterval(5000);
    connect(timerStartForm_, &QTimer::timeout, this, &TStartForm::TimerStartFormTimer); // not a derived figure: start
}

void TStartForm::setTimerInterval(int ms)
{
    timerStartForm_->setInterval(ms);
}

void TStartForm::SetInfoText(const QString& text)
{
    label4_->setText(text);
    // This runs queued timer ticks as well as paints, so the splash may close inside this call.
    QCoreApplication::processEvents();
}

void TStartForm::StepProgress()
{
    ++steps_;
    progr_->resize(barWidth(), progr_->height());
    QCoreApplication::processEvents();
}

int TStartForm::barWidth() const
{
    // kStepTotal is a double, so the division keeps its fraction: 13 steps give 0.5 * 182 = 91
    // pixels.
    return int(steps_ / kStepTotal * kBarFull);
}

QString TStartForm::infoText() const { return label4_->text(); }

QString TStartForm::infoLine(int line) const
{
    return line >= 1 && line <= 4 ? li_[line - 1]->text() : QString();
}

void TStartForm::setInfoLine(int line, const QString& text)
{
    if (line >= 1 && line <= 4)
        li_[line - 1]->setText(text);
}

void TStartForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    label2_->setText(versiontext::shortText());
    QCoreApplication::processEvents();
    if (!shownOnce_) {
        shownOnce_ = true;
        timerStartForm_->start();
    }
}

void TStartForm::TimerStartFormTimer()
{
    // While the main window is unset or hidden the timer keeps running, and the check is made
    // again after the next interval.
    if (mainWindow_ && mainWindow_->isVisible()) {
        timerStartForm_->stop();
        close();
    }
}

void TStartForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 3));
    const int w = width(), h = height();
    p.drawLine(1, h - 5, 1, 1);
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    p.drawLine(w - 2, h - 2, 1, h - 2);
    p.drawLine(1, h - 2, 1, h - 6);
}
