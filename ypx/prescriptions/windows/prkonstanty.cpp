/*
 * Lets the user edit a table of named numeric constants, arranged in groups, on a private copy of
 * the model's table. Showing the window copies the stored table into `work_`; the list picks a
 * group, and `PonukaSkupinClick` fills the grid from it. Typed rows stay in the grid until
 * `TabKonstantyExit` takes them over into `work_`, and `ButtonOKClick` alone carries `work_` into
 * the model. `takingOver_` is raised while code fills the controls, so that their change signals
 * are not taken for the user's edits. `refused_` records that the last take-over rejected a value,
 * which holds back applying, switching groups and closing without a question.
 */
#include "ypx/prescriptions/windows/prkonstanty.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/calc/taberror.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/konstantyedit.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("PrKonstanty");
// The column numbers follow the order of the header labels set in `buildControls`. `kColHodnota`
// is also the key under which the error selector is registered and `tabError` is called, so the
// two uses must stay the same.
constexpr int kColCislo = 0;
constexpr int kColNazov = 1;
constexpr int kColHodnota = 2;
const quint32 kUnusedColour = 11006883;
const QColor kUsedRow(236, 234, 238);
const QColor kHeader(209, 209, 209);
const QColor kFrame(0x82, 0x00, 0x00);

// A cell without an item reads as an empty string, so callers need no null check for rows whose
// cells were never filled.
QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Creates the item on first use and otherwise only replaces its text. Setting the text makes the
// table emit `itemChanged`, so callers raise `takingOver_` first; otherwise a mere refill would
// enable "Použiť".
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The number column is neither selectable nor editable. The flags are set before the table
        // receives the item, and later calls for the same cell leave them as they are.
        if (column == kColCislo)
            item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

// Rows of constants no prescription links are green; the value is shown
// with the currency.
class TKonstantyCellDelegate : public QStyledItemDelegate {
public:
    // The row test, the currency and the edit notice come in as functions, so the delegate holds
    // no reference to the dialog's data, and each paint asks for the current state.
    TKonstantyCellDelegate(std::function<bool(int row)> unused, std::function<QString()> currency,
                           std::function<void()> editStarted, QObject* parent)
        : QStyledItemDelegate(parent), unused_(std::move(unused)), currency_(std::move(currency)),
          editStarted_(std::move(editStarted))
    {
    }

    // A cell begun to be typed into is a change: "Použiť" is offered at
    // once, not only once the cell is left (it stayed grey over a value
    // being typed, and "Zatvoriť" then dropped it).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class makes the editor; this override only adds the notice. It is needed
        // because `itemChanged` comes when the editor's text is committed, not while it is being
        // typed.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editStarted_)
            editStarted_();
        return editor;
    }

    // Draws the whole cell itself without calling the base class, so selection shows only as a
    // frame, and never in the number column. The item's own text stays as it was typed: the
    // currency exists only on screen and does not reach the editor or the take-over.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const QString text = index.data(Qt::DisplayRole).toString();
        p->save();
        if (index.column() == kColCislo)
            p->fillRect(r, kHeader);
        else
            p->fillRect(r, unused_(index.row()) ? wincolor::toQColor(kUnusedColour) : kUsedRow);
        if ((option.state & QStyle::State_Selected) && index.column() != kColCislo) {
            p->setPen(kFrame);
            // A one-pixel pen draws a rectangle one pixel beyond its width and height, so the size
            // is reduced by one to keep the frame inside the cell.
            p->drawRect(r.adjusted(0, 0, -1, -1));
        }
        p->setFont(fonts::font(QStringLiteral("Arial CE"), 13));
        p->setPen(Qt::black);
        const QRect inner = r.adjusted(4, 0, -4, 0);
        if (index.column() == kColCislo) {
            TOwnerDraw::WriteText(p, text, inner, 2);
        } else if (index.column() == kColNazov) {
            TOwnerDraw::WriteText(p, text, inner, 0);
        } else if (!text.isEmpty()) {
            // Text that reads as a number is shown with two decimals, a space and the currency.
            // Text that does not is drawn as typed, so a refused value remains visible for
            // correction.
            const std::optional<double> value = konstantyedit::readValue(text);
            TOwnerDraw::WriteText(p,
                                  value ? numfmt::formatFloat(QStringLiteral("##0.00 "), *value) + currency_()
                                        : text,
                                  inner, 1);
        }
        p->restore();
    }

