/*
 * Runs the window with one owner's penalty cases and, below them, that owner's personal discount
 * periods. load() copies the caller's settings and fills both grids; typed periods live as cell
 * texts until BtUseClick() checks and stores them, recomputes the cases and fills the grids again.
 * The caller's case list is changed directly, while the settings go back through handBack(). The
 * enabled state of btUse_ doubles as the record of changes not yet applied, which done() consults
 * before closing. filling_ is raised while the program itself writes cells, so that those writes
 * are not taken for typing.
 */
#include "penvo/ui/omeskform.h"

#include "penvo/gridcells.h"
#include "penvo/penaltydetails.h"
#include "common/model/penaltyrecords.h"
#include "penvo/ui/penvogrid.h"
#include "penvo/ui/penvolabel.h"
#include "penvo/ui/penvowindows.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/text/numfmt.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/refusedcell.h"
#include "mesgo/unstorededits.h"
#include "mesgo/settling.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

using namespace penvogrid;
using penaltydetails::CaseRow;
using penaltydetails::DiscountRow;

namespace {

const QColor kHeadingFill{186, 186, 197};
const QColor kChooserFill{221, 230, 247};

// The case grid: headings over the prescription and the billing cases,
// money with the currency, the number and total columns shaded.
class TCasesDelegate : public TShownTextDelegate {
public:
    // The currency comes through a function because the delegate is made in the window's
    // constructor, before load() has brought the data that names it.
    TCasesDelegate(std::function<QString()> currency, QObject* parent)
        : TShownTextDelegate(parent), currency_(std::move(currency))
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect& r = option.rect;
        const int column = index.column();
        const bool heading = isHeading(index);
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        p->setFont(option.font);
        if (selected) {
            p->fillRect(r, kSelectedFill);
            edges(p, r, Top | Bottom, kDarkRed);
        } else {
            p->fillRect(r, heading ? kHeadingFill : kCellFill);
            if (!heading)
                edges(p, r, Bottom, kCellLine);
        }
        // The heading's title is stored in column 1 but has to be drawn from the cell that spans
        // the row, so it is fetched from there whichever column is being painted.
        if (heading) {
            // A heading row is one cell across the grid holding its title.
            text(p, r, index.siblingAtColumn(1).data().toString(), AlignLeft, true, 5);
            if (selected)
                edges(p, r, Left | Right, kDarkRed);
            p->restore();
            return;
        }
        // A selected row is framed cell by cell: top and bottom are drawn above, and the outer two
        // columns close the frame. Unselected, they are shaded one pixel short at the bottom,
        // which keeps the line drawn before.
        if (column == 0 || column == 10) {
            if (selected)
                edges(p, r, column == 0 ? Left : Right, kDarkRed);
            else
                p->fillRect(r.adjusted(0, 0, 0, -1), kLabelFill);
        }
        // From here on the row is an ordinary case; headings have returned already.
        const QString shown = shownText(index);
        switch (column) {
        case 0: text(p, r, shown, AlignCentre, true); break;
        case 1:
        case 5: text(p, r, shown, AlignRight, true, 0, 5); break;
        default: text(p, r, shown, AlignRight, false, 0, 5); break;
        }
        p->restore();
    }

protected:
    QString shownText(const QModelIndex& index) const override
    {
        // A heading has no cell text of its own; paint() draws its title separately.
        if (isHeading(index))
            return {};
        const QString cell = index.data().toString();
        switch (index.column()) {
        case 0: return cell.isEmpty() ? cell : cell + QLatin1Char('.');
        case 1:
        case 5: return cell;
        case 6: return gridcells::wholeNumber(cell);
        case 7: return gridcells::rate(cell);
        default: return gridcells::amount(cell, currency_());
        }
    }
    // Has to name the same columns that paint() draws in bold, 0, 1 and 5, or the two would
    // disagree about the font of a cell.
    bool shownBold(const QModelIndex& index) const override
    {
        return index.column() == 0 || index.column() == 1 || index.column() == 5;
    }

private:
    static bool isHeading(const QModelIndex& index)
    {
        // The mark sits in column 0, so a cell elsewhere in the row has to look there to know what
        // kind of row it is in.
        return index.siblingAtColumn(0).data().toString() == penaltydetails::kHeadingMark;
    }
    std::function<QString()> currency_;
};

