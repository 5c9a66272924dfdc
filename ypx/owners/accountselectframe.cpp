/*
 * Lays the choice out as one column: the caption, the list, which takes the spare height, and the
 * button at the right below it. Only the widgets are made here; filling the list and answering the
 * button are left to the user of the public pointers.
 */
#include "ypx/owners/accountselectframe.h"

#include "common/platform/fonts.h"
#include "common/ui/accountentrydelegate.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFrUcetSelect::TFrUcetSelect(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrUcetSelect1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    Label11 = new QLabel(QStringLiteral("Vyberte si účet a stlačte tlačidlo pokračovať ..."), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setFont(fonts::font(QStringLiteral("Arial CE"), 12, true));
    Label11->setTextFormat(Qt::PlainText);
    CBAccount = new QListWidget(this);
    CBAccount->setObjectName(QStringLiteral("CBAccount"));
    CBAccount->setFrameShape(QFrame::NoFrame);
    CBAccount->setItemDelegate(new TAccountEntryDelegate(CBAccount, 30));
    // Four times the 30 given to the delegate above; change both together.
    CBAccount->setMinimumHeight(4 * 30);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Pokračovať"));
    // Disabled from the start, while the list is still empty.
    SpeedButton1->setEnabled(false);
    layout->addWidget(Label11);
    layout->addWidget(CBAccount, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);
}