private:
    std::function<bool(int)> unused_;
    std::function<QString()> currency_;
    std::function<void()> editStarted_;
};

// A group's name in up to two lines that fit the list.
class TGroupListDelegate : public QStyledItemDelegate {
public:
    TGroupListDelegate(TOwnerDraw* ownerDraw, QObject* parent) : QStyledItemDelegate(parent), ownerDraw_(ownerDraw) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        ownerDraw_->DrawListItem(p, -1, option.rect, selected, {}, 0, false);
        p->save();
        const QFont font = fonts::font(QStringLiteral("Arial CE"), 13);
        p->setFont(font);
        p->setPen(Qt::black);
        // The metrics must come from the same font the painter uses, because the split measures
        // the text with them; another font would give lines that do not fit the width.
        const QFontMetrics metrics(font);
        const QRect inner = option.rect.adjusted(4, 2, -4, -2);
        const TRetText lines = TOwnerDraw::SplitTextTwoLines(
            index.data(Qt::DisplayRole).toString(), inner.width(),
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
        if (lines.text2.isEmpty()) {
            TOwnerDraw::WriteText(p, lines.text1, inner, 0);
        } else {
            // With two lines the inner area is halved and each line gets one half. A row 40 pixels
            // high leaves 36 after the margins, so the lines start 18 pixels apart.
            const int half = inner.height() / 2;
            TOwnerDraw::WriteText(p, lines.text1, QRect(inner.left(), inner.top(), inner.width(), half), 0);
            TOwnerDraw::WriteText(p, lines.text2, QRect(inner.left(), inner.top() + half, inner.width(), half), 0);
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Room for two lines is reserved even when the name needs one, so rows have equal height.
        // With a font 16 pixels high this gives 2 * 16 + 8 = 40; `paint` takes 4 of the 8 extra
        // pixels as margins.
        size.setHeight(2 * QFontMetrics(fonts::font(QStringLiteral("Arial CE"), 13)).height() + 8);
        return size;
    }

private:
    TOwnerDraw* ownerDraw_;
};

} // namespace

TPrKonstanty::TPrKonstanty(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main), work_(std::make_unique<TKonstanty>())
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Tabuľka konštánt"));
    // Must exist before `buildControls`, which hands this pointer to the group list's delegate,
    // and the delegate keeps it for painting.
    ownerDraw_ = new TOwnerDraw(this);
    buildControls();
    clickLogger_ = new DbgLoger(this, kName);

    // FormCreate.
    dbgLog(kName, QStringLiteral("create"), "()");
    main_.splashStepProgress();
    Panel1->hide();
    // The selector receives column then row, while `setCurrentCell` wants row then column, hence
    // the swap. It lets an error reported by `tabError` put the current cell on the refused value.
    setTabErrorSelector(kColHodnota, [this](int col, int row) { TabKonstanty->setCurrentCell(row, col); });
}

TPrKonstanty::~TPrKonstanty()
{
    // The registered function captures `this`, so it is withdrawn here; left in place, it would
    // refer to a destroyed window.
    setTabErrorSelector(kColHodnota, nullptr);
}