// The discount grid: the focused cell framed, the chooser's column tinted.
// A date or a discount typed is read as its cell takes it: what the cell
// cannot hold is refused when the cell is taken, and the cell keeps what it
// held. Left for a command (the focus gone out of the grid), a cell with a
// text it would refuse stays open with that text, so that the command's
// settling refuses it and stops, instead of the command storing the old
// value and the refusal coming after.
class TDiscountsDelegate : public TShownTextDelegate {
public:
    // Why the column refuses the text; empty when it takes it.
    using Refusal = std::function<QString(int column, const QString& text)>;

    // `typed` runs on every key that changes an open cell's text: typing is
    // a change to apply, before the cell is taken.
    TDiscountsDelegate(Refusal refusal, std::function<void()> typed, QObject* parent)
        : TShownTextDelegate(parent), refusal_(std::move(refusal)), typed_(std::move(typed))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = TShownTextDelegate::createEditor(parent, option, index);
        // textEdited reports changes made by the user and not those set by the program, so opening
        // a cell with its text does not count as a change. The editor is the context object, which
        // ends the connection with it. The callback is copied into the lambda.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            QObject::connect(line, &QLineEdit::textEdited, line, [typed = typed_] {
                if (typed)
                    typed();
            });
        return editor;
    }

    // not a derived figure: the cell's own reading, which the window's settling commits through
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Tested before the base class writes anything: on refusal the item is not touched and
        // keeps the text last taken.
        const QString refused = refusalOf(editor, index.column());
        if (refused.isEmpty()) {
            TShownTextDelegate::setModelData(editor, model, index);
            return;
        }
        // The view does not watch the editor while its text is committed,
        // so the message can be shown here.
        MyMessage(QStringLiteral("Chyba"), refused, mesgo::kNotice);
        editor->setProperty(mesgo::kCellRefused, true);
        // The grid closes the cell after the commit where the focus went
        // elsewhere in it (another cell or row clicked): it is opened again
        // with what was typed, which no refusal drops.
        if (const auto* line = qobject_cast<const QLineEdit*>(editor))
            mesgo::keepRefusedCellOpen(editor, index, line->text());
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect& r = option.rect;
        const int column = index.column();
        const bool selected = option.state & QStyle::State_Selected;
        // Number and days are worked out by the program, and the shading sets them apart from the
        // cells that can be typed into.
        const bool shaded = column == 0 || column == 4;
        p->save();
        p->setFont(option.font);
        // The chooser lies over this cell when it is current, so the cell gets the tint and no
        // frame.
        if (selected && column == 5) {
            p->fillRect(r, kChooserFill);
        } else if (selected) {
            p->fillRect(r, kSelectedFill);
            edges(p, r, Top | Bottom | Left | Right, kDarkRed);
        } else {
            p->fillRect(r, shaded ? kLabelFill : kCellFill);
            edges(p, r, Bottom, kCellLine);
        }
        const QString shown = shownText(index);
        switch (column) {
        case 0: text(p, r, shown, AlignCentre, true); break;
        case 1:
        case 2:
        case 5: text(p, r, shown, AlignLeft, true, 5); break;
        case 3: text(p, r, shown, AlignRight, false, 0, 5); break;
        default: text(p, r, shown, AlignRight, true, 0, 5); break;
        }
        p->restore();
    }

protected:
    QString shownText(const QModelIndex& index) const override
    {
        const QString cell = index.data().toString();
        switch (index.column()) {
        // The number comes from the row's position, not from the stored cell, so deleting a row
        // renumbers the rest without rewriting them.
        case 0: return QString::number(index.row() + 1) + QLatin1Char('.');
        case 3: return gridcells::percent(cell);
        case 5: return gridcells::appliesTo(cell);
        default: return cell;
        }
    }
    bool shownBold(const QModelIndex& index) const override { return index.column() != 3; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // not a derived figure: a refused cell kept open for the command's settling to refuse
        if (event->type() == QEvent::FocusOut) {
            auto* editor = qobject_cast<QLineEdit*>(object);
            auto* grid = editor ? qobject_cast<QAbstractItemView*>(parent()) : nullptr;
            QWidget* to = QApplication::focusWidget();
            const bool outOfGrid = !to || !grid || (to != grid && !grid->isAncestorOf(to));
            // The filter gets the editor alone, so the column is taken from the grid's current
            // cell. Stopping the event here keeps the base delegate from acting on the lost focus;
            // a text the cell would accept goes on to it as usual.
            if (editor && outOfGrid && !refusalOf(editor, grid->currentIndex().column()).isEmpty())
                return true;
        }
        return TShownTextDelegate::eventFilter(object, event);
    }

