#include "ypx/meters/frfemerac7.h"

#include "ypx/meters/metergrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrFEMerac7::TFrFEMerac7(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrFEMerac71"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    TabCena = new TMeterGrid({QStringLiteral("P.č."), QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Typ"),
                              QStringLiteral("Sk/m3"), QStringLiteral("Náklady"), QStringLiteral("Množstvo"),
                              QStringLiteral("FS")},
                             this);
    TabCena->setObjectName(QStringLiteral("TabCena"));
    TabCena->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabCena->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabCena->setColumnWidths({30, 80, 80, 40, 70, 80, 70, 35});
    v->addWidget(TabCena, 1);

    PForm = new QWidget(this);
    PForm->setObjectName(QStringLiteral("PForm"));
    auto* h = new QHBoxLayout(PForm);
    h->setContentsMargins(0, 0, 0, 0);
    CBfs = new QComboBox(PForm);
    CBfs->setObjectName(QStringLiteral("CBfs"));
    h->addWidget(new QLabel(QStringLiteral("FS"), PForm));
    h->addWidget(CBfs);
    h->addStretch(1);
    PForm->hide();
    v->addWidget(PForm);
}
