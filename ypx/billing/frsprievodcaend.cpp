/*
 * Builds a static page with a bold waiting line and a line saying that the finished billing is
 * being opened; the trailing stretch keeps both at the top, and the page has no further behaviour.
 */
#include "ypx/billing/frsprievodcaend.h"

#include <QLabel>
#include <QVBoxLayout>

TFrSprievodcaEnd::TFrSprievodcaEnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrSprievodcaEnd1"));
    auto* layout = new QVBoxLayout(this);
    auto* wait = new QLabel(QStringLiteral("Počkajte prosím ..."), this);
    wait->setObjectName(QStringLiteral("Label1"));
    QFont f = wait->font();
    f.setPointSize(14);
    f.setBold(true);
    wait->setFont(f);
    layout->addWidget(wait);
    auto* opening = new QLabel(QStringLiteral("Otvára sa vypracované vyúčtovanie."), this);
    opening->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(opening);
    layout->addStretch();
}
