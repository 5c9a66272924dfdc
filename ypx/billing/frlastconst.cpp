/*
 * Builds the page where owners' person-months are edited, helped by a small calculator. showData
 * loads the column from the billing session; a taken edit goes back through store, which writes it
 * and then shows the house total the session gives. The calculator's rows run into a sum label,
 * and the use button copies that sum to the selected owner's row. Grid rows and the model's owner
 * list share one index. Loading and storing do nothing until setSession has been called, and the
 * model has to outlive the page.
 */
#include "ypx/billing/frlastconst.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/wincolor.h"
#include "ypx/billing/billingsession.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/ownergrid.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Plain text keeps a caption that contains tags from being rendered as rich text. The object name
// lets the label be found with findChild; the parent owns it.
QLabel* boldLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

// The panel belongs to the parent and starts hidden. Because the hide is explicit, showing the
// page does not bring it up; the holder of the pointer has to call setVisible, as setWarning does.
QWidget* makeWarningPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("WarningPanel"));
    auto* layout = new QVBoxLayout(panel);
    for (const QString& text : {QStringLiteral("Pozor !!!"),
                                QStringLiteral("Pridané nové vyúčtovanie, skontrolujte správnosť údajov")}) {
        auto* label = boldLabel(text, QString(), panel);
        label->setWordWrap(true);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, wincolor::toQColor(213));
        label->setPalette(p);
        layout->addWidget(label);
    }
    panel->hide();
    return panel;
}

