/*
 * Builds a page with one plain-text note editor. The hint is put in as real text, not as a Qt
 * placeholder, so reading the editor returns it until it is replaced.
 */
#include "ypx/billing/frvyuctform4.h"

#include "mesgo/filetextfield.h"

#include <QTextEdit>
#include <QVBoxLayout>

TFrVyuctForm4::TFrVyuctForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctForm41"));
    auto* layout = new QVBoxLayout(this);
    poznamka_ = new QTextEdit(this);
    poznamka_->setObjectName(QStringLiteral("Poznamka"));
    poznamka_->setAcceptRichText(false);
    mesgo::holdFileLines(poznamka_);
    poznamka_->setToolTip(QStringLiteral("Miesto pre vloženie poznámky."));
    poznamka_->setPlainText(QStringLiteral("Miesto na vloženie poznámky"));
    layout->addWidget(poznamka_);
}
