/*
 * Shows the house totals of one item group at a time and writes what is typed there back into the
 * session's house table. The house table is the one source: cell texts only feed the editors,
 * while the delegate paints cost, consumption, unit and months straight from the selected group's
 * items. Data goes in through showData or enter, which rebuild the rows, and comes back through
 * TabSpotrebaExit, which reads the shown rows. The filling_ flag separates the code's own cell
 * writes from typing, so it must be set around each of them. The group list has to keep the order
 * of the house's groups, because its row is used as their index.
 */
#include "ypx/billing/frspotrebacelkom.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/mainformlink.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/housetotals.h"
#include "mesgo/numbercelldelegate.h"
#include "ypx/calc/codetexts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");
// Limits typing only. The mask "0.###" in paint is written out separately and has to follow a
// change made here.
constexpr int kConsumptionDecimals = 3;
// The text a cell was filled with from the house table: a cell that still
// holds a text no cell takes was not typed into, and leaves the figure as
// it is stored (one with more decimals than a cell takes).
constexpr int kFilledText = Qt::UserRole + 1;

QColor c(quint32 value)
{
    return wincolor::toQColor(value);
}

// The cells as the page draws them: the cost with the currency, the
// consumption with its unit, the months, and a marker that tells whether the
// cell must be filled ("!") or is for information ("i").
class HouseDelegate : public TNumberCellDelegate {
public:
    // The model is kept by reference, so the currency and the zakon630 flag are read at each
    // painting and need no refresh here.
    HouseDelegate(const YpxModel& model, TFrSpotrebaCelkom& page)
        : TNumberCellDelegate(&page), model_(model), page_(page)
    {
        // An empty cell leaves the house total as it is.
        numinput::Limits costs = decimalCell(2, false);
        costs.why = "an empty cell leaves the house total as it is";
        numinput::Limits consumption = decimalCell(kConsumptionDecimals, false);
        consumption.why = costs.why;
        setNumberColumn(2, {QStringLiteral("Náklady"), costs, {}});
        // A house consumption is taken to three decimals, as the meter
        // windows take a reading of heat, and drawn with as many: drawn with
        // two it would show another figure than the one the costs are
        // divided by.
        setNumberColumn(3, {QStringLiteral("Spotreba"), consumption, {}});
        // The months the costs cover are a whole number from 1 to 12: any
        // other is refused naming the column, not made 12 unseen.
        setNumberColumn(4, {QStringLiteral("Pl."), wholeCell(2, 1.0, 12.0), {}});
    }
    // The pointer is borrowed, not owned, and must be set again when the page gets another
    // session. With null, rows are painted as bare background.
    void setHouse(const TPredpis* house) { house_ = house; }