TFrLastConst::TFrLastConst(const YpxModel& model, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrLastConst1"));
    auto* layout = new QGridLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(boldLabel(QStringLiteral("Byt"), QStringLiteral("Label6"), this));
    header->addWidget(boldLabel(QStringLiteral("Meno"), QStringLiteral("Label7"), this), 1);
    header->addWidget(boldLabel(QStringLiteral("osm"), QStringLiteral("Label9"), this));
    layout->addLayout(header, 0, 0);
    tabNaj_ = new TOwnerGrid(model, TOwnerGridDelegate::PersonMonths, QStringLiteral("TabNaj"), this);
    tabNaj_->setMinimumWidth(260);
    layout->addWidget(tabNaj_, 1, 0, 3, 1);
    mesgo::whenLeft(this, tabNaj_, &TOwnerGrid::valueEdited, [this]() { store(); }, mesgo::commitOpenEditor(tabNaj_));
    connect(tabNaj_, &QTableWidget::currentCellChanged, this, [this, &model](int row) {
        // Qt reports row -1 when no cell is current, for instance after the rows are removed. Such
        // a row, or one past the owner list, yields no name and so disables the use button.
        const bool any = !model.NajomniciList.isEmpty() && row >= 0 && row < model.NajomniciList.Count();
        showUseFor(any ? model.NajomniciList.Items(row)->priezvisko : std::optional<QString>());
    });

    auto* helper = new QVBoxLayout;
    helper->addWidget(boldLabel(QStringLiteral("Pomocník výpočtu [osm]"), QStringLiteral("Label2"), this));
    tabHelp_ = new QTableWidget(5, 2, this);
    tabHelp_->setObjectName(QStringLiteral("TabHelp"));
    tabHelp_->setHorizontalHeaderLabels({QStringLiteral("Osoby"), QStringLiteral("Mesiace")});
    tabHelp_->verticalHeader()->hide();
    tabHelp_->verticalHeader()->setDefaultSectionSize(20);
    tabHelp_->setColumnWidth(0, 85);
    tabHelp_->setColumnWidth(1, 85);
    tabHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars are off, so the height has to hold all five rows: 5 * 20 plus the header
    // and 4, which makes 128 for a header of 24. Change the row count, the section size and this
    // sum together.
    tabHelp_->setFixedHeight(5 * 20 + tabHelp_->horizontalHeader()->sizeHint().height() + 4);
    // The sum follows every cell taken, however it was left (Enter, Tab, a
    // click elsewhere): "Použiť" stores the sum shown.
    mesgo::whenLeft(this, tabHelp_, &QTableWidget::itemChanged, [this]() { sumCalculator(); });
    // A row with an empty cell adds nothing; no one has a part of a person
    // or of a month.
    auto* helpCells = new TNumberCellDelegate(tabHelp_);
    numinput::Limits persons = wholeCell(3);
    persons.why = "a helper row with an empty cell adds nothing to the sum";
    numinput::Limits months = wholeCell(2, {}, 12.0);
    months.why = persons.why;
    helpCells->setNumberColumn(0, {QStringLiteral("Osoby"), persons, {}});
    helpCells->setNumberColumn(1, {QStringLiteral("Mesiace"), months, {}});
    tabHelp_->setItemDelegate(helpCells);
    helper->addWidget(tabHelp_);
    auto* sum = new QHBoxLayout;
    sum->addWidget(new QLabel(QStringLiteral("Suma [osm]:"), this));
    sum->itemAt(0)->widget()->setObjectName(QStringLiteral("Label5"));
    lSumaOsm_ = new QLabel(this);
    lSumaOsm_->setObjectName(QStringLiteral("LSumaOsm"));
    lSumaOsm_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sum->addWidget(lSumaOsm_, 1);
    helper->addLayout(sum);
    btUse_ = new QPushButton(this);
    btUse_->setObjectName(QStringLiteral("BTUse"));
    showUseFor(std::nullopt);
    mesgo::command(this, btUse_, [this]() { use(); });
    helper->addWidget(btUse_);
    auto* button1 = new QPushButton(QStringLiteral("Nastaviť východzie osobomesiace"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, [this]() { defaults(); }); // reads nothing typed: the defaults
    helper->addWidget(button1);
    warning_ = makeWarningPanel(this);
    helper->addWidget(warning_);
    helper->addStretch();
    layout->addLayout(helper, 1, 1);
    auto* house = new QHBoxLayout;
    house->addWidget(new QLabel(QStringLiteral("Osobomesiace celého domu "), this));
    house->itemAt(0)->widget()->setObjectName(QStringLiteral("Label1"));
    lOsmDom_ = new QLabel(QStringLiteral("0"), this);
    lOsmDom_->setObjectName(QStringLiteral("LOsmDom"));
    QFont big = lOsmDom_->font();
    big.setPointSize(16);
    big.setBold(true);
    lOsmDom_->setFont(big);
    house->addWidget(lOsmDom_);
    house->addStretch();
    layout->addLayout(house, 3, 1);
    layout->setColumnStretch(0, 1);
}

void TFrLastConst::showData()
{
    if (!session_)
        return;
    tabNaj_->setColumn(spotreba::showPersonMonths(*session_));
    showHouseTotal();
}

void TFrLastConst::clear()
{
    // The owner rows are dropped, but the calculator below only loses its cell items: its five
    // rows and headers stay, and sumCalculator reads the absent items as empty text.
    tabNaj_->setRowCount(0);
    tabHelp_->clearContents();
    lSumaOsm_->clear();
    // No owner of a run before stays named on the button.
    showUseFor(std::nullopt);
}

// No value and an empty surname differ: nullopt disables the button, while an owner with an empty
// name still leaves it enabled, reading "Použiť-".
void TFrLastConst::showUseFor(const std::optional<QString>& priezvisko)
{
    btUse_->setEnabled(priezvisko.has_value());
    btUse_->setText(priezvisko ? QStringLiteral("Použiť-") + *priezvisko : QStringLiteral("Použiť"));
}

void TFrLastConst::setWarning(bool visible)
{
    warning_->setVisible(visible);
}

void TFrLastConst::store()
{
    if (!session_)
        return;
    // The whole column is written, not just the edited cell. The total is read from the session,
    // so it has to be shown after this.
    spotreba::storePersonMonths(*session_, tabNaj_->column());
    showHouseTotal();
}

void TFrLastConst::showHouseTotal()
{
    if (!session_)
        return;
    // The house's person-months follow a committed cell in sight of the
    // person before a command goes on with them.
    mesgo::showDerived(tabNaj_, [this] { return lOsmDom_->text(); },
                       [this] { lOsmDom_->setText(QString::number(session_->osmDom())); });
}

// Collects the rows as text, an absent item as an empty string, and leaves the arithmetic to
// calculatorSum. Rows of 3 persons for 12 months and 2 for 6 show 36 + 12 = 48. The lambda holds
// rows by reference, so it must run before this method returns.
void TFrLastConst::sumCalculator()
{
    std::vector<spotreba::TCalculatorRow> rows;
    for (int r = 0; r < tabHelp_->rowCount(); ++r) {
        const QTableWidgetItem* persons = tabHelp_->item(r, 0);
        const QTableWidgetItem* months = tabHelp_->item(r, 1);
        rows.push_back({persons ? persons->text() : QString(), months ? months->text() : QString()});
    }
    // A cell taken by the click on "Použiť-" changes the sum: the click
    // stops, and the next one stores the sum in sight.
    mesgo::showDerived(tabHelp_, [this] { return lSumaOsm_->text(); },
                       [this, &rows] { lSumaOsm_->setText(QString::number(spotreba::calculatorSum(rows))); });
}

void TFrLastConst::use()
{
    const int row = tabNaj_->currentRow();
    if (row < 0)
        return;
    // The sum is worked out again inside settle, so the label is up to date before it is read.
    // When settle reports false, nothing is written to the owner's cell.
    if (!mesgo::settle(this, [this] {
            sumCalculator();
            return true;
        }))
        return;
    // The calculator's sum is a whole number; none yet puts 0.
    tabNaj_->setValue(row, QString::number(spotreba::wholeCellValue(lSumaOsm_->text())));
}

void TFrLastConst::defaults()
{
    if (!session_)
        return;
    // One count per grid row, in row order; counts of 12 and 24 become the cells "12" and "24". An
    // empty result leaves the grid as it is, yet store still runs and writes what the grid shows.
    const std::vector<int> counts = session_->AktualizujOsm();
    if (!counts.empty()) {
        spotreba::Column cells;
        for (int n : counts)
            cells.push_back(QString::number(n));
        tabNaj_->setColumn(cells);
    }
    store();
}