void TPrKonstanty::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Skupiny konštánt"), this));
    PonukaSkupin = new QListWidget(this);
    PonukaSkupin->setObjectName(QStringLiteral("PonukaSkupin"));
    // A view does not take ownership of its delegate, so the list is given as the delegate's
    // parent and deletes it. The grid's delegate below is handled the same way.
    PonukaSkupin->setItemDelegate(new TGroupListDelegate(ownerDraw_, PonukaSkupin));
    PonukaSkupin->setMinimumWidth(170);
    left->addWidget(PonukaSkupin, 1);
    ButtonAdd = plainButton(this, QStringLiteral("ButtonAdd"), QStringLiteral("Pridať skupinu"));
    ButtonDel = plainButton(this, QStringLiteral("ButtonDel"), QStringLiteral("Odstrániť skupinu"));
    BtRename = plainButton(this, QStringLiteral("BtRename"), QStringLiteral("Premenovať"));
    left->addWidget(ButtonAdd);
    left->addWidget(ButtonDel);
    left->addWidget(BtRename);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    Meno = new QLabel(this);
    Meno->setObjectName(QStringLiteral("Meno"));
    // Group names are typed by the user. A label left to detect the format itself would treat a
    // name containing tags as rich text instead of showing it as written.
    Meno->setTextFormat(Qt::PlainText);
    Meno->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    right->addWidget(Meno);
    TabKonstanty = new QTableWidget(0, 3, this);
    TabKonstanty->setObjectName(QStringLiteral("TabKonstanty"));
    TabKonstanty->setHorizontalHeaderLabels(
        {QStringLiteral("P.č."), QStringLiteral("Názov konštanty"), QStringLiteral("Hodnota")});
    TabKonstanty->verticalHeader()->hide();
    TabKonstanty->setSelectionMode(QAbstractItemView::SingleSelection);
    TabKonstanty->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    TabKonstanty->setItemDelegate(new TKonstantyCellDelegate(
        [this](int row) { return constantUnused(row); }, [this]() { return main_.model().ypx.getMenaText(); },
        [this]() { TabKonstantyGetEditText(); }, TabKonstanty));
    mesgo::holdFileText(TabKonstanty, {kColNazov});
    mesgo::declareColumnKind(TabKonstanty, kColHodnota,
                             mesgo::numberKind(QStringLiteral("Hodnota"), konstantyedit::valueLimits()));
    QHeaderView* header = TabKonstanty->horizontalHeader();
    header->resizeSection(kColCislo, 44);
    header->resizeSection(kColHodnota, 120);
    header->setSectionResizeMode(kColCislo, QHeaderView::Fixed);
    header->setSectionResizeMode(kColNazov, QHeaderView::Stretch);
    header->setSectionResizeMode(kColHodnota, QHeaderView::Fixed);
    TabKonstanty->setMinimumWidth(380);
    right->addWidget(TabKonstanty, 1);

    auto* rows = new QHBoxLayout;
    ButtonAddLine = plainButton(this, QStringLiteral("ButtonAddLine"), QStringLiteral("Pridať riadok"));
    ButtonDelLine = plainButton(this, QStringLiteral("ButtonDelLine"), QStringLiteral("Vymazať riadok"));
    copyBt = new QToolButton(this);
    copyBt->setObjectName(QStringLiteral("copyBt"));
    copyBt->setText(QStringLiteral("Kopírovať"));
    copyBt->setToolTip(QStringLiteral("Kopírovať konštantu (Ctrl+C)"));
    pasteBt = new QToolButton(this);
    pasteBt->setObjectName(QStringLiteral("pasteBt"));
    pasteBt->setText(QStringLiteral("Vložiť"));
    pasteBt->setToolTip(QStringLiteral("Vložiť konštantu (Ctrl+V)"));
    pasteBt->setEnabled(false);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(new QLabel(QStringLiteral("Kopírujem hodnotu"), Panel1));
    cpLine = new QLabel(Panel1);
    cpLine->setObjectName(QStringLiteral("cpLine"));
    cpLine->setTextFormat(Qt::PlainText);
    panel->addWidget(cpLine);
    rows->addWidget(ButtonAddLine);
    rows->addWidget(ButtonDelLine);
    rows->addWidget(copyBt);
    rows->addWidget(pasteBt);
    rows->addWidget(Panel1);
    rows->addStretch();
    right->addLayout(rows);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(16, 16);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    // The legend's swatch uses the same constant as the grid delegate, so the colour explained
    // here cannot differ from the one painted in the rows.
    palette.setColor(QPalette::Window, wincolor::toQColor(kUnusedColour));
    swatch->setPalette(palette);
    bottom->addWidget(swatch);
    bottom->addWidget(new QLabel(QStringLiteral("Nepoužitá konštanta"), this));
    bottom->addStretch();
    ButtonOK = plainButton(this, QStringLiteral("ButtonOK"), QStringLiteral("Použiť"));
    ButtonOK->setEnabled(false);
    ButtonStorno = plainButton(this, QStringLiteral("ButtonStorno"), QStringLiteral("Zatvoriť"));
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonStorno);
    layout->addLayout(bottom);

    Copy = new QAction(QStringLiteral("Kopírovať"), this);
    Copy->setObjectName(QStringLiteral("Copy"));
    Copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste = new QAction(QStringLiteral("Vložiť"), this);
    Paste->setObjectName(QStringLiteral("Paste"));
    Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    addAction(Copy);
    addAction(Paste);

    // Both signals are needed: `currentRowChanged` covers moving by keyboard, while `itemClicked`
    // also comes for a click on the group already current. A click on another group can therefore
    // fill the grid twice, with the same result.
    connect(PonukaSkupin, &QListWidget::itemClicked, this, [this]() { PonukaSkupinClick(); });
    connect(PonukaSkupin, &QListWidget::currentRowChanged, this, [this](int) {
        if (!takingOver_)
            PonukaSkupinClick();
    });
    connect(ButtonAdd, &QPushButton::clicked, this, [this]() { ButtonAddClick(); }); // reads nothing typed: asks a name
    connect(ButtonDel, &QPushButton::clicked, this, [this]() { ButtonDelClick(); }); // reads nothing typed: a group goes
    connect(BtRename, &QPushButton::clicked, this, [this]() { BtRenameClick(); }); // reads nothing typed: asks a name
    // reads nothing typed: an empty line
    connect(ButtonAddLine, &QPushButton::clicked, this, [this]() { ButtonAddLineClick(); });
    // reads nothing typed: the line selected goes
    connect(ButtonDelLine, &QPushButton::clicked, this, [this]() { ButtonDelLineClick(); });
    mesgo::command(this, copyBt, [this]() { copyBtClick(); });
    connect(pasteBt, &QToolButton::clicked, this, [this]() { pasteBtClick(); }); // reads nothing typed: pastes over
    mesgo::command(this, Copy, &QAction::triggered, [this]() { copyBtClick(); });
    connect(Paste, &QAction::triggered, this, [this]() { pasteBtClick(); }); // reads nothing typed: pastes over
    mesgo::command(this, ButtonOK, [this]() { ButtonOKClick(); });
    // Closing takes the open cell itself and asks about what was typed and
    // not applied (reject()), a value refused included.
    connect(ButtonStorno, &QPushButton::clicked, this, [this]() { ButtonStornoClick(); }); // reads nothing typed: asks
    mesgo::readsNothingTyped(ButtonStorno);
    // not a derived figure: "Použiť" enabled by a cell typed
    connect(TabKonstanty, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!takingOver_)
            TabKonstantyGetEditText();
    });
    // The grid's rows are taken over as it is left, and by a command given
    // with the focus in it.
    auto owns = [this](QWidget* w) { return w && (w == TabKonstanty || TabKonstanty->isAncestorOf(w)); };
    mesgo::whenLeft(this, qApp, &QApplication::focusChanged, [this, owns](QWidget* old, QWidget* now) {
        // A cell editor is a descendant of the grid, so focus passing between the grid and its
        // editor does not count as leaving. Only a move to a widget outside the grid, or to none,
        // starts the take-over.
        if (owns(old) && !owns(now))
            TabKonstantyExit();
    }, [this, owns] {
        // A value refused when the grid was left (by the click on the
        // command itself, which was told then) stops the command: it once
        // applied the rest and the refill dropped the text typed.
        if (owns(QApplication::focusWidget()))
            return TabKonstantyExit();
        // With the focus outside the grid nothing new needs taking over, and the outcome of the
        // last take-over decides.
        return !refused_;
    });
}

