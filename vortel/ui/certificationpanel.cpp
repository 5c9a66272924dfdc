/*
 * Lets the user certify one payment order: a list of methods, the operation's ID, the
 * certification fields and a button. The list drives the layout, since a change of its index runs
 * CertifBoxChange(), which arranges the fields for that index and shows or hides the button. The
 * bank's data come in through showFields(), the typed code is read with code(), and a click leaves
 * as certifyClicked; nothing is sent from here.
 */
#include "vortel/ui/certificationpanel.h"

#include "vortel/certifyrequest.h"
#include "vortel/ui/certificationfields.h"

#include "common/platform/fonts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortel {

namespace {

QLabel* plainLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format and would render a text with tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TCertificationPanel::TCertificationPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("certificationPanel"));
    auto* heading = plainLabel(this, QStringLiteral("Certifikácia príkazu"), "Label24");
    heading->setFont(fonts::font(QStringLiteral("Arial CE"), 11, true));
    certifBox_ = new QComboBox(this);
    certifBox_->setObjectName(QStringLiteral("CertifBox"));
    certifBox_->addItems(certificationMethods(false));
    idOperacie_ = plainLabel(this, QString(), "IDOperacie");
    fields_ = new TCertifFields(this);
    btCertif_ = new QPushButton(QStringLiteral("Certifikovať platbu"), this);
    btCertif_->setObjectName(QStringLiteral("BtCertif"));
    // Nothing in this class enables the button again; its owner does that through certifyButton().
    btCertif_->setEnabled(false);
    // not a command: the click passed on as this panel's own signal, which the window gives through its settling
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
    code->addWidget(fields_, 1);
    code->addWidget(btCertif_, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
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
    // setCurrentIndex() emits nothing when the index stays the same, so the layout is brought in
    // line by a direct call. After a real change it runs twice, with the same result.
    CertifBoxChange();
}

void TCertificationPanel::CertifBoxChange()
{
    const int item = certifItem();
    fields_->arrange(item);
    btCertif_->setVisible(item == CertifBySms || item == CertifByEok);
}

void TCertificationPanel::showFields(const TCertificationFields& f)
{
    fields_->fill(f);
    idOperacie_->setText(f.operationId);
}

void TCertificationPanel::clearFields()
{
    fields_->clearFields();
}

QString TCertificationPanel::code() const
{
    return fields_->code();
}

} // namespace vortel