private:
    QString refusalOf(QWidget* editor, int column) const
    {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        // Columns 1 to 3 are the typed ones: from, to and discount. Elsewhere, or with an editor
        // that is no line edit, the answer is empty, which means accepted.
        return line && column >= 1 && column <= 3 ? refusal_(column, line->text()) : QString();
    }

    Refusal refusal_;
    std::function<void()> typed_;
};

// Builds the look both grids share. The grid starts with one row and belongs to the parent widget;
// the row height follows the font, so larger text still fits.
QTableWidget* makeGrid(const QString& name, const QStringList& headings, QWidget* parent)
{
    auto* grid = new QTableWidget(1, int(headings.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headings);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

} // namespace

// The settings object exists from the start, though empty, and load() replaces it with a filled
// copy.
TOmeskForm::TOmeskForm(QWidget* owner) : QDialog(owner), settings_(std::make_unique<TPoplatkyOmesk>())
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(QStringLiteral("OmeskForm"));
    setWindowTitle(QStringLiteral("Poplatky z omeškania - podrobnosti"));

    meno_ = makeLabel(QStringLiteral("Meno"), QString(), this, true);

    tabPrehlad_ = makeGrid(QStringLiteral("TabPrehlad"),
                           {QStringLiteral("P.č."), QStringLiteral("Splatnosť do"), QStringLiteral("Predpis"),
                            QStringLiteral("Zaplatené"), QStringLiteral("Rozdiel"), QStringLiteral("Vyrovnané ku"),
                            QStringLiteral("Dní"), QStringLiteral("%"), QStringLiteral("Poplatky"),
                            QStringLiteral("Zľava"), QStringLiteral("Spolu")},
                           this);
    tabPrehlad_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabPrehlad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPrehlad_->setItemDelegate(new TCasesDelegate([this]() { return ypx_.getMenaText(); }, tabPrehlad_));
    tabPrehlad_->setMinimumSize(780, 200);

    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(makeLabel(QStringLiteral("Label10"), QStringLiteral("Poplatky z omeškania"), this, true));
    total->addWidget(makeLabel(QStringLiteral("Label11"), QStringLiteral("(spolu)"), this, false));
    spolu_ = makeLabel(QStringLiteral("LSpolu"), QString(), this, true);
    spolu_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a wide sample amount is kept from the beginning, so the total does not push the
    // labels about when its figure changes.
    spolu_->setMinimumWidth(spolu_->fontMetrics().horizontalAdvance(QStringLiteral("00 000,00 Sk")) + 8);
    total->addWidget(spolu_);

    tabSetup_ = makeGrid(QStringLiteral("TabSetup"),
                         {QStringLiteral("P.č."), QStringLiteral("Dátum Od"), QStringLiteral("Dátum Do"),
                          QStringLiteral("Zľava [%]"), QStringLiteral("Dní"), QStringLiteral("Platí pre")},
                         this);
    tabSetup_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // These triggers apply to the grid as a whole; which cells really open is decided by the item
    // flags set in setDiscountCell().
    tabSetup_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Both callbacks look at members when they are called, not now. The year is filled in by
    // load(), and btUse_ is created further down, before a key can reach a cell.
    tabSetup_->setItemDelegate(new TDiscountsDelegate(
        [this](int column, const QString& text) {
            return penaltydetails::readTypedCell(column, text, ypx_.rok).refusal;
        },
        [this] { btUse_->setEnabled(true); }, tabSetup_));
    mesgo::declareColumnKind(tabSetup_, 1, mesgo::dateKind(QStringLiteral("Dátum Od")));
    mesgo::declareColumnKind(tabSetup_, 2, mesgo::dateKind(QStringLiteral("Dátum Do")));
    mesgo::declareColumnKind(tabSetup_, 3,
                             mesgo::numberKind(QStringLiteral("Zľava [%]"), penaltydetails::discountLimits()));
    tabSetup_->setMinimumHeight(130);

    // Made a child of the viewport because placeChooser() positions it with visualItemRect(),
    // whose coordinates are those of the viewport.
    cbSelect_ = new QComboBox(tabSetup_->viewport());
    cbSelect_->setObjectName(QStringLiteral("CBSelect"));
    cbSelect_->hide();

    addLine_ = plainButton(this, QStringLiteral("AddLine"), QStringLiteral("Pridať riadok"));
    delLine_ = plainButton(this, QStringLiteral("DelLine"), QStringLiteral("Vymazať riadok"));
    btUse_ = plainButton(this, QStringLiteral("BtUse"), QStringLiteral("Použiť"));
    // Disabled means there is nothing to apply. Typing, choosing, adding and deleting enable it,
    // and a successful BtUseClick() disables it again.
    btUse_->setEnabled(false);
    QPushButton* close = plainButton(this, QStringLiteral("BtStorno"), QStringLiteral("Zatvoriť"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addLine_);
    buttons->addWidget(delLine_);
    buttons->addStretch();
    buttons->addWidget(btUse_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meno_);
    layout->addWidget(tabPrehlad_, 3);
    layout->addLayout(total);
    layout->addWidget(makeLabel(QStringLiteral("Label12"), QStringLiteral("Osobné nastavenie poplatkov z omeškania"),
                                this, true));
    layout->addWidget(tabSetup_, 1);
    layout->addLayout(buttons);

    // Moving between cells is what tidies the rows and shows or hides the chooser.
    connect(tabSetup_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                TabSetupCellEntered(row, column, previousRow, previousColumn);
            });
    mesgo::whenLeft(
        this, tabSetup_, &QTableWidget::itemChanged,
        [this](QTableWidgetItem* item) {
            // Writes by the program raise itemChanged as well. Without this test, filling the grid
            // would enable the button and read the cells as if they had been typed.
            if (filling_)
                return;
            // Enabled before the text is read, so the button stays on even if discountTyped() puts
            // the old value back.
            btUse_->setEnabled(true);
            discountTyped(item);
        },
        [this, take = mesgo::commitOpenEditor(tabSetup_)] {
            // A cell kept open over a refused text, the focus gone to the
            // command: taken as the cell being typed into.
            if (QWidget* editor = openEditor(); editor && !editor->hasFocus())
                editor->setFocus(Qt::OtherFocusReason);
            return take();
        });
    // The chooser is placed over its cell once and would stay behind while the rows scroll beneath
    // it, so it is hidden.
    connect(tabSetup_->verticalScrollBar(), &QScrollBar::valueChanged, cbSelect_, &QWidget::hide);
    connect(cbSelect_, &QComboBox::activated, this, [this](int index) { CBSelectChange(index); });
    connect(addLine_, &QPushButton::clicked, this, [this]() { AddLineClick(); }); // reads nothing typed: an empty line
    // reads nothing typed: the line selected goes
    connect(delLine_, &QPushButton::clicked, this, [this]() { DelLineClick(); });
    mesgo::command(this, btUse_, [this]() { BtUseClick(); });
    // accept() ends in done(), so this button asks about unapplied changes just as closing the
    // window in another way does.
    connect(close, &QPushButton::clicked, this, &QDialog::accept); // reads nothing typed: closes
    mesgo::readsNothingTyped(close);
    resize(sizeHint().expandedTo(QSize(860, 560)));
}