void TPrKonstanty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// List rows and `work_->skupiny` share their indices, so both must be changed together and in the
// same order. The result is -1 when no row is current or when the row has no group behind it, and
// callers index the vector only after testing for that.
int TPrKonstanty::selectedGroup() const
{
    const int g = PonukaSkupin->currentRow();
    return g >= 0 && g < int(work_->skupiny.size()) ? g : -1;
}

// A grid row beyond the stored constants, such as one just added, counts as unused because no
// take-over has put it into `work_` yet. For stored rows `constantUse` gives -1 when no
// prescription uses the constant, and otherwise an index into `PredpisyList`.
bool TPrKonstanty::constantUnused(int row) const
{
    const int g = selectedGroup();
    if (g < 0 || row >= int(work_->skupiny[std::size_t(g)].konstanty.size()))
        return true;
    return konstantyedit::constantUse(*work_, g, row, main_.model().PredpisyList) == -1;
}

void TPrKonstanty::setGridEnabled(bool enabled)
{
    TabKonstanty->setEnabled(enabled);
    QPalette palette = TabKonstanty->palette();
    // The delegate fills the cells' background itself, so the Base colour shows in the area of the
    // grid without cells. Disabled, that area takes the button colour.
    palette.setColor(QPalette::Base, enabled ? QColor(Qt::white) : palette.color(QPalette::Button));
    TabKonstanty->setPalette(palette);
}

