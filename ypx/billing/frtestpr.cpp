/*
 * Builds a page of a title, a read-only log and a bottom row with a status text and a progress
 * bar. It has no logic of its own: whoever runs the test drives the four widgets through the
 * accessors.
 */
#include "ypx/billing/frtestpr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QVBoxLayout>

TFrTestPr::TFrTestPr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrTestPr1"));
    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(QStringLiteral("Test integrity predpisov. Počkajte prosím ..."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels does not change with the screen's DPI, unlike one in points.
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    label1_->setFont(f);
    layout->addWidget(label1_);
    errMsgBox_ = new QTextEdit(this);
    errMsgBox_->setObjectName(QStringLiteral("ErrMsgBox"));
    errMsgBox_->setReadOnly(true);
    errMsgBox_->setAcceptRichText(false);
    // A long message stays on one line and scrolls sideways.
    errMsgBox_->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(errMsgBox_, 1);
    auto* panel = new QHBoxLayout;
    lPriebeh_ = new QLabel(QStringLiteral("Prebieha výpočet ..."), this);
    lPriebeh_->setObjectName(QStringLiteral("LPriebeh"));
    panel->addWidget(lPriebeh_);
    vyuctPos_ = new QProgressBar(this);
    vyuctPos_->setObjectName(QStringLiteral("VyuctPos"));
    vyuctPos_->setTextVisible(false);
    panel->addWidget(vyuctPos_, 1);
    layout->addLayout(panel);
}