    // Nothing here reads the cell's text: a figure changed in the house table shows after a
    // repaint, even where the cell still holds its former text. The save and restore pair keeps
    // the pens and the marker's bold font from reaching the next cell.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        p->save();
        if (selected) {
            p->fillRect(r, c(0xDDE9FF));
            p->setPen(c(0x000082));
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->fillRect(r, c(0xF7FDFD));
            p->setPen(c(0xEEEAEC));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        // Looked up afresh for each cell, since the address points into the group's list and would
        // not outlast a change of that list.
        const PolozkaPredpisu* item = itemAt(index.row());
        if (!item) {
            p->restore();
            return;
        }
        const bool own = housetotals::isOwnValueItem(*item);
        p->setPen(own ? c(0x757575) : QColor(Qt::black));
        const QString mena = model_.ypx.getMenaText();
        const bool law = model_.ypx.zakon630;
        const bool automatic = housetotals::isAutoPol(item->typ, item->mj);
        switch (index.column()) {
        case 0:
            // The fill stops one pixel short of the bottom, so the line drawn there for the row
            // stays visible. Rows count from 1, so row 0 reads "1."; an own-value item reads "BL"
            // without a full stop, because the full stop is joined to the number alone.
            p->fillRect(r.adjusted(0, 0, 0, -1), c(0xE0DADD));
            TOwnerDraw::WriteText(p, own ? QStringLiteral("BL") : QString::number(index.row() + 1) + QLatin1Char('.'), r, 2);
            break;
        case 1:
            TOwnerDraw::WriteText(p, item->nazov, r.adjusted(3, 0, 0, 0), 0);
            break;
        case 2:
            // A cost of exactly -1.0 stands for no cost given and is drawn as a dash with the
            // currency; 0 is drawn as 0.00. Both get a marker, any other cost gets none.
            TOwnerDraw::WriteText(p,
                                  item->houseCost() == -1.0
                                      ? QStringLiteral("- ") + mena
                                      : numfmt::formatFloat(QStringLiteral("##0.00"), item->houseCost()) + QLatin1Char(' ') + mena,
                                  r.adjusted(0, 0, -3, 0), 1);
            if (item->houseCost() == -1.0 || item->houseCost() == 0.0)
                marker(p, r, selected, 15, housetotals::isFieldRequire(1, item->typ, item->mj, law, automatic));
            break;
        case 3: {
            // Unit codes come in two scales: from 100 up they are divided by 100, so 400 becomes 4
            // and 1100 becomes 11, while a code below 100 is used as it stands.
            const int unit = item->mj >= 100 ? item->mj / 100 : item->mj;
            TOwnerDraw::WriteText(p,
                                  numfmt::formatFloat(QStringLiteral("0.###"), item->houseConsumption()) + QLatin1Char(' ')
                                      + RetMJText(unit),
                                  r.adjusted(0, 0, -3, 0), 1);
            if (item->houseConsumption() == 0.0)
                marker(p, r, selected, 15, housetotals::isFieldRequire(2, item->typ, item->mj, law, automatic));
            break;
        }
        case 4:
            TOwnerDraw::WriteText(p, QString::number(housetotals::shownMonths(item->kluc)), r.adjusted(0, 0, -3, 0), 1);
            // Unlike the cost and the consumption, the months carry their marker whatever the
            // figure is. It is narrower, 10 pixels against 15, as this column is only 36 wide.
            marker(p, r, selected, 10, housetotals::isFieldRequire(3, item->typ, item->mj, law, automatic));
            break;
        case 5:
            p->fillRect(r.adjusted(0, 0, 0, -1), c(0xECE6E6));
            TOwnerDraw::WriteText(p, QString::number(item->fs), r, 2);
            break;
        default:
            break;
        }
        p->restore();
    }

private:
    // Gives null when there is no house, no group is selected, or the row lies past the group's
    // items, so a row count that is briefly out of step with the house does no harm.
    const PolozkaPredpisu* itemAt(int row) const
    {
        const int g = page_.groups()->currentRow();
        if (!house_ || g < 0 || g >= int(house_->skupiny.size()))
            return nullptr;
        const Group& group = house_->skupiny[std::size_t(g)];
        return row >= 0 && row < int(group.polozky.size()) ? &group.polozky[std::size_t(row)] : nullptr;
    }
    // Painted after the figure, so it covers whatever reaches the left edge of the cell. On a
    // selected row it starts one pixel lower to leave the top of the frame visible. It leaves the
    // painter's font bold, which is why it has to be the last thing drawn in a cell.
    static void marker(QPainter* p, const QRect& r, bool selected, int width, bool required)
    {
        const QRect box(r.left() + 1, r.top() + (selected ? 1 : 0), width, r.height() - 1);
        p->fillRect(box, required ? c(0x5959FF) : c(0xE0DADD));
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        p->setPen(required ? QColor(Qt::white) : QColor(Qt::black));
        TOwnerDraw::WriteText(p, required ? QStringLiteral("!") : QStringLiteral("i"), box, 2);
    }

    const YpxModel& model_;
    TFrSpotrebaCelkom& page_;
    const TPredpis* house_ = nullptr;
};

} // namespace