void TPrKonstanty::fillGroups()
{
    // Clearing and refilling the list can change its current row, and without the flag each change
    // would run `PonukaSkupinClick` on a half-filled list. No group is selected afterwards, so the
    // caller has to choose one.
    takingOver_ = true;
    PonukaSkupin->clear();
    for (const CGroup& g : work_->skupiny)
        PonukaSkupin->addItem(g.nazov);
    PonukaSkupin->setCurrentRow(-1);
    takingOver_ = false;
}

void TPrKonstanty::ClearForm()
{
    takingOver_ = true;
    TabKonstanty->setRowCount(1);
    setCell(TabKonstanty, 0, kColNazov, QString());
    setCell(TabKonstanty, 0, kColHodnota, QString());
    PonukaSkupin->clear();
    setGridEnabled(false);
    PonukaSkupin->setCurrentRow(-1);
    takingOver_ = false;
}

void TPrKonstanty::FormShow()
{
    dbgLog(kName, QStringLiteral("Show"), "()");
    *work_ = *main_.model().konstanty;
    // The table is shown anew from what is stored: nothing typed is held.
    refused_ = false;
    // With no group marked as shown and `refused_` cleared, the `PonukaSkupinClick` call below
    // cannot stop at its refusal test and fills the grid anew.
    shownGroup_ = -1;
    takingOver_ = true;
    TabKonstanty->setRowCount(1);
    setCell(TabKonstanty, 0, kColNazov, QString());
    setCell(TabKonstanty, 0, kColHodnota, QString());
    takingOver_ = false;
    fillGroups();
    if (PonukaSkupin->count() > 0) {
        // The first group is selected silently, because the explicit `PonukaSkupinClick` below
        // does the filling. That call also runs with an empty list, where it disables the grid and
        // the rename button.
        takingOver_ = true;
        PonukaSkupin->setCurrentRow(0);
        takingOver_ = false;
        ButtonAddLine->setEnabled(true);
    }
    PonukaSkupinClick();
    Panel1->hide();
    cpLine->clear();
    pasteBt->setEnabled(false);
    copyName_.clear();
    copyValue_.clear();
}

// Shows the selected group by rebuilding the grid from `work_`. Text that exists only in the grid
// is lost in doing so, so anything to be kept must have gone through `TabKonstantyExit` before.
void TPrKonstanty::PonukaSkupinClick()
{
    dbgLog(kName, QStringLiteral("PonukaSkupinClick"), "()");
    // A value just refused stays in its cell with what was typed: showing
    // the group again (a click on it in the list, or on another) would
    // fill the table from what was taken and drop it.
    if (refused_ && shownGroup_ >= 0 && shownGroup_ < PonukaSkupin->count()) {
        // Moving the list back to the group still shown would emit `currentRowChanged` and enter
        // this method again; the blocker prevents that.
        const QSignalBlocker keep(PonukaSkupin);
        PonukaSkupin->setCurrentRow(shownGroup_);
        return;
    }
    const int g = selectedGroup();
    shownGroup_ = g;
    if (g < 0) {
        BtRename->setEnabled(false);
    } else {
        const CGroup& group = work_->skupiny[std::size_t(g)];
        Meno->setText(group.nazov);
        BtRename->setEnabled(true);
        takingOver_ = true;
        refused_ = false;
        TabKonstanty->setRowCount(int(group.konstanty.size()));
        for (int r = 0; r < int(group.konstanty.size()); ++r) {
            const Konstanta& k = group.konstanty[std::size_t(r)];
            // Numbers shown to the user start at one: the row with index 2 is labelled "3.".
            setCell(TabKonstanty, r, kColCislo, QString::number(r + 1) + QLatin1Char('.'));
            setCell(TabKonstanty, r, kColNazov, k.nazov);
            setCell(TabKonstanty, r, kColHodnota, konstantyedit::valueText(k.hodnota));
        }
        takingOver_ = false;
    }
    const bool any = PonukaSkupin->count() > 0;
    ButtonDel->setEnabled(any);
    setGridEnabled(any);
    if (any)
        ButtonAdd->setEnabled(true);
    ButtonDelLine->setEnabled(TabKonstanty->rowCount() >= 1);
}

