#include "vortel/ui/certificationpanel.h"

#include "common/platform/fonts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace vortel {

namespace {

// Every letter of the code as a capital, as it is typed.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QLabel* plainLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TCertificationPanel::TCertificationPanel(QWidget* parent, bool withPrepareForSigning)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("certificationPanel"));
    auto* heading = plainLabel(this, QStringLiteral("Certifikácia príkazu"), "Label24");
    heading->setFont(fonts::font(QStringLiteral("Arial CE"), 11, true));
    certifBox_ = new QComboBox(this);
    certifBox_->setObjectName(QStringLiteral("CertifBox"));
    QStringList items{QStringLiteral("Certifikovať cez SMS"), QStringLiteral("Certifikovať s EOK")};
    if (withPrepareForSigning)
        items.append(QStringLiteral("Pripraviť na podpis"));
    certifBox_->addItems(items);
    idOperacie_ = plainLabel(this, QString(), "IDOperacie");

    const std::pair<const char*, const char*> named[] = {
        {"Label16", "ZUCTU"}, {"Label17", "NAUCET"}, {"Label18", "SPECSYM"}, {"Label19", "CIASTKA"}, {"Label20", "KODOPER"}};
    const QStringList texts = {QStringLiteral("Z UCTU"), QStringLiteral("NA ÚČET"), QStringLiteral("ŠPEC. SYMBOL"),
                               QStringLiteral("ČIASTKA"), QStringLiteral("KÓD OPERÁCIE")};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(1);
    for (int i = 0; i < 5; ++i) {
        auto* caption = plainLabel(this, texts[i], named[i].first);
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(named[i].second));
        // What the bank sent, copied into the calculator: nothing to edit.
        field->setReadOnly(true);
        field->setMinimumWidth(100);
        captions_.append(caption);
        fields_.append(field);
        grid->addWidget(caption, 0, i);
        grid->addWidget(field, 1, i);
    }
    prompt_ = plainLabel(this, QString(), "Label21");
    certif_ = new QLineEdit(this);
    certif_->setObjectName(QStringLiteral("CERTIF"));
    certif_->setMaxLength(255);
    certif_->setValidator(new TUpperCaseValidator(certif_));
    btCertif_ = new QPushButton(QStringLiteral("Certifikovať platbu"), this);
    btCertif_->setObjectName(QStringLiteral("BtCertif"));
    btCertif_->setEnabled(false);
    connect(btCertif_, &QPushButton::clicked, this, &TCertificationPanel::certifyClicked);
    connect(certifBox_, &QComboBox::currentIndexChanged, this, [this] { CertifBoxChange(); });

    auto* head = new QHBoxLayout;
    head->addWidget(heading);
    head->addSpacing(12);
    head->addWidget(plainLabel(this, QStringLiteral("ID:"), "Label15"));
    head->addWidget(idOperacie_);
    head->addStretch(1);
    head->addWidget(certifBox_);
    auto* code = new QHBoxLayout;
    code->addWidget(prompt_);
    code->addWidget(certif_, 1);
    code->addWidget(btCertif_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addLayout(grid);
    layout->addLayout(code);
    CertifBoxChange();
}

int TCertificationPanel::certifItem() const
{
    return certifBox_->currentIndex();
}

void TCertificationPanel::setCertifItem(int item)
{
    certifBox_->setCurrentIndex(item);
    CertifBoxChange();
}

void TCertificationPanel::CertifBoxChange()
{
    const int item = certifItem();
    const bool withCode = item == CertifBySms || item == CertifByEok;
    for (QWidget* w : fields_)
        w->setVisible(item == CertifByEok);
    for (QWidget* w : captions_)
        w->setVisible(item == CertifByEok);
    certif_->setVisible(withCode);
    btCertif_->setVisible(withCode);
    prompt_->setText(item == CertifBySms   ? QStringLiteral("Vložte SMS kód")
                     : item == CertifByEok ? QStringLiteral("Vložte certifikačný kód z kalkulátoru EOK")
                                           : QString());
}

void TCertificationPanel::showFields(const TCertificationFields& f)
{
    const QString values[] = {f.fromAccount, f.toAccount, f.specSymbol, f.amount, f.operationCode};
    for (int i = 0; i < 5; ++i)
        fields_[i]->setText(values[i]);
    idOperacie_->setText(f.operationId);
    certif_->clear();
}

void TCertificationPanel::clearFields()
{
    for (QLineEdit* field : fields_)
        field->clear();
    certif_->clear();
}

QString TCertificationPanel::code() const
{
    return certif_->text();
}

} // namespace vortel
