/*
 * Builds one grid of five read-only value fields with captions, plus a prompt and an editable code
 * field, then shows or hides parts of it by method. Filling and arranging are independent: a
 * change of method leaves the texts alone, and new values leave the visibility alone.
 */
#include "vortel/ui/certificationfields.h"

#include "vortel/ui/formcontrols.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vortel {

TCertifFields::TCertifFields(QWidget* parent)
    : QWidget(parent)
{
    // The three arrays run in parallel, and fill() relies on the same order: index 3 is CIASTKA
    // here and the amount there.
    const char* const names[] = {"ZUCTU", "NAUCET", "SPECSYM", "CIASTKA", "KODOPER"};
    const char* const captionNames[] = {"Label16", "Label17", "Label18", "Label19", "Label20"};
    const char* const captions[] = {"Z UCTU", "NA ÚČET", "ŠPEC. SYMBOL", "ČIASTKA", "KÓD OPERÁCIE"};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        captions_[i] = formLabel(this, QString::fromUtf8(captions[i]), captionNames[i]);
        QFont small = captions_[i]->font();
        small.setPointSize(7);
        captions_[i]->setFont(small);
        captions_[i]->setIndent(3);
        fields_[i] = formEdit(this, names[i]);
        fields_[i]->setReadOnly(true);
        fields_[i]->setMinimumWidth(80);
        grid->addWidget(captions_[i], 0, i);
        grid->addWidget(fields_[i], 1, i);
        grid->setColumnStretch(i, 1);
    }
    prompt_ = formLabel(this, QString(), "Label21");
    prompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    certif_ = formEdit(this, "CERTIF");
    typeCapitals(certif_);
    // The prompt spans columns 0 to 3, so the code field stands under the fifth value.
    grid->addWidget(prompt_, 2, 0, 1, 4);
    grid->addWidget(certif_, 2, 4);
    arrange(0);
}

void TCertifFields::arrange(int method)
{
    const bool eok = method == 1;
    for (int i = 0; i < 5; ++i) {
        fields_[i]->setVisible(eok);
        captions_[i]->setVisible(eok);
    }
    prompt_->setText(certificationPrompt(method));
    // Hiding keeps the text, so code() still returns what was typed before.
    certif_->setVisible(method == 0 || method == 1);
}

void TCertifFields::fill(const TCertificationFields& data)
{
    const QString values[] = {data.fromAccount, data.toAccount, data.specSymbol, data.amount, data.operationCode};
    for (int i = 0; i < 5; ++i) {
        fields_[i]->setText(values[i]);
        // setText leaves the cursor at the end; moving it back shows a long value from its start.
        fields_[i]->setCursorPosition(0);
    }
    certif_->clear();
}

void TCertifFields::clearFields()
{
    for (QLineEdit* field : fields_)
        field->clear();
    certif_->clear();
}

QString TCertifFields::code() const
{
    return certif_->text();
}

} // namespace vortel