TOmeskForm::~TOmeskForm() = default;

// The settings and the two text sets are copied into members, but the case list is kept by address
// and must outlive the window. FormShow() comes last because it reads the members set here.
void TOmeskForm::load(int ownerIndex, const TDataFile& bundle, TOmeskList& cases,
                      const TPoplatkyOmesk& callerSettings, const TYpx& ypx, const TPlText& paymentTexts,
                      const TPlText& penaltyTexts)
{
    ownerIndex_ = ownerIndex;
    // With an index outside the list the name and the owner numbers are left as they were.
    if (bundle.najomnici && ownerIndex >= 0 && ownerIndex < bundle.najomnici->Count()) {
        const Najomnik& owner = *bundle.najomnici->Items(ownerIndex);
        idCislo_ = owner.id;
        idPor_ = owner.idPor;
        meno_->setText(QString::number(owner.cisloBytu) + QStringLiteral(" - ") + owner.meno + QLatin1Char(' ')
                       + owner.priezvisko);
    }
    // A pointer, not a copy: recomputing writes straight into the caller's list, before handBack()
    // is called.
    cases_ = &cases;
    // A fresh object filled entry by entry: first the general rules, then the personal periods of
    // the owners in the caller's settings, then the counting choice. Edits in the window thus
    // leave the caller's settings alone until handBack().
    settings_ = std::make_unique<TPoplatkyOmesk>();
    for (int i = 0; i < callerSettings.DefCount(); ++i)
        settings_->AddDefNastavenie(callerSettings.DefNastavenie(i));
    for (int i = 0; i < callerSettings.NajCount(); ++i)
        settings_->AddNajNastav(callerSettings.NajNastav(i));
    settings_->PocitajOd = callerSettings.PocitajOd;
    ypx_ = ypx;
    bundle_ = bundle;
    plText_ = paymentTexts;
    plText2_ = penaltyTexts;
    FormShow();
}