// Hands the grid's names and values to `takeOver`, which stores them in the selected group of
// `work_` and lists the rows it refused. Returns true when no refusal is outstanding. During a
// fill, or without a group, it takes nothing and answers from the previous result.
bool TPrKonstanty::TabKonstantyExit()
{
    const int g = selectedGroup();
    if (takingOver_ || g < 0)
        return !refused_;
    dbgLog(kName, QStringLiteral("TabKonstantyExit"), "()");
    // Reporting a refused row moves the current cell and may move the focus, which can lead back
    // here. With the flag raised, such a nested call returns at the test above instead of taking
    // the rows over again.
    takingOver_ = true;
    std::vector<konstantyedit::Row> rows;
    for (int r = 0; r < TabKonstanty->rowCount(); ++r)
        rows.push_back({cell(TabKonstanty, r, kColNazov), cell(TabKonstanty, r, kColHodnota)});
    const konstantyedit::TakeOverResult result = konstantyedit::takeOver(*work_, g, rows);
    // `badRows` and `badReasons` run in parallel: entry i of one explains entry i of the other.
    for (std::size_t i = 0; i < result.badRows.size(); ++i)
        tabError(kColHodnota, result.badRows[i], result.badReasons[i]);
    refused_ = !result.badRows.empty();
    for (int r = 0; r < TabKonstanty->rowCount(); ++r)
        if (cell(TabKonstanty, r, kColCislo).isEmpty())
            setCell(TabKonstanty, r, kColCislo, QString::number(r + 1) + QLatin1Char('.'));
    // Row colours depend on `work_`, which has just changed, while the cell texts may not have;
    // without this request the view could keep the old colours.
    TabKonstanty->viewport()->update();
    takingOver_ = false;
    return !refused_;
}

void TPrKonstanty::TabKonstantyGetEditText()
{
    ButtonOK->setEnabled(true);
}

// The new row exists only in the grid. It reaches `work_` at the next take-over, and a refill from
// `work_` before that removes it again.
void TPrKonstanty::ButtonAddLineClick()
{
    const int row = TabKonstanty->rowCount();
    takingOver_ = true;
    TabKonstanty->setRowCount(row + 1);
    setCell(TabKonstanty, row, kColCislo, QString::number(row + 1) + QLatin1Char('.'));
    setCell(TabKonstanty, row, kColNazov, QString());
    setCell(TabKonstanty, row, kColHodnota, QString());
    takingOver_ = false;
    if (TabKonstanty->rowCount() > 1)
        ButtonDelLine->setEnabled(true);
}

void TPrKonstanty::ButtonDelLineClick()
{
    const int g = selectedGroup();
    if (g < 0) {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nie je vybratá skupina pre ktorú sa má položka vymazať."),
                  mesgo::kNotice);
        return;
    }
    const int row = TabKonstanty->currentRow();
    // A row with no stored constant behind it skips the deletion. With three constants stored, row
    // index 3 is such a row, and the refill at the end drops it from the grid unless a refused
    // value is holding the grid as it is.
    if (row >= 0 && row < int(work_->skupiny[std::size_t(g)].konstanty.size())) {
        const YpxModel& model = main_.model();
        // Here the index returned is used as well: it finds the prescription that the message
        // names as the reason why the constant must stay.
        const int used = konstantyedit::constantUse(*work_, g, row, model.PredpisyList);
        if (used == -1) {
            work_->DelKonstanta(g, row);
            ButtonOK->setEnabled(true);
        } else {
            MyMessage(QStringLiteral("Chyba!"), konstantyedit::constantUsedMessage(*model.PredpisyList.Items(used)),
                      mesgo::kNotice);
        }
    }
    PonukaSkupinClick();
}

