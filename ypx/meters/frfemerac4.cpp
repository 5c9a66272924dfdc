/*
 * Lays out a page with a narrow list on the left and three tabs on the right. Two tabs come from
 * the same pair of helpers, one making the grid of readings and one wrapping it with its button;
 * the third is built in place around a comparison grid and a hint panel. The constructor creates
 * and names the widgets and leaves the grids without data, while the public pointers give other
 * code access to them.
 */
#include "ypx/meters/frfemerac4.h"

#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergriddelegates.h"

#include "mesgo/filetextfield.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives both media the same grid, so a change of columns here reaches the cold and the hot water
// tab alike. The later calls address columns by number: 2 is the serial number and 4 the note.
TMeterGrid* readingsGrid(const QString& name, QWidget* parent)
{
    auto* grid = new TMeterGrid({QStringLiteral("P.č."), QStringLiteral("Dátum"), QStringLiteral("Výr. číslo"),
                                 QStringLiteral("Stav merača"), QStringLiteral("Poznámka")},
                                parent);
    grid->setObjectName(name);
    grid->setItemDelegate(new TReadingGridDelegate(TReadingGridDelegate::House, grid));
    mesgo::holdFileText(grid, {2});
    grid->setColumnWidths({25, 75, 85, 85, 77});
    // The 77 repeats the width column 4 gets in the list above, so the two change together.
    grid->setAdaptiveColumn(4, 77, 59);
    // Locking the row number and the note leaves columns 1 to 3, the date, serial and reading, for
    // typing.
    grid->setLockedColumns({0, 4});
    // A stretched section takes the free width, so the 85 given to the serial column above does
    // not hold once the grid is laid out.
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    return grid;
}

// Takes over a grid and a button that were created under another parent: both move to the new page
// and are deleted with it. The button stands at the right above the grid, and the grid takes the
// remaining height.
QWidget* readingsPage(const QString& pageName, TMeterGrid* grid, QPushButton* button, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(pageName);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    grid->setParent(page);
    button->setParent(page);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(button);
    v->addLayout(top);
    v->addWidget(grid, 1);
    return page;
}

} // namespace

TFrFEMerac4::TFrFEMerac4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrFEMerac41"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(QStringLiteral("Hromadná korekcia meračov"), this);
    // A copy of the label's own font, so family and size stay as they are; the heading of the list
    // uses it again.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);

    auto* h = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* fsHeading = new QLabel(QStringLiteral("FS"), this);
    fsHeading->setFont(bold);
    fsList = new QListWidget(this);
    fsList->setObjectName(QStringLiteral("fsList"));
    fsList->setMaximumWidth(60);
    left->addWidget(fsHeading);
    left->addWidget(fsList, 1);
    h->addLayout(left);

    TabSh = new QTabWidget(this);
    TabSh->setObjectName(QStringLiteral("TabSh"));
    MeracDomSV = readingsGrid(QStringLiteral("MeracDomSV"), this);
    MeracDomTV = readingsGrid(QStringLiteral("MeracDomTV"), this);
    BtMoznosti = new QPushButton(QStringLiteral("Možnosti"), this);
    BtMoznosti->setObjectName(QStringLiteral("BtMoznosti"));
    BtMoznosti2 = new QPushButton(QStringLiteral("Možnosti"), this);
    BtMoznosti2->setObjectName(QStringLiteral("BtMoznosti2"));
    // The order of the addTab calls fixes the tab numbers and has to agree with the enum Tab: cold
    // water 0, hot water 1, correction 2.
    TabSh->addTab(readingsPage(QStringLiteral("TabShSVDom"), MeracDomSV, BtMoznosti, TabSh),
                  QStringLiteral("Stav merača SV"));
    TabSh->addTab(readingsPage(QStringLiteral("TabShTVDom"), MeracDomTV, BtMoznosti2, TabSh),
                  QStringLiteral("Stav merača TÚV"));

    auto* korPage = new QWidget(TabSh);
    korPage->setObjectName(QStringLiteral("TabShDomV"));
    auto* kv = new QVBoxLayout(korPage);
    kv->setContentsMargins(4, 4, 4, 4);
    // The last three columns have no heading and get width 0 below, so they carry values without
    // being seen.
    MeracDomKor = new TMeterGrid({QStringLiteral("Obdobie"), QStringLiteral("Typ"), QStringLiteral("Dom"),
                                  QStringLiteral("Byty"), QStringLiteral("Korigovať na"), QString(), QString(),
                                  QString()},
                                 korPage);
    MeracDomKor->setObjectName(QStringLiteral("MeracDomKor"));
    MeracDomKor->setColumnWidths({130, 30, 80, 80, 100, 0, 0, 0});
    MeracDomKor->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Only the target is typed; the hidden columns hold what the fill
    // wrote for the correction.
    MeracDomKor->setLockedColumns({0, 1, 2, 3, 5, 6, 7});
    kv->addWidget(MeracDomKor, 1);
    InfoPanel = new QWidget(korPage);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    auto* ih = new QHBoxLayout(InfoPanel);
    ih->setContentsMargins(0, 0, 0, 0);
    Button1 = new QPushButton(QStringLiteral("Korekcia podľa domu"), InfoPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* info = new QLabel(QStringLiteral("Tlačidlo nastaví stĺpec „Korigovať na“ na spotrebu zistenú centrálnym "
                                           "meračom domu."),
                            InfoPanel);
    info->setWordWrap(true);
    ih->addWidget(Button1);
    ih->addWidget(info, 1);
    kv->addWidget(InfoPanel);
    // An explicit hide keeps the panel hidden even when its tab is shown, until something calls
    // show on it.
    InfoPanel->hide();
    TabSh->addTab(korPage, QStringLiteral("Korekcia merača domu"));
    h->addWidget(TabSh, 1);
    v->addLayout(h, 1);
}