// Builds and connects the widgets only; rows appear once a session is set and showData runs. The
// delegate takes a reference to main's model, so that object must live as long as the page.
TFrSpotrebaCelkom::TFrSpotrebaCelkom(TMainFormLink& main, QWidget* parent) : QWidget(parent), main_(main)
{
    setObjectName(QStringLiteral("FrSpotrebaCelkom1"));
    auto* layout = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Skupiny položiek vyúčtovania"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label1, 0, 0, 1, 6);
    ponukaSkupin_ = new QListWidget(this);
    ponukaSkupin_->setObjectName(QStringLiteral("PonukaSkupin"));
    ponukaSkupin_->setMaximumHeight(90);
    QFont bold = ponukaSkupin_->font();
    bold.setBold(true);
    ponukaSkupin_->setFont(bold);
    layout->addWidget(ponukaSkupin_, 1, 0, 1, 6);
    tabSpotreba_ = new QTableWidget(0, 6, this);
    tabSpotreba_->setObjectName(QStringLiteral("TabSpotreba"));
    // The column captions stand in the grid's header, over their columns.
    // The cost's currency is the open association's, set each time the
    // wizard is shown (showCurrency).
    tabSpotreba_->setHorizontalHeaderLabels({QStringLiteral("P.č."), QStringLiteral("Názov"),
                                             QStringLiteral("Náklady [Sk]"), QStringLiteral("Spotreba"),
                                             QStringLiteral("Pl."), QStringLiteral("FS")});
    QFont headerFont = tabSpotreba_->horizontalHeader()->font();
    headerFont.setBold(true);
    tabSpotreba_->horizontalHeader()->setFont(headerFont);
    tabSpotreba_->verticalHeader()->hide();
    tabSpotreba_->verticalHeader()->setDefaultSectionSize(17);
    tabSpotreba_->setShowGrid(false);
    tabSpotreba_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any trigger opens an editor, a single click included; which cells really take one is decided
    // by the flags refreshRow gives them.
    tabSpotreba_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tabSpotreba_->setColumnWidth(0, 26);
    tabSpotreba_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabSpotreba_->setColumnWidth(2, 110);
    tabSpotreba_->setColumnWidth(3, 110);
    tabSpotreba_->setColumnWidth(4, 36);
    tabSpotreba_->setColumnWidth(5, 30);
    // A view does not own its delegate, so the delegate gets the page as its parent. showData and
    // TabSpotrebaExit cast the table's delegate to HouseDelegate without a check: another delegate
    // set here would break both.
    tabSpotreba_->setItemDelegate(new HouseDelegate(main.model(), *this));
    layout->addWidget(tabSpotreba_, 2, 0, 1, 6);
    // What the house's person-months of water billed by them became, or
    // how they differ from the flats', told before the run.
    lOsmInfo_ = new QLabel(this);
    lOsmInfo_->setObjectName(QStringLiteral("LOsmInfo"));
    lOsmInfo_->setTextFormat(Qt::PlainText);
    lOsmInfo_->setWordWrap(true);
    {
        QPalette palette = lOsmInfo_->palette();
        palette.setColor(QPalette::WindowText, c(0x000082));
        lOsmInfo_->setPalette(palette);
    }
    lOsmInfo_->hide();
    layout->addWidget(lOsmInfo_, 3, 0, 1, 6);
    layout->setColumnStretch(1, 1);
    auto* label24 = new QLabel(QStringLiteral("Aktualizovať náklady podľa faktúr v peňažnom denníku?"), this);
    label24->setObjectName(QStringLiteral("Label24"));
    layout->addWidget(label24, 4, 0, 1, 5);
    button1_ = new QPushButton(QStringLiteral("Aktualizovať"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(button1_, 4, 5);

    zamenPopUp_ = new QMenu(this);
    zamenPopUp_->setObjectName(QStringLiteral("ZamenPopUp"));
    QMenu* units = zamenPopUp_->addMenu(QStringLiteral("Zmeniť mernú jednotku"));
    units->setObjectName(QStringLiteral("MJMernjendotka1"));
    // Caption, object name and unit code. The codes are on the scale of hundreds that paint
    // divides down, so "MWh" with 1100 is drawn with the text of unit 11.
    const struct {
        const char* text;
        const char* name;
        int code;
    } entries[] = {{"GJ", "GJ1", 100},   {"kWh", "kW1", 200},    {"MWh", "MWh1", 1100},
                   {"m2", "m22", 800},   {"m2-CP", "m2CP1", 700}, {"m2-UP", "m21", 300},
                   {"m3", "m31", 400},   {"byt", "byt1", 500},   {"osm", "osm1", 600}};
    for (const auto& e : entries) {
        QAction* a = units->addAction(QString::fromLatin1(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        // Copied for the lambda, which runs long after the loop and its entry are gone.
        const int code = e.code;
        mesgo::command(this, a, &QAction::triggered, [this, code]() { ZapisCelkTyp(code); });
    }
    tabSpotreba_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A table reports the position in its viewport's coordinates, so it is mapped from the
    // viewport; mapped from the table itself, the menu would open too high by the height of the
    // header.
    connect(tabSpotreba_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { zamenPopUp_->popup(tabSpotreba_->viewport()->mapToGlobal(at)); });
    connect(ponukaSkupin_, &QListWidget::currentRowChanged, this, [this]() { PonukaSkupinChange(); });
    // Cell writes by the code raise itemChanged just as typing does. Without the test of filling_,
    // a table still being filled would be read back as if the user had typed it.
    mesgo::whenLeft(this, tabSpotreba_, &QTableWidget::itemChanged, [this]() {
        if (!filling_)
            TabSpotrebaExit();
    });
    // reads nothing typed: the costs the journal holds
    connect(button1_, &QPushButton::clicked, this, &TFrSpotrebaCelkom::Button1Click);
    // The journal's costs can be asked for only where the journal is bound.
    button1_->setEnabled(main.libraries().getNaklady.bound);
}

// Only the caption needs this call, since the cost cells ask the model for the currency whenever
// they are painted.
void TFrSpotrebaCelkom::showCurrency()
{
    tabSpotreba_->horizontalHeaderItem(2)->setText(QStringLiteral("Náklady [") + main_.model().ypx.getMenaText()
                                                   + QLatin1Char(']'));
}

// Gives -1 without a session as well as without a selected row. The methods that test the result
// for a negative value rely on this before they touch session_.
int TFrSpotrebaCelkom::selectedGroup() const
{
    return session_ ? ponukaSkupin_->currentRow() : -1;
}

// The signals are blocked because emptying the list changes its current row, which would run
// PonukaSkupinChange in the middle of the clearing.
void TFrSpotrebaCelkom::clear()
{
    const QSignalBlocker block(ponukaSkupin_);
    ponukaSkupin_->clear();
    tabSpotreba_->setRowCount(0);
    waterReplaced_.clear();
    lOsmInfo_->clear();
    lOsmInfo_->hide();
}

void TFrSpotrebaCelkom::showData()
{
    static_cast<HouseDelegate*>(tabSpotreba_->itemDelegate())->setHouse(session_ ? &session_->house() : nullptr);
    {
        const QSignalBlocker block(ponukaSkupin_);
        ponukaSkupin_->clear();
        if (session_)
            for (const Group& group : session_->house().skupiny)
                ponukaSkupin_->addItem(group.nazov);
        // Selected with the signals still blocked, so the table is filled once, by the call below.
        // That call is also what empties the table when the list has no groups.
        if (ponukaSkupin_->count() > 0)
            ponukaSkupin_->setCurrentRow(0);
    }
    PonukaSkupinChange();
    button1_->setEnabled(main_.libraries().getNaklady.bound);
}

// The house is brought up to date first and the table rebuilt afterwards, so the cells start from
// the new figures. The group list is not refilled, so the user's selected group stays.
void TFrSpotrebaCelkom::enter()
{
    if (!session_)
        return;
    housetotals::aktualTabFaktura(session_->house(), session_->key(), &session_->model().NajomniciList,
                                  &session_->billings());
    // The person-months of step 3 reach the water billed by them where the
    // house's figure is the flats' one, and the page says so with both
    // figures; a figure of the person's that differs is named.
    waterReplaced_.clear();
    session_->personMonthWater(&waterReplaced_);
    PonukaSkupinChange();
    showWaterNotes();
}

// Rebuilds the table from the house and drops whatever the cells held, so typed figures must have
// been stored before. With no valid group the table stays empty.
void TFrSpotrebaCelkom::PonukaSkupinChange()
{
    dbgLog(kOwner, QStringLiteral("FrSpotrebaCelkom1PonukaSkupinChange"), "()");
    filling_ = true;
    tabSpotreba_->setRowCount(0);
    const int g = selectedGroup();
    if (g >= 0 && g < int(session_->house().skupiny.size())) {
        const Group& group = session_->house().skupiny[std::size_t(g)];
        tabSpotreba_->setRowCount(int(group.polozky.size()));
        for (int r = 0; r < int(group.polozky.size()); ++r)
            refreshRow(r);
    }
    filling_ = false;
}

// Needs a session, a valid selected group, a row within its items, and filling_ set by the caller.
// Each call puts new cells in place and the table deletes the old ones, so no pointer to a cell
// may be kept across it.
void TFrSpotrebaCelkom::refreshRow(int row)
{
    const Group& group = session_->house().skupiny[std::size_t(selectedGroup())];
    const PolozkaPredpisu& item = group.polozky[std::size_t(row)];
    const bool own = housetotals::isOwnValueItem(item);
    // A cost of -1.0 becomes an empty text: the editor opens blank instead of offering -1, and
    // TabSpotrebaExit skips the cell, so the -1.0 stays.
    const QString cells[6] = {QString(), item.nazov,
                              item.houseCost() == -1.0 ? QString() : numfmt::floatToStr(item.houseCost()),
                              numfmt::floatToStr(item.houseConsumption()), QString::number(housetotals::shownMonths(item.kluc)),
                              QString::number(item.fs)};
    for (int c = 0; c < 6; ++c) {
        auto* cell = new QTableWidgetItem(cells[c]);
        cell->setData(kFilledText, cells[c]);
        // Cost, consumption and months can be edited unless the item is an own-value one, whose
        // cells cannot even be selected. Number and name can be selected but not edited; the last
        // column is only enabled.
        const bool editable = !own && c >= 2 && c <= 4;
        cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : (c == 5 || own ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        tabSpotreba_->setItem(row, c, cell);
    }
}

// Goes through all rows of the shown group, not just the cell that changed, and stores each valid
// number. Untouched cells are stored too, so the cell texts must not lag behind the house table.
// Without a session the group is -1 and it returns before using session_.
void TFrSpotrebaCelkom::TabSpotrebaExit()
{
    dbgLog(kOwner, QStringLiteral("FrSpotrebaCelkom1TabSpotrebaExit"), "()");
    const int g = selectedGroup();
    if (g < 0 || g >= int(session_->house().skupiny.size()))
        return;
    Group& group = session_->house().skupiny[std::size_t(g)];
    // Typed cells are read as they are typed; a cell that still holds no
    // number keeps the house total it had, after the message.
    const QString error = QStringLiteral("Vyznačená položka obsahuje chybu. Číslo nesmie obsahovať žiadne písmená.");
    bool rewrite = false;
    for (int r = 0; r < tabSpotreba_->rowCount() && r < int(group.polozky.size()); ++r) {
        PolozkaPredpisu& item = group.polozky[std::size_t(r)];
        if (housetotals::isOwnValueItem(item))
            continue;
        for (int c = 2; c <= 4; ++c) {
            const QTableWidgetItem* cell = tabSpotreba_->item(r, c);
            // A cell the user emptied changes nothing: the house keeps its figure, and paint goes
            // on showing it.
            if (!cell || cell->text().trimmed().isEmpty())
                continue;
            // Tells a wrong entry from an old figure the cell cannot take. A stored consumption
            // with four decimals gives no number, but its text is still the filled one, so it is
            // passed over; the same text typed over another figure brings the message.
            const bool typed = cell->text() != cell->data(kFilledText).toString();
            const auto number =
                static_cast<HouseDelegate*>(tabSpotreba_->itemDelegate())->value(c, cell->text().trimmed());
            if (!number && !typed)
                continue;
            if (!number) {
                MyMessage(QStringLiteral("Chyba!"), error, mesgo::kNotice);
                // The rows are rewritten only after the whole table has been read. Done here,
                // refreshRow would replace the row's further cells and lose figures typed in them
                // but not yet stored.
                rewrite = true;
                continue;
            }
            if (c == 2)
                item.houseCost() = *number;
            else if (c == 3)
                item.houseConsumption() = *number;
            else
                item.kluc = int(*number);
            // Taken: the cell now holds the house table's figure.
            const bool wasFilling = std::exchange(filling_, true);
            // Setting this data raises itemChanged as well, so filling_ is on around it. The
            // flag's former value is put back afterwards, not simply false.
            tabSpotreba_->item(r, c)->setData(kFilledText, cell->text());
            filling_ = wasFilling;
        }
    }
    if (rewrite) {
        filling_ = true;
        for (int r = 0; r < tabSpotreba_->rowCount(); ++r)
            refreshRow(r);
        filling_ = false;
        // A cell shown otherwise than typed stops a command given meanwhile.
        mesgo::changedOnItsOwn(tabSpotreba_);
    }
    // The figures and markers are painted from the house table just changed, so the visible cells
    // have to be drawn again.
    tabSpotreba_->viewport()->update();
    showWaterNotes();
}

// Joins the replacements recorded by the last enter with the differences asked for anew, so a
// consumption just typed is taken into account. Two replacements and one difference make three
// lines; with none the label is hidden and takes no room.
void TFrSpotrebaCelkom::showWaterNotes()
{
    const QStringList lines = session_ ? waterReplaced_ + session_->personMonthWaterDifferences() : QStringList();
    lOsmInfo_->setText(lines.join(QLatin1Char('\n')));
    lOsmInfo_->setVisible(!lines.isEmpty());
}

void TFrSpotrebaCelkom::ZapisCelkTyp(int typ)
{
    dbgLog(kOwner, QStringLiteral("ZapisCelkTyp"), "(Typ:%d)", typ);
    const int g = selectedGroup();
    if (g < 0)
        return;
    // The unit is no cell's text but is painted from the item, so a repaint is enough and the rows
    // need no refilling.
    housetotals::ZapisCelkTyp(session_->house(), g, tabSpotreba_->currentRow(), typ);
    tabSpotreba_->viewport()->update();
}

void TFrSpotrebaCelkom::Button1Click()
{
    TBoundLibraries& libraries = main_.libraries();
    // The label beside the button asks the question: the click is the answer.
    if (!session_ || !libraries.getNaklady.bound || !main_.journalReady())
        return;
    // Typed figures go into the house first: the copy made below then holds them, and the rebuild
    // at the end does not drop them.
    TabSpotrebaExit();
    dbgLog(kOwner, QStringLiteral("exgetNaklady s01"), "()");
    // The library works on a copy, and the session's house takes costs from it only after a result
    // of 0. The result starts at -1, so a call that leaves it unset counts as failed.
    TPredpis journal = session_->house();
    int result = -1;
    libraries.getNaklady.fn(result, session_->model().fileName, nullptr, main_.saveStatus(), journal);
    dbgLog(kOwner, QStringLiteral("exgetNaklady s02"), "()");
    if (result != 0)
        return;
    dbgLog(kOwner, QStringLiteral("exgetNaklady err 0"), "()");
    housetotals::applyJournalCosts(session_->house(), journal);
    // The cells must take the new costs at once. With the old texts left in them, the next
    // TabSpotrebaExit would store the former costs over those from the journal.
    PonukaSkupinChange();
}