void TOmeskForm::handBack(TPoplatkyOmesk& callerSettings) const
{
    // The personal periods are replaced as a whole, so deleted ones disappear for the caller too.
    // The general rules are not handed back, as the window does not change them. Text typed but
    // not applied is not in settings_ and is therefore not returned.
    callerSettings.ClearNajNastav();
    for (int i = 0; i < settings_->NajCount(); ++i)
        callerSettings.AddNajNastav(settings_->NajNastav(i));
}

void TOmeskForm::FormShow()
{
    // When no rule exists the column keeps the percent sign given in the constructor.
    if (const auto heading = penaltydetails::rateHeading(*settings_, ypx_))
        tabPrehlad_->horizontalHeaderItem(7)->setText(*heading);
    fillCases();
    fillDiscounts();
}

void TOmeskForm::fillCases()
{
    // Without a case list the grid is still given one empty row and a total of zero.
    const penaltydetails::CaseGrid grid =
        cases_ ? penaltydetails::caseGrid(idCislo_, idPor_, *cases_, ypx_) : penaltydetails::CaseGrid{{CaseRow{}}, 0.0};
    // Heading spans from an earlier fill would otherwise stay on rows that now hold cases, since
    // clearing the contents does not remove them.
    tabPrehlad_->clearSpans();
    tabPrehlad_->clearContents();
    tabPrehlad_->setRowCount(int(grid.rows.size()));
    for (int r = 0; r < int(grid.rows.size()); ++r) {
        const CaseRow& row = grid.rows[std::size_t(r)];
        for (int c = 0; c < penaltydetails::kCaseColumns; ++c)
            tabPrehlad_->setItem(r, c, new QTableWidgetItem(row[std::size_t(c)]));
        // The heading's cells are joined across the grid; the delegate then paints the row through
        // its first cell.
        if (penaltydetails::isHeadingRow(row))
            tabPrehlad_->setSpan(r, 0, 1, penaltydetails::kCaseColumns);
    }
    fitColumns(tabPrehlad_);
    spolu_->setText(numfmt::formatFloat(QStringLiteral("0.00"), grid.total) + ypx_.getMenaText());
    // Row 0 is the heading when prescription cases are shown, so the selection begins one below
    // it. A grid of a single row is left without a selection.
    if (tabPrehlad_->rowCount() > 1)
        tabPrehlad_->selectRow(1);
}

namespace {
// The text a typed cell held last that was taken: a refused typing gives it back.
constexpr int kTakenRole = Qt::UserRole + 1;
} // namespace

// Writes a cell together with the text to fall back on. Both writes raise itemChanged, so callers
// that are not passing on a user's choice raise filling_ first. Flags are set when the item is
// created, and later calls change the text alone.
void TOmeskForm::setDiscountCell(int row, int column, const QString& text)
{
    QTableWidgetItem* item = tabSetup_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The number and the days are never typed nor selected; "Platí
        // pre" is chosen from its list, not typed.
        if (column == 0 || column == 4)
            item->setFlags(Qt::NoItemFlags);
        else if (column == 5)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        else
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        tabSetup_->setItem(row, column, item);
    }
    item->setText(text);
    item->setData(kTakenRole, text);
}

