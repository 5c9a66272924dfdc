/*
 * Builds the heat price page: a price grid without cell editing, its buttons, and below them an
 * entry panel that is hidden at first. The panel's two period boxes, price field and FS box take
 * the input instead of the grid. showPanel and hidePanel switch the panel and keep skrytyPanel_ in
 * step with it, and the click methods of the class go through these two. The constructor connects
 * no signals and leaves the grid and the boxes empty.
 */
#include "ypx/meters/frteplo2.h"

#include "common/platform/fonts.h"
#include "common/text/numberinput.h"
#include "mesgo/fieldkind.h"
#include "ypx/meters/heatgriddelegates.h"
#include "ypx/meters/heatpricerows.h"
#include "ypx/meters/metergrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFrTeplo2::TFrTeplo2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrTeplo21"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Cena tepla podľa obdobia"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::font(QStringLiteral("Arial"), 12, true));
    v->addWidget(Label1);

    QStringList titles;
    // The titles run through kFs inclusive, so the grid gets kFs + 1 columns in the order
    // heatprices numbers them.
    for (int c = 0; c <= heatprices::kFs; ++c)
        titles << heatprices::columnTitle(c);
    TabCena = new TMeterGrid(titles, this);
    TabCena->setObjectName(QStringLiteral("TabCena"));
    TabCena->setRowCount(0);
    TabCena->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no edit triggers neither a double click nor a key opens a cell editor, and a selected
    // row stands for a whole price period.
    TabCena->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabCena->setColumnWidths({25, 100, 100, 100, 50});
    TabCena->horizontalHeader()->setSectionResizeMode(heatprices::kCena, QHeaderView::Stretch);
    TabCena->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TabCena->horizontalHeader()->setFixedHeight(18);
    look = new THeatPriceDelegate(TabCena);
    TabCena->setItemDelegate(look);
    v->addWidget(TabCena, 1);

    auto* buttons = new QHBoxLayout;
    BtDel = new QPushButton(QStringLiteral("Vymazať"), this);
    BtDel->setObjectName(QStringLiteral("BtDel"));
    BtOprav = new QPushButton(QStringLiteral("Opraviť"), this);
    BtOprav->setObjectName(QStringLiteral("BtOprav"));
    BtAdd = new QPushButton(QStringLiteral("Pridať cenu"), this);
    BtAdd->setObjectName(QStringLiteral("BtAdd"));
    for (QPushButton* b : {BtDel, BtOprav, BtAdd}) {
        // Enter pressed in the price field must not press one of these buttons, as it could with
        // an auto-default button in a dialog.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);

    PanelAdd = new QWidget(this);
    PanelAdd->setObjectName(QStringLiteral("PanelAdd"));
    // The panel has three rows: the hint across six columns, the labels, and under them the
    // fields. The two tool buttons sit in columns 4 and 5 of the field row with no label above.
    auto* panel = new QGridLayout(PanelAdd);
    panel->setContentsMargins(0, 6, 0, 0);
    auto* hint = new QLabel(QStringLiteral("Vyberte obdobie a  zadajte cenu"), PanelAdd);
    hint->setObjectName(QStringLiteral("Label2"));
    panel->addWidget(hint, 0, 0, 1, 6);
    LabelOd = new QLabel(QStringLiteral("Platnost Od"), PanelAdd);
    LabelOd->setObjectName(QStringLiteral("LabelOd"));
    LabelDo = new QLabel(QStringLiteral("Platnost Do"), PanelAdd);
    LabelDo->setObjectName(QStringLiteral("LabelDo"));
    auto* labelCena = new QLabel(QStringLiteral("Cena tepla"), PanelAdd);
    labelCena->setObjectName(QStringLiteral("LabelCena"));
    auto* labelFs = new QLabel(QStringLiteral("FS"), PanelAdd);
    labelFs->setObjectName(QStringLiteral("LabelFS"));
    ObdobieOd = new QComboBox(PanelAdd);
    ObdobieOd->setObjectName(QStringLiteral("ObdobieOd"));
    ObdobieDo = new QComboBox(PanelAdd);
    ObdobieDo->setObjectName(QStringLiteral("ObdobieDo"));
    Suma = new QLineEdit(PanelAdd);
    Suma->setObjectName(QStringLiteral("Suma"));
    Suma->setMaxLength(255);
    {
        // A heat price goes into the price grid as typed, read there as a
        // price: never below 0.
        numinput::Limits price = numinput::anyAmount();
        price.negative = false;
        mesgo::declareKind(Suma, mesgo::numberKind(QStringLiteral("Cena tepla"), price));
    }
    CBfs = new QComboBox(PanelAdd);
    CBfs->setObjectName(QStringLiteral("CBfs"));
    for (QComboBox* box : {ObdobieOd, ObdobieDo})
        box->setMinimumContentsLength(10);
    CBfs->setMinimumContentsLength(3);
    BtStorno = new QToolButton(PanelAdd);
    BtStorno->setObjectName(QStringLiteral("BtStorno"));
    BtStorno->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BtStorno->setToolTip(QStringLiteral("Zrušiť"));
    BtOk = new QToolButton(PanelAdd);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtOk->setToolTip(QStringLiteral("Potvrdiť"));
    panel->addWidget(LabelOd, 1, 0);
    panel->addWidget(LabelDo, 1, 1);
    panel->addWidget(labelCena, 1, 2);
    panel->addWidget(labelFs, 1, 3);
    panel->addWidget(ObdobieOd, 2, 0);
    panel->addWidget(ObdobieDo, 2, 1);
    panel->addWidget(Suma, 2, 2);
    panel->addWidget(CBfs, 2, 3);
    panel->addWidget(BtStorno, 2, 4);
    panel->addWidget(BtOk, 2, 5);
    // Spare width goes to the price field, the one column with a stretch factor.
    panel->setColumnStretch(2, 1);
    v->addWidget(PanelAdd);
    // Must agree with skrytyPanel_, which starts as true: if the panel began visible, hidePanel
    // would return early and leave it on screen.
    PanelAdd->hide();
}

void TFrTeplo2::showPanel()
{
    // The flag holds the page's own choice, while isVisible() would also be false whenever the
    // window around the page is hidden.
    if (!skrytyPanel_)
        return;
    PanelAdd->show();
    skrytyPanel_ = false;
}

void TFrTeplo2::hidePanel()
{
    // A repeated call changes nothing, so confirming while the panel is hidden has no effect on
    // it.
    if (skrytyPanel_)
        return;
    PanelAdd->hide();
    skrytyPanel_ = true;
}