void TPrKonstanty::ButtonAddClick()
{
    const int g = selectedGroup();
    const QString name = TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"),
                                      g >= 0 ? work_->skupiny[std::size_t(g)].nazov : QString());
    // An empty name ends the action with nothing changed.
    if (name.isEmpty())
        return;
    if (konstantyedit::groupNameExists(*work_, name)) {
        MyMessage(QStringLiteral("Chyba!"), konstantyedit::groupExistsMessage(name, false), mesgo::kNotice);
        return;
    }
    CGroup group;
    group.nazov = name.left(255);
    work_->AddGroup(group);
    takingOver_ = true;
    // The name goes to the end of the list, so `AddGroup` has to put the group at the end of
    // `work_->skupiny` for the indices to agree. The new row is selected silently and the call
    // below shows the group.
    PonukaSkupin->addItem(group.nazov);
    PonukaSkupin->setCurrentRow(PonukaSkupin->count() - 1);
    takingOver_ = false;
    PonukaSkupinClick();
    ButtonDel->setEnabled(true);
    // `PonukaSkupinClick` does not touch this button, so it has to be enabled here after the
    // deletion of the last group disabled it.
    ButtonAddLine->setEnabled(true);
    ButtonDelLine->setEnabled(true);
    ButtonOK->setEnabled(true);
}

void TPrKonstanty::BtRenameClick()
{
    const int g = selectedGroup();
    if (g < 0)
        return;
    Meno->setText(work_->skupiny[std::size_t(g)].nazov);
    const QString name = TextInDialog(QStringLiteral("Zmena názvu skupiny konštánt"), QStringLiteral("Názov skupiny"),
                                      work_->skupiny[std::size_t(g)].nazov);
    if (name.isEmpty())
        return;
    if (konstantyedit::groupNameExists(*work_, name)) {
        MyMessage(QStringLiteral("Chyba!"), konstantyedit::groupExistsMessage(name, true), mesgo::kNotice);
        return;
    }
    // The same name is held in three places: the working table, the list item and the heading.
    // They are updated together with the same cut to 255 characters, so no refill of the grid is
    // needed.
    work_->skupiny[std::size_t(g)].nazov = name.left(255);
    PonukaSkupin->item(g)->setText(name.left(255));
    Meno->setText(name.left(255));
    ButtonOK->setEnabled(true);
}

void TPrKonstanty::ButtonDelClick()
{
    const int g = selectedGroup();
    if (g < 0) {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nie je vybratá žiadna položka na vymazanie."),
                  mesgo::kNotice);
        return;
    }
    // A group goes only when none of its constants is used by a prescription; a single use is
    // enough to keep the whole group.
    if (konstantyedit::groupUse(*work_, g, main_.model().PredpisyList) != -1) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Jedna alebo viac konštánt je použitá v predpisoch.")
                      + QStringLiteral(" Skupinu nie je možné vymazať !!!"),
                  mesgo::kNotice);
        PonukaSkupinClick();
        return;
    }
    work_->DelGroup(g);
    takingOver_ = true;
    // `takeItem` removes the item from the list and passes its ownership to the caller, hence the
    // `delete`. The group left `work_` just before, so the list and the table match again from
    // here.
    delete PonukaSkupin->takeItem(g);
    PonukaSkupin->setCurrentRow(PonukaSkupin->count() > 0 ? 0 : -1);
    takingOver_ = false;
    ButtonOK->setEnabled(true);
    if (PonukaSkupin->count() == 0) {
        ButtonDel->setEnabled(false);
        ButtonDelLine->setEnabled(false);
        ButtonAddLine->setEnabled(false);
        setGridEnabled(false);
        if (work_->skupiny.empty())
            ClearForm();
    }
    PonukaSkupinClick();
}

// The row is copied into the window's own fields, not to the system clipboard, and `Panel1` shows
// the value held. A row without a name is not copied.
void TPrKonstanty::copyBtClick()
{
    const int row = TabKonstanty->currentRow();
    if (row < 0)
        return;
    const QString name = cell(TabKonstanty, row, kColNazov);
    if (name.isEmpty())
        return;
    copyName_ = name;
    const QString value = cell(TabKonstanty, row, kColHodnota);
    if (value.isEmpty())
        return;
    copyValue_ = value;
    Panel1->show();
    cpLine->setText(value);
    pasteBt->setEnabled(true);
}

