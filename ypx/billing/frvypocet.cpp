/*
 * Shows a run in two states that share the same widgets. reset puts the page into the running
 * state, setProgress moves the bar, and showLog turns the page into the closing report. A further
 * run needs reset first, since showLog hides the bar and replaces both texts.
 */
#include "ypx/billing/frvypocet.h"

#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QVBoxLayout>

TFrVypocet::TFrVypocet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVypocet1"));
    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont f = label1_->font();
    f.setPointSize(16);
    f.setBold(true);
    f.setItalic(true);
    label1_->setFont(f);
    layout->addWidget(label1_);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(panel1);
    lPriebeh_ = new QLabel(panel1);
    lPriebeh_->setObjectName(QStringLiteral("LPriebeh"));
    lPriebeh_->setWordWrap(true);
    panelLayout->addWidget(lPriebeh_);
    vyuctPos_ = new QProgressBar(panel1);
    vyuctPos_->setObjectName(QStringLiteral("VyuctPos"));
    panelLayout->addWidget(vyuctPos_);
    layout->addWidget(panel1);
    errMsgBox_ = new QTextEdit(this);
    errMsgBox_->setObjectName(QStringLiteral("ErrMsgBox"));
    errMsgBox_->setReadOnly(true);
    errMsgBox_->setAcceptRichText(false);
    errMsgBox_->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(errMsgBox_, 1);
    reset();
}

void TFrVypocet::reset()
{
    label1_->setText(QStringLiteral("Počkajte prosím."));
    lPriebeh_->setText(QStringLiteral("Prebieha výpočet ..."));
    // Undoes the hiding done by showLog; the bar's maximum stays that of the previous run.
    vyuctPos_->show();
    vyuctPos_->setValue(0);
    errMsgBox_->clear();
}

void TFrVypocet::setProgress(int value, int maximum)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: with an old
    // maximum of 100, the value 150 of 200 would be dropped.
    vyuctPos_->setMaximum(maximum);
    vyuctPos_->setValue(value);
}

void TFrVypocet::showLog(const QStringList& lines)
{
    errMsgBox_->setPlainText(lines.join(QLatin1Char('\n')));
    vyuctPos_->hide();
    label1_->setText(QStringLiteral("Informácie, chyby ..."));
    lPriebeh_->setText(QStringLiteral("Výpočet bol dokončený, ale vyskytli sa hore uvedené chyby. Vypočítané hodnoty "
                                      "zobrazíte tlačidlom ZOBRAZIŤ"));
}