void TOmeskForm::discountTyped(QTableWidgetItem* item)
{
    const int row = item->row();
    const int column = item->column();
    // Only from, to and discount are read as typed text; a change in "Platí pre" also arrives here
    // and needs nothing further.
    if (column < 1 || column > 3)
        return;
    const penaltydetails::TypedCell cell = penaltydetails::readTypedCell(column, item->text(), ypx_.rok);
    if (cell.ok()) {
        // The former state is put back instead of plain false, so a call from within a larger fill
        // does not end that fill's protection.
        const bool wasFilling = filling_;
        filling_ = true;
        // The reader's own form of the text is written back, and it becomes the new fallback value
        // as well.
        setDiscountCell(row, column, cell.text);
        filling_ = wasFilling;
        return;
    }
    // The cell keeps what it held; the message waits until the grid has
    // closed its editor, and the cursor goes back to the cell.
    const bool wasFilling = filling_;
    filling_ = true;
    // The text alone goes back; the stored fallback already holds the same value.
    item->setText(item->data(kTakenRole).toString());
    filling_ = wasFilling;
    // Runs once control is back in the event loop. Row and column are captured rather than the
    // item, which may be gone by then, and the row is checked against the count again. With the
    // window as context the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, row, column, refusal = cell.refusal]() {
        MyMessage(QStringLiteral("Chyba"), refusal, mesgo::kNotice);
        if (row < tabSetup_->rowCount()) {
            tabSetup_->setFocus();
            tabSetup_->setCurrentCell(row, column);
        }
    });
}

namespace {

// Takes the stored texts, not what the delegate shows: column 5 gives the code "1" or "2". A cell
// without an item reads as empty.
DiscountRow readRow(const QTableWidget* grid, int row)
{
    DiscountRow values;
    for (int c = 0; c < penaltydetails::kDiscountColumns; ++c)
        if (const QTableWidgetItem* item = grid->item(row, c))
            values[std::size_t(c)] = item->text();
    return values;
}

std::vector<DiscountRow> readRows(const QTableWidget* grid)
{
    std::vector<DiscountRow> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.push_back(readRow(grid, r));
    return rows;
}

// Judged by the typed cells alone; the days and the "Platí pre" code do not make a row count as
// filled.
bool emptyRow(const DiscountRow& row) { return row[1].isEmpty() && row[2].isEmpty() && row[3].isEmpty(); }

} // namespace

void TOmeskForm::fillDiscounts()
{
    filling_ = true;
    cbSelect_->hide();
    const std::vector<DiscountRow> rows = penaltydetails::discountRows(idCislo_, idPor_, *settings_);
    // The items are deleted along with their flags, and setDiscountCell() then creates each one
    // anew.
    tabSetup_->clearContents();
    tabSetup_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < penaltydetails::kDiscountColumns; ++c)
            setDiscountCell(r, c, rows[std::size_t(r)][std::size_t(c)]);
    filling_ = false;
    fitColumns(tabSetup_);
    // The rows have changed, so whether there is anything to delete is worked out again.
    updateDelLine();
}

void TOmeskForm::updateDelLine()
{
    // One empty row is the smallest state of the grid, and there is nothing in it to delete.
    delLine_->setEnabled(!(tabSetup_->rowCount() == 1 && emptyRow(readRow(tabSetup_, 0))));
}

void TOmeskForm::checkRow(int row)
{
    // The grid reports -1 as the previous row when no cell was current before, so such a call has
    // to end here.
    if (row < 0 || row >= tabSetup_->rowCount())
        return;
    DiscountRow values = readRow(tabSetup_, row);
    penaltydetails::checkDiscountRow(values, ypx_.rok);
    // Deleting the current row moves the cursor and so leads here while DelLineClick() still has
    // filling_ raised; restoring the former value keeps it raised.
    const bool wasFilling = filling_;
    filling_ = true;
    // Column 0 is skipped because the number is painted from the row's position. Unchanged cells
    // are not written, while the days in column 4 follow the two dates.
    for (int c = 1; c < penaltydetails::kDiscountColumns; ++c)
        if (tabSetup_->item(row, c)->text() != values[std::size_t(c)])
            setDiscountCell(row, c, values[std::size_t(c)]);
    filling_ = wasFilling;
}