void TPrKonstanty::pasteBtClick()
{
    // The Ctrl+V action is not disabled along with `pasteBt`, so it can arrive before anything was
    // copied.
    if (copyName_.isEmpty() || copyValue_.isEmpty())
        return;
    // The copy is added as a new last row; the selected row is not overwritten.
    const int row = TabKonstanty->rowCount();
    takingOver_ = true;
    TabKonstanty->setRowCount(row + 1);
    setCell(TabKonstanty, row, kColCislo, QString::number(row + 1) + QLatin1Char('.'));
    setCell(TabKonstanty, row, kColNazov, copyName_);
    setCell(TabKonstanty, row, kColHodnota, copyValue_);
    if (TabKonstanty->rowCount() > 1)
        ButtonDelLine->setEnabled(true);
    TabKonstanty->setCurrentCell(row, kColNazov);
    takingOver_ = false;
    // The pasted row is taken over at once, without waiting for the focus to leave the grid.
    // `takingOver_` must already be lowered, or the call would return without storing anything.
    TabKonstantyExit();
    ButtonOK->setEnabled(true);
}

void TPrKonstanty::ButtonOKClick()
{
    QWidget* focus = QApplication::focusWidget();
    // Rows typed while the focus is still in the grid are taken over first, and a refusal stops
    // the command before the model is touched. The test of `refused_` below covers a refusal from
    // an earlier exit, with the focus now elsewhere.
    if (focus && (focus == TabKonstanty || TabKonstanty->isAncestorOf(focus)) && !TabKonstantyExit())
        return;
    if (refused_)
        return;
    YpxModel& model = main_.model();
    // The order matters: the penalties are computed from the model, so the constants must be in it
    // first. Copying the stored table back makes `work_` equal to it, and closing straight
    // afterwards finds nothing to ask about.
    konstantyedit::apply(model, *work_);
    // The monthly prescribed amounts are what the advances penalties count.
    recomputeAllOwnersPenalties(model);
    *work_ = *model.konstanty;
    main_.ZoznamNajClick();
    PonukaSkupinClick();
    ButtonOK->setEnabled(false);
    // The count is raised before the signal, so a slot that reads it sees this application
    // included.
    ++applied_;
    Q_EMIT tableApplied();
}

void TPrKonstanty::ButtonStornoClick()
{
    // `close()` on a visible dialog leads to `reject()`, so the button, Esc and the close box
    // share the same question about unapplied changes.
    close();
}

bool TPrKonstanty::mayClose()
{
    // The cell still open is taken over first, its editor's text with it
    // (a name typed there was dropped without a word); a value it refused
    // is told. Open in a window that is not active (closed by its close
    // box with the focus elsewhere), it was once left out and the window
    // closed over it without a word.
    QWidget* focus = QApplication::focusWidget();
    const QModelIndex current = TabKonstanty->currentIndex();
    const bool open = current.isValid() && TabKonstanty->indexWidget(current);
    bool cellRefused = false;
    if (open || (focus && (focus == TabKonstanty || TabKonstanty->isAncestorOf(focus)))) {
        // The editor's text is committed into its cell first, because `TabKonstantyExit` reads the
        // cells and not the editor. Its result is not needed here, since `refused_` is tested
        // below.
        cellRefused = !mesgo::commitOpenEditor(TabKonstanty)();
        TabKonstantyExit();
    }
    // The tables themselves are compared, not the state of "Použiť". A value typed over with the
    // same value enables the button, yet the window closes without a question.
    if (!cellRefused && !refused_ && konstantyedit::sameTable(*work_, *main_.model().konstanty))
        return true;
    // "Zatvoriť", Esc and the close box apply nothing. Closing once dropped
    // a value typed and not applied without a word, and then applied on
    // Enter what a way out should never store (a name the file could hold
    // only in part): now it asks, and Enter keeps the window with what was
    // typed, for "Použiť" or for a correction.
    return MyMessage(windowTitle(),
                     QStringLiteral("Zmeny v tabuľke konštánt ešte neboli použité (Použiť). Zatvoriť okno a zahodiť "
                                    "ich?"),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
        == mesgo::kYes;
}

void TPrKonstanty::reject()
{
    // A window that is not visible is closed without asking. When `mayClose` answers no, the base
    // `reject` is not called and the window stays open with its contents.
    if (isVisible() && !mayClose())
        return;
    QDialog::reject();
}