void TOmeskForm::TabSetupCellEntered(int row, int column, int previousRow, int)
{
    // The row just left holds what was typed; the row entered is checked as
    // well, so that both read alike.
    if (previousRow != row)
        checkRow(previousRow);
    checkRow(row);
    // The chooser shows itself just by entering the cell, without a click to open it.
    if (column == 5)
        placeChooser(row);
    else
        cbSelect_->hide();
}

void TOmeskForm::placeChooser(int row)
{
    QTableWidgetItem* item = tabSetup_->item(row, 5);
    if (!item)
        return;
    // The list is rebuilt with its signals held back, so preparing the chooser cannot pass for a
    // choice by the user.
    cbSelect_->blockSignals(true);
    cbSelect_->clear();
    cbSelect_->addItems({QStringLiteral("Predpis"), QStringLiteral("Vyúčtovanie")});
    bool ok = false;
    // outside the reader: the program's own code chosen from a list
    const int value = item->text().trimmed().toInt(&ok);
    // Code 2 is the second entry; an empty or unreadable cell falls to the first, in line with
    // storing, where empty counts as the prescription.
    cbSelect_->setCurrentIndex(ok && value == 2 ? 1 : 0);
    cbSelect_->blockSignals(false);
    cbSelect_->setGeometry(tabSetup_->visualItemRect(item));
    cbSelect_->show();
}

void TOmeskForm::CBSelectChange(int index)
{
    const int row = tabSetup_->currentRow();
    // The reverse of placeChooser(): entry 0 is stored as "1" and entry 1 as "2".
    if (row >= 0)
        setDiscountCell(row, 5, QString::number(index + 1));
    btUse_->setEnabled(true);
    cbSelect_->hide();
    tabSetup_->setFocus();
    // The cell is normally the current one already, so no change of cell is reported and the
    // chooser stays hidden until the cell is entered again.
    tabSetup_->setCurrentCell(row, 5);
}

void TOmeskForm::AddLineClick()
{
    const int last = tabSetup_->rowCount() - 1;
    // A new row is refused until the last one is complete, which keeps half-filled rows from
    // piling up at the end.
    if (!penaltydetails::isComplete(readRow(tabSetup_, last)))
        return;
    const int row = last + 1;
    tabSetup_->setRowCount(row + 1);
    const DiscountRow fresh = penaltydetails::emptyDiscountRow();
    filling_ = true;
    for (int c = 0; c < penaltydetails::kDiscountColumns; ++c)
        setDiscountCell(row, c, fresh[std::size_t(c)]);
    filling_ = false;
    delLine_->setEnabled(true);
    // Enabled by hand, because the fill above ran with filling_ raised and the change handler
    // ignored it.
    btUse_->setEnabled(true);
}

void TOmeskForm::DelLineClick()
{
    const int selected = tabSetup_->currentRow();
    if (selected < 0)
        return;
    // Hidden first, as the row it lies over is about to move or go.
    cbSelect_->hide();
    filling_ = true;
    if (tabSetup_->rowCount() > 1) {
        tabSetup_->removeRow(selected);
    } else {
        // The only row is emptied; its "Platí pre" stays.
        const DiscountRow fresh = penaltydetails::emptyDiscountRow();
        // Columns 1 to 4 hold the dates, the discount and the days; the loop stops short of column
        // 5.
        for (int c = 1; c <= 4; ++c)
            setDiscountCell(0, c, fresh[std::size_t(c)]);
    }
    filling_ = false;
    updateDelLine();
    btUse_->setEnabled(true);
}

void TOmeskForm::BtUseClick()
{
    // The row with the cursor may not have been left since it was typed into, so its days and
    // dates could still be unchecked. Checking them again here brings every row to the form in
    // which it is stored.
    for (int r = 0; r < tabSetup_->rowCount(); ++r)
        checkRow(r);
    const std::vector<DiscountRow> rows = readRows(tabSetup_);
    // A date that cannot be read stores nothing: the mark stays for the
    // administrator to mend.
    for (int r = 0; r < int(rows.size()); ++r) {
        if (!penaltydetails::hasBadDate(rows[std::size_t(r)]))
            continue;
        // If the start date carries no mark, the end date must be the unreadable one, and the
        // cursor goes there. The search stops at the first such row; the others are reported on
        // later attempts.
        const int column = rows[std::size_t(r)][1].contains(penaltydetails::kBadDateMark) ? 1 : 2;
        tabSetup_->setCurrentCell(r, column);
        MyMessage(QStringLiteral("Chyba"),
                  QStringLiteral("Dátum v riadku %1 sa nedá prečítať ako deň roku %2. Opravte ho, prosím; "
                                 "zľavy sa neuložili.")
                      .arg(r + 1)
                      .arg(ypx_.rok),
                  mesgo::kNotice);
        // Leaving here keeps btUse_ enabled, which is how mayDropEdits() learns that the changes
        // were not applied.
        return;
    }
    // Storing comes before recomputing, which takes the discounts from settings_. Rows that are
    // not complete are dropped at this step.
    penaltydetails::storeDiscountRows(idCislo_, idPor_, rows, *settings_);
    if (cases_)
        penaltydetails::recomputeCases(ownerIndex_, bundle_.najomnici, bundle_.platby, bundle_.predpisy,
                                       bundle_.vyuctovania, ypx_, *cases_, *settings_, plText_, plText2_);
    // Filled again from what was stored, so dropped rows vanish and the new fees appear together.
    FormShow();
    tabPrehlad_->viewport()->update();
    // Last of all, so that nothing the refill sets off can leave the button enabled.
    btUse_->setEnabled(false);
}

QWidget* TOmeskForm::openEditor() const
{
    // Gives the editor open on the current cell, or null when that cell is not being edited.
    return tabSetup_->indexWidget(tabSetup_->currentIndex());
}

bool TOmeskForm::mayDropEdits()
{
    // A cell still open with a text other than its own is typed work too.
    const auto* open = qobject_cast<const QLineEdit*>(openEditor());
    const QTableWidgetItem* current = tabSetup_->currentItem();
    // Compares the open editor with the stored text, so a cell merely opened and left as it was
    // does not count as work to lose.
    const bool typing = open && current && open->text() != current->text();
    if (!btUse_->isEnabled() && !typing)
        return true;
    QString text = QStringLiteral("Osobné nastavenie poplatkov z omeškania bolo zmenené a ešte nebolo použité.");
    // Storing drops incomplete rows without a word, so the question names them, with what each
    // lacks, while they can still be completed.
    for (int r = 0; r < tabSetup_->rowCount(); ++r) {
        const QStringList missing = penaltydetails::missingOfIncompleteRow(readRow(tabSetup_, r));
        if (!missing.isEmpty())
            text += QStringLiteral("\nRiadok %1 nie je úplný (chýba %2) a neuloží sa.")
                        .arg(r + 1)
                        .arg(missing.join(QStringLiteral(", ")));
    }
    text += QStringLiteral("\nPoužiť zmeny pred zatvorením okna?");
    return mesgo::mayDropEdits(QStringLiteral("Poplatky z omeškania"), text, [this] {
        BtUseClick();
        // The button is off only after a complete run of BtUseClick(). If a bad date stopped it,
        // this returns false and the changes count as not applied.
        return !btUse_->isEnabled();
    });
}

void TOmeskForm::done(int result)
{
    // accept() and reject() both come through done(), so this one test covers the button, the Esc
    // key and the window frame. Returning without calling the base class leaves the window open.
    if (!mayDropEdits())
        return;
    QDialog::done(result);
}

void OmeskPrehlad(QWidget* owner, int ownerIndex, const TDataFile& bundle, TOmeskList& cases,
                  TPoplatkyOmesk& settings, const TProgSetup*, const TYpx& ypx, const TPlText& paymentTexts,
                  const TPlText& penaltyTexts)
{
    // Nothing is opened without a valid owner; the settings and the cases then stay as they were.
    if (ownerIndex == -1 || !bundle.najomnici || ownerIndex >= bundle.najomnici->Count())
        return;
    TOmeskForm form(owner);
    form.load(ownerIndex, bundle, cases, settings, ypx, paymentTexts, penaltyTexts);
    form.exec();
    // Done however the window was closed: settings_ holds the periods that were applied, and if
    // none were, the caller gets back the ones it passed in.
    form.handBack(settings);
}
