#include "kasor/ui/faddel.h"

#include "kasor/journalbalances.h"
#include "kasor/journalcontext.h"
#include "kasor/journalinput.h"
#include "kasor/ownerpayments.h"
#include "kasor/ui/statementimportpanel.h"

#include "common/model/duplicatepayment.h"
#include "common/model/najomnik.h"
#include "common/model/paymentyear.h"
#include "common/model/predpis.h"
#include "common/statement/paymentmatch.h"
#include "common/text/filetext.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/drawprims.h"
#include "common/ui/leastsize.h"
#include "mesgo/fieldkind.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "mesgo/unstorededits.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/numberfield.h"
#include "mesgo/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace entrydialog {
bool NeaktualizovatTab = false;
bool TabKlavesa = false;
} // namespace entrydialog

namespace {

using entrydialog::NeaktualizovatTab;
using entrydialog::TabKlavesa;
using entrysplit::SplitRow;

const QString kOwner = QStringLiteral("FAddDel");
const QString kRozuctovat = QStringLiteral("Rozúčtovať podľa predpisu");
const QString kPriebPrijem = QStringLiteral("Príjem z priebežnej položky");
const QString kPriebVydavok = QStringLiteral("Výdavok na priebežnú položku");
const QString kOddelovac = QStringLiteral("-----------------");
const QString kPokladnica = QStringLiteral("Korunová pokladnica");
const QString kBanka = QStringLiteral("Bankový účet");
const QString kPriebeznaTitle = QStringLiteral("Priebežná položka");
const QString kInterny = QStringLiteral("Interný doklad");
constexpr int kMaxText = 255;
constexpr int kWarningHeight = 79;
// The split table's columns.
enum { kCisloCol, kNazovCol, kFsCol, kSumaCol, kPredpisCol, kZnakCol, kCols };
// The column's name (the table shows its heading).
constexpr int kNazovRole = Qt::UserRole + 1;
// The amount cell's last text that read as an amount: a refused text
// gives way to it.
constexpr int kGoodRole = Qt::UserRole + 2;

kasor::TJournalContext& journal()
{
    return kasor::context();
}

QLabel* plain(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The colour of a disabled box, as the journal's dialogs paint it. Through
// the palette, not a style sheet: a style sheet on a combo box reaches the
// list it drops down too, and that list then draws its highlighted entry
// blank.
void paintBox(QWidget* box, bool enabled)
{
    box->setEnabled(enabled);
    const QColor c = enabled ? QColor(Qt::white) : drawprims::winColor(0xE4E0E1);
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
            palette.setColor(group, role, c);
    box->setPalette(palette);
}

// The split table's cells: amounts as "##0.00", the row number on grey, the
// selected cell framed. A part is typed as an amount of the entry; a text
// that is none is refused naming the row's part, and the cell stays open
// with it.
class SplitDelegate : public TNumberCellDelegate {
public:
    explicit SplitDelegate(QObject* parent) : TNumberCellDelegate(parent)
    {
        setNumberColumn(kSumaCol, {QStringLiteral("Suma"), journalinput::splitPart(), {}});
    }

    QString cellName(const QModelIndex& index, const TCellNumber& number) const override
    {
        const QString name = index.siblingAtColumn(kNazovCol).data().toString();
        return name.isEmpty() ? number.fieldName : number.fieldName + QStringLiteral(" – ") + name;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_HasFocus;
        const int col = index.column();
        p->save();
        if (col == kCisloCol) {
            p->fillRect(r, drawprims::winColor(0xD1D1D1));
        } else if (selected) {
            p->fillRect(r, drawprims::winColor(0xDDE9FF));
            p->setPen(drawprims::winColor(0x000082));
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->fillRect(r, drawprims::winColor(0xF7FDFD));
            p->setPen(drawprims::winColor(0xEEEAEC));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        p->setPen(Qt::black);
        p->setFont(option.font);
        QString text = index.data().toString();
        Qt::Alignment align = Qt::AlignVCenter;
        QRect box = r;
        switch (col) {
        case kCisloCol:
            text = QString::number(index.row() + 1) + QLatin1Char('.');
            align |= Qt::AlignHCenter;
            break;
        case kNazovCol:
            box.adjust(3, 0, 0, 0);
            align |= Qt::AlignLeft;
            break;
        case kSumaCol:
        case kPredpisCol:
            text = entrysplit::amountCell(text);
            box.adjust(0, 0, -3, 0);
            align |= Qt::AlignRight;
            break;
        default:
            align |= Qt::AlignHCenter;
        }
        p->drawText(box, int(align), option.fontMetrics.elidedText(text, Qt::ElideRight, box.width()));
        p->restore();
    }
};

} // namespace

TFAddDel::TFAddDel(QWidget* owner) : QDialog(owner)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(QStringLiteral("FAddDel"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    importPanelHost_ = named(new QWidget(this), QStringLiteral("importPanelHost"));
    auto* hostLayout = new QVBoxLayout(importPanelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(importPanelHost_);

    auto* content = new QWidget(this);
    auto* main = new QVBoxLayout(content);
    main->setContentsMargins(10, 8, 10, 8);
    main->setSpacing(6);
    outer->addWidget(content, 1);

    auto* heading = new QHBoxLayout;
    Nadpis = plain(QString(), content, QStringLiteral("Nadpis"));
    QFont big = Nadpis->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    Nadpis->setFont(big);
    Nadpis2 = plain(QString(), content, QStringLiteral("Nadpis2"));
    QFont bold = Nadpis2->font();
    bold.setBold(true);
    Nadpis2->setFont(bold);
    heading->addWidget(Nadpis);
    heading->addSpacing(12);
    heading->addWidget(Nadpis2);
    heading->addStretch(1);
    lbMesg = plain(QStringLiteral("Upozornenie"), content, QStringLiteral("lbMesg"));
    lbMesg->setStyleSheet(QStringLiteral("color: white; background-color: #820000; padding: 1px 6px"));
    lbMesg->setCursor(Qt::PointingHandCursor);
    lbMesg->installEventFilter(this);
    lbMesg->hide();
    heading->addWidget(lbMesg);
    main->addLayout(heading);
    main->addWidget(buildWarningPanel());

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildEntryFields());
    left->addWidget(buildOwnerAccountGroup());
    left->addStretch(1);
    columns->addLayout(left, 0);
    columns->addWidget(buildSplitArea(), 1);
    main->addLayout(columns, 1);

    auto* bottom = new QGridLayout;
    cbClose = named(new QCheckBox(QStringLiteral("Nezatvárať okno po vložení položky do denníka"), content),
                    QStringLiteral("cbClose"));
    bottom->addWidget(cbClose, 0, 0, 1, 2);
    bottom->addWidget(plain(QStringLiteral("Naposledy vložené:"), content), 1, 0);
    insertedText = plain(QStringLiteral("-"), content, QStringLiteral("insertedText"));
    insertedText->setMinimumWidth(260);
    bottom->addWidget(insertedText, 1, 1);
    bottom->setColumnStretch(1, 1);
    BtUse = named(new QPushButton(QStringLiteral("Vložiť"), content), QStringLiteral("BtUse"));
    BtStorno = named(new QPushButton(QStringLiteral("Zatvoriť"), content), QStringLiteral("BtStorno"));
    BtUse->setAutoDefault(false);
    BtStorno->setAutoDefault(false);
    BtUse->setEnabled(false);
    bottom->addWidget(BtUse, 0, 2, 2, 1);
    bottom->addWidget(BtStorno, 0, 3, 2, 1);
    // Why "Vložiť" is grey: the first thing the entry still lacks.
    LChyba = plain(QString(), content, QStringLiteral("LChyba"));
    LChyba->setStyleSheet(QStringLiteral("color: #820000"));
    LChyba->setWordWrap(true);
    LChyba->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(LChyba, 2, 0, 1, 4);
    main->addLayout(bottom);
    mesgo::command(this, BtUse, [this] { BtUseClick(); });
    connect(BtStorno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: cancels
    mesgo::readsNothingTyped(BtStorno);

    ChangeNaj = named(new QTimer(this), QStringLiteral("ChangeNaj"));
    ChangeNaj->setInterval(750);
    ChangeNaj->setSingleShot(true);
    // The owners of the flat number typed, looked up after a pause or
    // before a command, with the number read first.
    mesgo::whenLeft(this, ChangeNaj, &QTimer::timeout, [this] { ChangeNajTimer(); }, [this] {
        return ENumBytu->confirm() && mesgo::runWaiting(ChangeNaj, [this] { ChangeNajTimer(); })();
    });
    tmClose = named(new QTimer(this), QStringLiteral("tmClose"));
    tmClose->setInterval(1000);
    tmClose->setSingleShot(true);
    connect(tmClose, &QTimer::timeout, this, &QDialog::reject); // not a derived figure: closes after recording
    tmMesg = named(new QTimer(this), QStringLiteral("tmMesg"));
    tmMesg->setInterval(15000);
    tmMesg->setSingleShot(true);
    connect(tmMesg, &QTimer::timeout, this, [this] { tmMesgClose->start(); }); // not a derived figure: a warning's time
    tmMesgClose = named(new QTimer(this), QStringLiteral("tmMesgClose"));
    tmMesgClose->setInterval(4);
    connect(tmMesgClose, &QTimer::timeout, this, [this] { shrinkWarning(); }); // not a derived figure: a warning shrinks

    // The payment purposes: the non-empty payment texts.
    for (const QString& text : journal().DennikDataFile.plText.texty)
        if (!text.isEmpty())
            cbType->addItem(text);
    cbType->setCurrentIndex(-1);
    cbType->setPlaceholderText(QStringLiteral("Vyberte popis platby"));
    cbAutoAktualOsUcet->setChecked(true);
    updatePurposeBox();
    keepLeastSize(this, QSize(746, 0));
    kasor::attachStatementImport(*this);
}

TFAddDel::~TFAddDel() = default;

QFrame* TFAddDel::buildWarningPanel()
{
    panelMesg = named(new QFrame(this), QStringLiteral("panelMesg"));
    panelMesg->setFrameShape(QFrame::Box);
    panelMesg->setStyleSheet(QStringLiteral("QFrame#panelMesg { background-color: #FFF4D6; }"));
    auto* l = new QGridLayout(panelMesg);
    QLabel* caption = plain(QStringLiteral("Upozornenie"), panelMesg);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    l->addWidget(caption, 0, 0);
    lbMesgClose = plain(QStringLiteral("Zatvoriť"), panelMesg, QStringLiteral("lbMesgClose"));
    lbMesgClose->setStyleSheet(QStringLiteral("color: #757575"));
    lbMesgClose->setCursor(Qt::PointingHandCursor);
    lbMesgClose->installEventFilter(this);
    l->addWidget(lbMesgClose, 0, 1, Qt::AlignRight);
    QLabel* text = plain(QStringLiteral("Nepodarilo sa identifikovať platbu na osobnom účte vlastníka. Prípadnú "
                                        "korekciu sumy bude nutné vykonať ručne."),
                         panelMesg, QStringLiteral("lbMesgText"));
    text->setWordWrap(true);
    l->addWidget(text, 1, 0, 1, 2);
    panelMesg->hide();
    return panelMesg;
}

QWidget* TFAddDel::buildEntryFields()
{
    auto* box = new QGroupBox(QStringLiteral("Položka denníka"), this);
    auto* g = new QGridLayout(box);
    Datum = named(new mesgo::TDateField(box), QStringLiteral("Datum"));
    Datum->setMinimumWidth(Datum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    Cas = named(new QTimeEdit(box), QStringLiteral("Cas"));
    Cas->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    CisloDok = named(new QLineEdit(box), QStringLiteral("CisloDok"));
    Popis = named(new QLineEdit(box), QStringLiteral("Popis"));
    Suma = named(new mesgo::TNumberField(box), QStringLiteral("Suma"));
    Suma->setLimits(QStringLiteral("Suma"), journalinput::amount());
    Suma->setPattern(QStringLiteral("0.00"));
    // The time takes only a time of day, as the date field takes only a day.
    mesgo::declareKind(Cas, mesgo::dateKind(QStringLiteral("Čas")));
    mesgo::declareKind(CisloDok, mesgo::textKind(QStringLiteral("Doklad číslo"), kMaxText));
    mesgo::declareKind(Popis, mesgo::textKind(QStringLiteral("Popis"), kMaxText));
    for (QLineEdit* e : {CisloDok, Popis})
        mesgo::holdFileText(e, kMaxText);
    Suma->setAlignment(Qt::AlignRight);
    CBfs = named(new QComboBox(box), QStringLiteral("CBfs"));
    CBfs->setMinimumContentsLength(3);
    LFS = plain(QStringLiteral("FS"), box, QStringLiteral("LFS"));
    Stlpce = named(new QComboBox(box), QStringLiteral("Stlpce"));
    Stlpce->setMinimumContentsLength(18);
    Stlpce->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LUcetLabel = plain(QStringLiteral("Účet"), box, QStringLiteral("LUcet"));
    cbUcet = named(new QComboBox(box), QStringLiteral("cbUcet"));
    cbUcet->setMinimumContentsLength(18);
    cbUcet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    g->addWidget(plain(QStringLiteral("Dátum"), box), 0, 0);
    auto* when = new QHBoxLayout;
    when->addWidget(Datum);
    when->addWidget(plain(QStringLiteral("Čas"), box));
    when->addWidget(Cas);
    when->addStretch(1);
    g->addLayout(when, 0, 1, 1, 3);
    g->addWidget(plain(QStringLiteral("Doklad číslo"), box), 1, 0);
    g->addWidget(CisloDok, 1, 1, 1, 3);
    // The label names the field in its refusals: "Popis" is also its
    // object name, which names no field a person reads.
    QLabel* popisLabel = plain(QStringLiteral("Popis"), box);
    popisLabel->setBuddy(Popis);
    g->addWidget(popisLabel, 2, 0);
    g->addWidget(Popis, 2, 1, 1, 3);
    g->addWidget(plain(QStringLiteral("Suma"), box), 3, 0);
    g->addWidget(Suma, 3, 1);
    g->addWidget(LFS, 3, 2, Qt::AlignRight);
    g->addWidget(CBfs, 3, 3);
    g->addWidget(plain(QStringLiteral("Stĺpec"), box), 4, 0);
    g->addWidget(Stlpce, 4, 1, 1, 3);
    g->addWidget(LUcetLabel, 5, 0);
    g->addWidget(cbUcet, 5, 1, 1, 3);
    g->setColumnStretch(1, 1);

    // A typed date counts once it is read; until then "Vložiť" waits only
    // for a text (it reads the date itself before it records).
    // not a derived figure: "Vložiť" enabled, the date read by the command
    connect(Datum, &mesgo::TDateField::valueChanged, this, [this] {
        if (!updating_)
            TestVstup();
    });
    connect(Datum, &QLineEdit::textChanged, this, [this] {
        if (!updating_)
            TestVstup();
    });
    connect(Cas, &QTimeEdit::timeChanged, this, [this] {
        if (!updating_)
            TestVstup();
    });
    for (QLineEdit* e : {CisloDok, Popis})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!updating_)
                TestVstup();
        });
    connect(Suma, &QLineEdit::textChanged, this, [this] {
        if (!updating_)
            SumaChange();
    });
    connect(CBfs, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_)
            TestVstup();
    });
    connect(Stlpce, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_)
            StlpceChange();
    });
    connect(cbUcet, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (updating_ || !pocZostatky_)
            return;
        ucet_ = at >= 0 && at < pocZostatky_->uctyCount() ? pocZostatky_->ucty[std::size_t(at)].id : -1;
        TestVstup();
    });
    return box;
}

QWidget* TFAddDel::buildSplitArea()
{
    auto* box = new QGroupBox(QStringLiteral("Rozúčtovanie"), this);
    auto* v = new QVBoxLayout(box);
    auto* ownerRow = new QHBoxLayout;
    CBAutoDel = named(new QCheckBox(QStringLiteral("Platba podľa predpisu pre byt:"), box), QStringLiteral("CBAutoDel"));
    CBAutoDel->setChecked(true);
    ENumBytu = named(new mesgo::TNumberField(box), QStringLiteral("ENumBytu"));
    ENumBytu->setLimits(QStringLiteral("Platba podľa predpisu pre byt"), journalinput::flatNumber());
    // A flat number no owner has is refused aloud, never the owner shown
    // before kept under it.
    mesgo::declareNamesAThing(ENumBytu, QStringLiteral("byt"));
    ENumBytu->setMaximumWidth(ENumBytu->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    CBMeno = named(new QComboBox(box), QStringLiteral("CBMeno"));
    CBMeno->setMinimumContentsLength(16);
    CBMeno->setPlaceholderText(QStringLiteral("Vyberte vlastníka"));
    CBMeno->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The owner under the flat number, so that the split keeps its width
    // on a small screen.
    ownerRow->addWidget(CBAutoDel);
    ownerRow->addWidget(ENumBytu);
    ownerRow->addStretch(1);
    v->addLayout(ownerRow);
    v->addWidget(CBMeno);
    auto* predpisRow = new QHBoxLayout;
    LPredpisOd = plain(QStringLiteral("Predpis od - suma"), box, QStringLiteral("LPredpisOd"));
    CBPredpis = named(new QComboBox(box), QStringLiteral("CBPredpis"));
    CBPredpis->setMinimumContentsLength(16);
    CBPredpis->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    predpisRow->addWidget(LPredpisOd);
    predpisRow->addWidget(CBPredpis, 1);
    v->addLayout(predpisRow);
    cbPrAktual = named(new QCheckBox(QStringLiteral("Vybrať predpis podľa dátumu platby"), box),
                       QStringLiteral("cbPrAktual"));
    cbAutoSuma = named(new QCheckBox(QStringLiteral("Neaktualizovať tabuľku automaticky podľa predpisu"), box),
                       QStringLiteral("cbAutoSuma"));
    v->addWidget(cbPrAktual);
    v->addWidget(cbAutoSuma);

    TabClen = named(new QTableWidget(1, kCols, box), QStringLiteral("TabClen"));
    TabClen->setHorizontalHeaderLabels({QStringLiteral("P.č."), QStringLiteral("Názov stĺpca"), QString(),
                                        QStringLiteral("Suma"), QStringLiteral("Predpis"), QString()});
    TabClen->verticalHeader()->hide();
    TabClen->verticalHeader()->setDefaultSectionSize(19);
    TabClen->setShowGrid(false);
    TabClen->setSelectionMode(QAbstractItemView::SingleSelection);
    TabClen->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed);
    TabClen->setItemDelegate(new SplitDelegate(TabClen));
    TabClen->setFont(drawprims::arialCeFont(TabClen->font()));
    QHeaderView* h = TabClen->horizontalHeader();
    // The column names keep the room the amounts do not need (nine digits
    // and two decimals fit 76 px).
    for (const auto& [col, width] : {std::pair{kCisloCol, 25}, {kFsCol, 26}, {kSumaCol, 76}, {kPredpisCol, 76},
                                     {kZnakCol, 32}}) {
        h->setSectionResizeMode(col, QHeaderView::Fixed);
        TabClen->setColumnWidth(col, width);
    }
    h->setSectionResizeMode(kNazovCol, QHeaderView::Stretch);
    TabClen->setMinimumHeight(160);
    TabClen->installEventFilter(this);
    setRowCount(1);
    v->addWidget(TabClen, 1);
    mesgo::whenLeft(this, TabClen, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (updating_ || item->column() != kSumaCol)
            return;
        splitCellChanged(item);
        recalculate();
    });
    connect(TabClen, &QTableWidget::currentCellChanged, this, [this] {
        if (!updating_)
            recalculate();
    });

    auto* sums = new QGridLayout;
    sums->addWidget(plain(QStringLiteral("Predpis"), box), 0, 0);
    LPredpis = plain(QString(), box, QStringLiteral("LPredpis"));
    LRozuct = plain(QString(), box, QStringLiteral("LRozuct"));
    for (QLabel* l : {LPredpis, LRozuct}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
    }
    QFont bold = LRozuct->font();
    bold.setBold(true);
    LRozuct->setFont(bold);
    sums->addWidget(LPredpis, 0, 1);
    sums->addWidget(plain(QStringLiteral("Zostáva rozúčtovať"), box), 1, 0);
    sums->addWidget(LRozuct, 1, 1);
    sums->setColumnStretch(2, 1);
    v->addLayout(sums);

    connect(CBAutoDel, &QCheckBox::clicked, this, [this] { CBAutoDelClick(); });
    connect(ENumBytu, &QLineEdit::textChanged, this, [this] {
        if (!updating_)
            ENumBytuChange();
    });
    // A flat number the person types is his own: the entrance the shown
    // turnover's symbol named no longer chooses the owner.
    connect(ENumBytu, &QLineEdit::textEdited, this, [this] { turnoverEntrance_.reset(); });
    connect(CBMeno, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_)
            CBMenoChange();
    });
    // The owner the person chooses is his choice: a later look-up of the
    // flat's owners keeps him, whatever the turnover's symbol named.
    connect(CBMeno, &QComboBox::activated, this, [this] { turnoverEntrance_.reset(); });
    connect(CBPredpis, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_)
            CBPredpisChange();
    });
    for (QCheckBox* c : {cbAutoSuma, cbPrAktual})
        connect(c, &QCheckBox::clicked, this, [this] { cbAutoSumaClick(); });
    return box;
}

QWidget* TFAddDel::buildOwnerAccountGroup()
{
    osUcetGroup = named(new QGroupBox(this), QStringLiteral("osUcetGroup"));
    auto* g = new QGridLayout(osUcetGroup);
    LOsUcet = plain(QString(), osUcetGroup, QStringLiteral("LOsUcet"));
    QFont bold = LOsUcet->font();
    bold.setBold(true);
    LOsUcet->setFont(bold);
    g->addWidget(LOsUcet, 0, 0, 1, 4);
    // The group's texts change with the kind of entry once the dialog is
    // shown: it is as wide as the longer of them from the start.
    const auto widest = [](const QWidget* w, std::initializer_list<QString> texts, int extra) {
        int most = 0;
        for (const QString& t : texts)
            most = std::max(most, w->fontMetrics().horizontalAdvance(t));
        return most + extra;
    };
    LOsUcet->setMinimumWidth(widest(LOsUcet,
                                    {QStringLiteral("Údaje o platbe pre zapísanie na osobný účet"),
                                     QStringLiteral("Údaje o platbe na osobnom účte - oprava")},
                                    2));
    cbAutoText = named(new QCheckBox(QStringLiteral("Použiť automatický popis obratu "), osUcetGroup),
                       QStringLiteral("cbAutoText"));
    cbType = named(new QComboBox(osUcetGroup), QStringLiteral("cbType"));
    cbType->setMinimumContentsLength(16);
    cbType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbAutoAktualOsUcet = named(new QCheckBox(QStringLiteral("Opraviť aj na osobnom účte vlastníka "), osUcetGroup),
                               QStringLiteral("cbAutoAktualOsUcet"));
    cbAutoAktualOsUcet->setMinimumWidth(cbAutoAktualOsUcet->sizeHint().width());
    g->addWidget(cbAutoText, 1, 0, 1, 4);
    g->addWidget(cbType, 2, 0, 1, 4);
    g->addWidget(cbAutoAktualOsUcet, 3, 0, 1, 4);
    LOsDatum = plain(QString(), osUcetGroup, QStringLiteral("LOsDatum"));
    LOsSuma = plain(QString(), osUcetGroup, QStringLiteral("LOsSuma"));
    LOsPopis = plain(QString(), osUcetGroup, QStringLiteral("LOsPopis"));
    g->addWidget(plain(QStringLiteral("Dátum"), osUcetGroup), 4, 0);
    g->addWidget(LOsDatum, 4, 1);
    g->addWidget(plain(QStringLiteral("Suma"), osUcetGroup), 4, 2);
    g->addWidget(LOsSuma, 4, 3);
    g->addWidget(plain(QStringLiteral("Popis"), osUcetGroup), 5, 0);
    g->addWidget(LOsPopis, 5, 1, 1, 3);
    g->setColumnStretch(3, 1);
    for (QCheckBox* c : {cbAutoText, cbAutoAktualOsUcet})
        connect(c, &QCheckBox::clicked, this, [this] {
            updatePurposeBox();
            AutoPopis();
            TestVstup();
        });
    connect(cbType, &QComboBox::currentIndexChanged, this, [this] {
        if (updating_)
            return;
        AutoPopis();
        TestVstup();
    });
    return osUcetGroup;
}

void TFAddDel::setNadpis(const QString& nadpis, const QString& nadpis2)
{
    Nadpis->setText(nadpis);
    Nadpis2->setText(nadpis2);
}

void TFAddDel::setUcet(int32_t ucet, TPocZostatky* zostatky)
{
    pocZostatky_ = zostatky;
    ucet_ = ucet;
    NaplnUcty(ucet);
}

void TFAddDel::NaplnUcty(int32_t ucet)
{
    const bool was = updating_;
    updating_ = true;
    cbUcet->clear();
    ucet_ = ucet;
    int selected = -1;
    if (pocZostatky_)
        for (const TPocUcet& u : pocZostatky_->ucty) {
            cbUcet->addItem(u.text());
            if (u.id == ucet)
                selected = cbUcet->count() - 1;
        }
    // An account that no longer exists is not shown as another one: the
    // entry waits for the user to choose its account.
    cbUcet->setCurrentIndex(selected);
    updating_ = was;
}

void TFAddDel::setKeepOpen(bool keep)
{
    cbClose->setChecked(keep);
}

void TFAddDel::keepSizeBeforeChoice()
{
    if (!isVisible())
        return;
    sizeBeforeChoice_ = size();
    if (!narrowSize_)
        narrowSize_ = size();
}

void TFAddDel::restoreSizeBeforeChoice(bool narrow)
{
    if (narrow)
        narrowSize_.reset();
    if (const std::optional<QSize> before = std::exchange(sizeBeforeChoice_, std::nullopt))
        takeBackSize(*before);
}

void TFAddDel::restoreNarrowSize()
{
    sizeBeforeChoice_.reset();
    if (const std::optional<QSize> narrow = std::exchange(narrowSize_, std::nullopt))
        takeBackSize(*narrow);
}

void TFAddDel::takeBackSize(QSize size)
{
    // The panel's hidden parts give their room back now, not once the
    // layouts have settled, so that the dialog's least size is what its
    // controls need without them.
    for (QWidget* part : importPanelHost_->findChildren<QWidget*>())
        part->updateGeometry();
    importPanelHost_->updateGeometry();
    QEvent settle(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &settle);
    resize(size.expandedTo(minimumSize()));
}

TFAddDel::Book TFAddDel::book() const
{
    const QString caption = windowTitle();
    if (caption == kPokladnica)
        return Book::Pokladnica;
    if (caption == kPriebeznaTitle)
        return Book::Priebezna;
    if (caption == kInterny)
        return Book::Interny;
    return Book::Banka;
}

bool TFAddDel::isIncome() const
{
    if (opravaDruh_ != -1)
        return opravaDruh_ == 1 || opravaDruh_ == 3 || opravaDruh_ == 5;
    return tag_ == 1 || tag_ == 3;
}

journalposting::Smer TFAddDel::smer() const
{
    return isIncome() ? journalposting::Smer::Prijem : journalposting::Smer::Vydavok;
}

QString TFAddDel::mena() const
{
    return journal().DennikYpx.getMenaText();
}

void TFAddDel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    keepOnScreen();
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFAddDel::fillColumnBox(bool income, bool internal)
{
    const bool was = updating_;
    updating_ = true;
    Stlpce->clear();
    Stlpce->addItem(kRozuctovat);
    if (!internal)
        Stlpce->addItem(income ? kPriebPrijem : kPriebVydavok);
    Stlpce->addItem(kOddelovac);
    const TDefHlavickaDennik& def = *journal().DefDennik;
    for (const TDefStlpecDennik& s : (income || internal) ? def.prijmy : def.vydavky)
        Stlpce->addItem(s.nadpis, s.nazov);
    Stlpce->setCurrentIndex(-1);
    updating_ = was;
}

void TFAddDel::selectColumnByName(const QString& nazov)
{
    const bool was = updating_;
    updating_ = true;
    Stlpce->setCurrentIndex(Stlpce->findData(nazov));
    updating_ = was;
}

void TFAddDel::setOwnerGroup(bool enabled, bool correction)
{
    LOsUcet->setText(correction ? QStringLiteral("Údaje o platbe na osobnom účte - oprava")
                                : QStringLiteral("Údaje o platbe pre zapísanie na osobný účet"));
    cbAutoAktualOsUcet->setText(correction ? QStringLiteral("Opraviť aj na osobnom účte vlastníka ")
                                           : QStringLiteral("Zapísať aj na osobný účet vlastníka "));
    for (QWidget* w : osUcetGroup->findChildren<QLabel*>())
        w->setEnabled(enabled);
    cbAutoAktualOsUcet->setEnabled(enabled);
}

void TFAddDel::FormShow()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "(Tag:%d)", tag_);
    updating_ = true;
    const QDateTime now = ypxclock::now();
    Datum->setValue(tdate::fromQDate(now.date()));
    Cas->setTime(now.time());
    BtUse->setText(QStringLiteral("Vložiť"));
    lbMesg->hide();
    cbAutoSuma->setChecked(NeaktualizovatTab);
    CBfs->clear();
    for (const int32_t fs : journal().DennikYpx.fs)
        CBfs->addItem(QString::number(fs));
    CBfs->setCurrentIndex(-1);
    Stlpce->clear();
    setRowCount(1);
    writeRows({SplitRow{}});
    switch (tag_) {
    case 1:
        fillColumnBox(true, false);
        cbAutoAktualOsUcet->setChecked(true);
        setOwnerGroup(true, false);
        break;
    case 2:
        fillColumnBox(false, false);
        CBAutoDel->setChecked(false);
        cbAutoAktualOsUcet->setChecked(false);
        setOwnerGroup(false, false);
        break;
    case 3:
    case 4:
        fillColumnBox(true, true);
        CBAutoDel->setChecked(false);
        cbAutoAktualOsUcet->setChecked(false);
        setOwnerGroup(true, false);
        break;
    default:
        break;
    }
    updating_ = false;
    updatePurposeBox();
    if (tag_ == -1) {
        loadCorrection();
    } else {
        if (Stlpce->count() > 0 && CBAutoDel->isChecked()) {
            updating_ = true;
            Stlpce->setCurrentIndex(0);
            updating_ = false;
        }
        StlpceChange();
        CBAutoDelClick();
    }
    recalculate();
    const Book b = book();
    if (b == Book::Banka && ucet_ == -1) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Nie je nastavený aktívny účet. Pre zapísanie príjmu alebo výdavku na účet musíte "
                                 "zadať aspoň jeden bankový účet."),
                  mesgo::kNotice);
        tmClose->start();
    }
    LUcetLabel->setVisible(b == Book::Banka);
    cbUcet->setVisible(b == Book::Banka);
    TestVstup();
    // What the person changes from here on is his: closing or an import
    // asks about it.
    keepEntryAsTaken();
}

void TFAddDel::loadCorrection()
{
    using namespace dennikid;
    using namespace dennikskupina;
    kasor::TJournalContext& c = journal();
    if (!c.DennikList || opravaIndex_ < 0 || opravaIndex_ >= c.DennikList->Count())
        return;
    const TDennik& e = *c.DennikList->Items(opravaIndex_);
    const TDefHlavickaDennik& def = *c.DefDennik;
    updating_ = true;
    BtUse->setText(QStringLiteral("Použiť"));
    for (const TDennikStlpec& v : e.penazne) {
        if (v.id == kDatum) {
            Datum->setValue(v.suma);
            Cas->setTime(tdate::toQDateTime(v.suma).time());
        } else if (v.id == kDoklad) {
            CisloDok->setText(v.text);
        } else if (v.id == kPopis) {
            Popis->setText(v.text);
        } else if (v.platna && (v.id == kPokladnicaPrijem || v.id == kBankaPrijem || v.id == kInternyPrijem
                                || v.id == kPokladnicaVydavok || v.id == kBankaVydavok || v.id == kInternyVydavok)) {
            Suma->setValue(v.suma);
            CBfs->setCurrentIndex(CBfs->findText(QString::number(v.fs)));
            NaplnUcty(v.ucet);
        }
    }

    cbAutoAktualOsUcet->setChecked(false);
    setOwnerGroup(false, true);
    cbAutoText->setChecked(false);
    platba_ = {};
    const int owner = journalposting::ownerIndex(e.najID, e.najIDpor, c.DennikDataFile.najomnici);
    if (owner >= 0 && c.DennikDataFile.platby) {
        const PlatbaList& platby = *c.DennikDataFile.platby;
        platba_ = journalposting::findPostedPayment(e, c.DennikDataFile);
        if (platba_.found()) {
            const QString ucel = platba_.riadok >= 0
                                     ? journalposting::getPlatbaText(owner, platba_.riadok, platbaosucet::kPlatby, platby)
                                     : journalposting::getPlatbaText(owner, platba_.riadok13, platbaosucet::kPlatby13,
                                                                     platby);
            const int at = cbType->findText(ucel);
            cbType->setCurrentIndex(at);
            if (at >= 0) {
                // The entry keeps the description it was stored with: the
                // automatic one stays ticked only when the stored text is the
                // automatic text, so that a person's own words are not
                // written over by "Použiť".
                cbAutoText->setChecked(Popis->text() == automaticDescription(owner, ucel));
                cbAutoAktualOsUcet->setChecked(true);
            }
            setOwnerGroup(true, true);
        }
    }
    if (owner >= 0 && !platba_.found())
        openWarning();
    updatePurposeBox();

    // The entry's owner stays its owner: the flat and the owner are chosen
    // at once, not by the search that waits for typing to stop.
    if (e.cisloBytu >= 0) {
        showFlat(e.cisloBytu);
        CBMeno->clear();
        const NajomnikList* owners = c.DennikDataFile.najomnici;
        if (owners) {
            for (const int i : statement::ownersOfFlat(*owners, e.cisloBytu)) {
                CBMeno->addItem(entrysplit::ownerLine(c.DennikYpx.kod, *owners->Items(i)));
                if (i == owner)
                    CBMeno->setCurrentIndex(CBMeno->count() - 1);
            }
        }
    }

    // Which columns the amount went to, on either side.
    const auto load = [&](const std::vector<TDennikStlpec>& values, bool income) {
        int count = 0;
        const TDennikStlpec* last = nullptr;
        for (const TDennikStlpec& v : values)
            if (v.platna) {
                ++count;
                last = &v;
            }
        bool clearing = false;
        bool cashOrBank = false;
        for (const TDennikStlpec& v : e.penazne) {
            if (!v.platna)
                continue;
            if (v.skupina == kPriebezna)
                clearing = true;
            if ((income && (v.id == kPokladnicaPrijem || v.id == kBankaPrijem))
                || (!income && (v.id == kPokladnicaVydavok || v.id == kBankaVydavok)))
                cashOrBank = true;
        }
        clearing = clearing && cashOrBank;
        if (clearing) {
            ++count;
            last = nullptr;
        }
        if (count == 0)
            return;
        if (!income) {
            cbAutoAktualOsUcet->setChecked(false);
            setOwnerGroup(false, true);
        }
        fillColumnBox(income, false);
        if (clearing) {
            CBAutoDel->setChecked(false);
            Stlpce->setCurrentIndex(Stlpce->findText(income ? kPriebPrijem : kPriebVydavok));
        } else if (count == 1) {
            CBAutoDel->setChecked(false);
            selectColumnByName(def.getStlpecName(last->id));
            if (last->id >= 0)
                CBfs->setCurrentIndex(CBfs->findText(QString::number(last->fs)));
            stlpecNacitany_ = true;
        } else {
            CBAutoDel->setChecked(true);
            std::vector<SplitRow> rows;
            for (const TDennikStlpec& v : values)
                if (v.platna)
                    rows.push_back(SplitRow{def.getStlpecName(v.id), QString::number(v.fs),
                                            numfmt::formatFloat(QStringLiteral("0.00"), v.suma), QStringLiteral("0"),
                                            QString()});
            setRowCount(int(rows.size()));
            writeRows(rows);
            rozpisNacitany_ = true;
        }
    };
    load(e.prijmy, true);
    load(e.vydavky, false);
    updating_ = false;
    CBAutoDelClick();
    if (CBMeno->count() > 0)
        CBMenoChange();
}

void TFAddDel::CBAutoDelClick()
{
    const bool split = CBAutoDel->isChecked();
    const bool was = updating_;
    updating_ = true;
    if (split && Stlpce->count() > 0)
        Stlpce->setCurrentIndex(0);
    else if (!split && (Stlpce->currentIndex() == 0 || Stlpce->currentIndex() == 1)
             && Stlpce->currentText() == kRozuctovat)
        Stlpce->setCurrentIndex(-1);
    updating_ = was;
    paintBox(ENumBytu, split);
    paintBox(CBMeno, split);
    paintBox(Stlpce, !split);
    paintBox(CBPredpis, split);
    LPredpisOd->setEnabled(split);
    const bool fs = !split && tag_ != 3;
    LFS->setVisible(fs);
    CBfs->setVisible(fs);
    if (!updating_)
        TestVstup();
}

void TFAddDel::StlpceChange()
{
    const QString chosen = Stlpce->currentText();
    if (chosen == kRozuctovat) {
        CBAutoDel->setChecked(true);
        CBAutoDelClick();
    } else if (chosen == kOddelovac) {
        updating_ = true;
        Stlpce->setCurrentIndex(-1);
        updating_ = false;
    } else if (chosen == kPriebPrijem) {
        const kasor::TJournalContext& c = journal();
        Suma->setValue(getZostatokPriebezny(*c.DennikList, pocZostatky_ ? *pocZostatky_ : c.PocZostatky));
    }
    TestVstup();
}

void TFAddDel::ENumBytuChange()
{
    if (!CBAutoDel->isChecked())
        return;
    ChangeNaj->stop();
    ChangeNaj->start();
}

void TFAddDel::ChangeNajTimer()
{
    ChangeNaj->stop();
    if (ENumBytu->text().isEmpty())
        return;
    const int32_t byt = flat();
    const kasor::TJournalContext& c = journal();
    const QString before = CBMeno->currentText();
    const NajomnikList* owners = c.DennikDataFile.najomnici;
    const std::vector<int> ofFlat =
        owners && byt >= 0 ? statement::ownersOfFlat(*owners, byt) : std::vector<int>{};
    // Which of the flat's owners is proposed. A turnover's payment symbol
    // names the entrance as well as the flat, and the owner proposed is the
    // one it names, as the owners' payment import proposes him: taking the
    // flat's first owner, whatever his entrance, would post the payment of
    // entrance 3's flat 1 to entrance 1's. A symbol that names no owner
    // (an entrance without that flat, or a mask without the entrance)
    // proposes none, and the person chooses. Once the person types a flat
    // number or chooses an owner, the owner shown stays when he owns that
    // flat, else its first owner is proposed.
    int proposed = ofFlat.empty() ? -1 : 0;
    if (turnoverEntrance_) {
        const std::vector<int> named =
            owners && byt >= 0 ? statement::ownersOfFlat(*owners, byt, *turnoverEntrance_) : std::vector<int>{};
        proposed = named.empty() ? -1 : int(std::find(ofFlat.begin(), ofFlat.end(), named.front()) - ofFlat.begin());
    }
    updating_ = true;
    CBMeno->clear();
    for (const int i : ofFlat) {
        const QString line = entrysplit::ownerLine(c.DennikYpx.kod, *owners->Items(i));
        CBMeno->addItem(line);
        if (!turnoverEntrance_ && line == before)
            proposed = CBMeno->count() - 1;
    }
    CBMeno->setCurrentIndex(proposed);
    updating_ = false;
    if (proposed >= 0)
        CBMenoChange();
    else
        TestVstup();
    // Another owner looked up for the flat number typed, as "Vložiť" is
    // given: the entry is not recorded, the owner is shown.
    if (CBMeno->currentText() != before)
        mesgo::changedOnItsOwn(CBMeno);
}

void TFAddDel::CBMenoChange()
{
    const kasor::TJournalContext& c = journal();
    const int owner = getNajIndexMeno();
    updating_ = true;
    CBPredpis->clear();
    predpisy_.clear();
    int byDate = -1;
    if (owner >= 0 && c.DennikDataFile.predpisy) {
        const Najomnik& n = *c.DennikDataFile.najomnici->Items(owner);
        const PredpisList& list = *c.DennikDataFile.predpisy;
        predpisy_ = entrysplit::ownerPrescriptions(n.id, n.idPor, list);
        for (const int i : predpisy_)
            CBPredpis->addItem(entrysplit::prescriptionLine(*list.Items(i), mena()));
        byDate = entrysplit::prescriptionOnDate(predpisy_, list, datum());
    }
    if (CBPredpis->count() > 0)
        CBPredpis->setCurrentIndex(cbPrAktual->isChecked() ? byDate : 0);
    else
        CBPredpis->setCurrentIndex(-1);
    updating_ = false;
    CBPredpisChange();
    TestVstup();
    AutoPopis();
}

bool TFAddDel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TabClen && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // not a command: Enter or Tab takes the row's cells as leaving them does
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
            recalculate();
    } else if (watched == lbMesg && event->type() == QEvent::MouseButtonRelease) {
        openWarning();
        return true;
    } else if (watched == lbMesgClose) {
        if (event->type() == QEvent::MouseButtonRelease) {
            tmMesg->stop();
            tmMesgClose->start();
            return true;
        }
        if (event->type() == QEvent::Enter)
            lbMesgClose->setStyleSheet(QStringLiteral("color: #820000"));
        else if (event->type() == QEvent::Leave)
            lbMesgClose->setStyleSheet(QStringLiteral("color: #757575"));
    }
    return QDialog::eventFilter(watched, event);
}

void TFAddDel::openWarning()
{
    tmMesgClose->stop();
    lbMesg->hide();
    panelMesg->setMaximumHeight(kWarningHeight);
    panelMesg->show();
    tmMesg->start();
}

void TFAddDel::shrinkWarning()
{
    const int height = std::min(panelMesg->height(), panelMesg->maximumHeight()) - 2;
    if (height <= 0) {
        tmMesgClose->stop();
        panelMesg->hide();
        lbMesg->show();
        return;
    }
    panelMesg->setMaximumHeight(height);
}

void TFAddDel::setRowCount(int rows)
{
    const bool was = updating_;
    updating_ = true;
    TabClen->setRowCount(std::max(rows, 0));
    for (int r = 0; r < TabClen->rowCount(); ++r)
        for (int col = 0; col < kCols; ++col) {
            QTableWidgetItem* item = TabClen->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                TabClen->setItem(r, col, item);
            }
            item->setFlags(col == kSumaCol ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                           : Qt::ItemIsEnabled);
        }
    updating_ = was;
}

std::vector<SplitRow> TFAddDel::readRows() const
{
    std::vector<SplitRow> rows;
    for (int r = 0; r < TabClen->rowCount(); ++r) {
        const auto cell = [&](int col) {
            const QTableWidgetItem* item = TabClen->item(r, col);
            return item ? item->text() : QString();
        };
        const QTableWidgetItem* name = TabClen->item(r, kNazovCol);
        rows.push_back(SplitRow{name ? name->data(kNazovRole).toString() : QString(), cell(kFsCol), cell(kSumaCol),
                                cell(kPredpisCol), cell(kZnakCol)});
    }
    return rows;
}

void TFAddDel::writeRows(const std::vector<SplitRow>& rows)
{
    const bool was = updating_;
    updating_ = true;
    if (TabClen->rowCount() != int(rows.size()))
        setRowCount(int(rows.size()));
    const TDefHlavickaDennik* def = journal().DefDennik.get();
    for (int r = 0; r < int(rows.size()); ++r) {
        const SplitRow& row = rows[std::size_t(r)];
        // The row shows the column's heading; it is found by its name.
        QString heading = row.nazov;
        if (def)
            for (const TDefStlpecDennik& s : def->prijmy)
                if (s.nazov == row.nazov) {
                    heading = s.nadpis;
                    break;
                }
        TabClen->item(r, kNazovCol)->setText(heading);
        TabClen->item(r, kNazovCol)->setData(kNazovRole, row.nazov);
        TabClen->item(r, kFsCol)->setText(row.fs);
        TabClen->item(r, kSumaCol)->setText(row.suma);
        TabClen->item(r, kSumaCol)->setData(kGoodRole, row.suma);
        TabClen->item(r, kPredpisCol)->setText(row.predpis);
        TabClen->item(r, kZnakCol)->setText(row.znak);
    }
    updating_ = was;
}

void TFAddDel::showRemainder(double zostatok)
{
    // A part taken by the click on "Vložiť" changes what is left to split:
    // the click stops with it in sight.
    mesgo::showDerived(TabClen, [this] { return LRozuct->text(); },
                       [&] { LRozuct->setText(numfmt::formatFloat(QStringLiteral("0.00 "), zostatok) + mena()); });
}

void TFAddDel::CBPredpisChange()
{
    if (rozpisNacitany_) {
        rozpisNacitany_ = false;
        TestVstup();
        return;
    }
    const kasor::TJournalContext& c = journal();
    const int owner = getNajIndexMeno();
    LPredpis->clear();
    const bool correction = tag_ == -1;
    const bool keepTyped = cbAutoSuma->isChecked();
    std::vector<SplitRow> rows = readRows();
    for (SplitRow& row : rows) {
        if (!correction)
            row.nazov.clear();
        row.fs.clear();
        if (!keepTyped)
            row.suma = QStringLiteral("0");
        row.predpis = QStringLiteral("0");
        row.znak.clear();
    }
    const bool incomeSplit = tag_ == 1 || (tag_ == -1 && (opravaDruh_ == 1 || opravaDruh_ == 3) && stlpecNacitany_);
    const bool expenseSplit = tag_ == 2 || (tag_ == -1 && (opravaDruh_ == 2 || opravaDruh_ == 4) && stlpecNacitany_);
    if (incomeSplit || expenseSplit) {
        const auto& columns = incomeSplit ? c.DefDennik->prijmy : c.DefDennik->vydavky;
        std::vector<SplitRow> fresh;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            SplitRow row = i < rows.size() ? rows[i] : SplitRow{{}, {}, QStringLiteral("0"), QStringLiteral("0"), {}};
            row.nazov = columns[i].nazov;
            fresh.push_back(row);
        }
        rows = fresh;
    }
    const int chosen = CBPredpis->currentIndex();
    const bool splits = tag_ == 1 || (tag_ == -1 && (opravaDruh_ == 1 || opravaDruh_ == 3));
    const std::optional<double> suma = Suma->reading();
    if (owner >= 0 && chosen >= 0 && chosen < int(predpisy_.size()) && suma && c.DennikDataFile.predpisy) {
        const Predpis& p = *c.DennikDataFile.predpisy->Items(predpisy_[std::size_t(chosen)]);
        const double amount = *suma;
        LPredpis->setText(numfmt::formatFloat(QStringLiteral("0.00 "), p.celkom) + mena());
        showRemainder(amount);
        if (splits)
            showRemainder(entrysplit::splitByPrescription(rows, *c.DefDennik, p, amount, keepTyped).zostatok);
    }
    writeRows(rows);
    TestVstup();
}

void TFAddDel::recalculate()
{
    TabKlavesa = true;
    std::vector<SplitRow> rows = readRows();
    const entrysplit::Remainder r = entrysplit::remainder(rows, Suma->reading());
    writeRows(rows);
    showRemainder(r.zostatok);
    TestVstup();
}

void TFAddDel::SumaChange()
{
    if (!TabKlavesa)
        ENumBytuChange();
    recalculate();
    // The split follows the amount, not its text: a text that is no amount
    // ("abc") leaves the parts as they are, and the amount written back in
    // the program's form ("45.5" as "45,50") splits nothing anew.
    const std::optional<double> amount = Suma->reading();
    if (CBAutoDel->isChecked() && amount && amount != splitAmount_) {
        splitAmount_ = amount;
        CBPredpisChange();
    }
    AutoPopis();
    ZobrazOsUcet();
}

void TFAddDel::cbAutoSumaClick()
{
    SumaChange();
    NeaktualizovatTab = cbAutoSuma->isChecked();
}

bool TFAddDel::writesToAccount() const
{
    return cbAutoAktualOsUcet->isChecked() && cbAutoAktualOsUcet->isEnabled();
}

void TFAddDel::updatePurposeBox()
{
    // A payment written to the owner's account needs a purpose the
    // computations count, whether or not it also makes the description.
    const bool writes = writesToAccount() && isIncome();
    cbType->setEnabled(cbAutoText->isChecked() || writes);
    if (writes && cbType->currentIndex() < 0 && tag_ != -1 && cbType->count() > 0) {
        const bool was = updating_;
        updating_ = true;
        cbType->setCurrentIndex(0);
        updating_ = was;
    }
}

QString TFAddDel::firstMissing(bool* splitLeft) const
{
    if (splitLeft)
        *splitLeft = false;
    if (Datum->text().trimmed().isEmpty())
        return QStringLiteral("Zadajte dátum.");
    if (CisloDok->text().isEmpty())
        return QStringLiteral("Vyplňte „Doklad číslo“.");
    if (Popis->text().isEmpty())
        return QStringLiteral("Vyplňte „Popis“.");
    if (Suma->text().trimmed().isEmpty())
        return QStringLiteral("Zadajte sumu.");
    const std::optional<double> amount = Suma->reading();
    if (!amount)
        return QStringLiteral("Opravte sumu.");
    if (CBAutoDel->isChecked()) {
        // A split is stored only when its parts add up to the amount.
        std::vector<SplitRow> rows = readRows();
        const entrysplit::Remainder r = entrysplit::remainder(rows, amount);
        if (!r.balanced()) {
            if (splitLeft)
                *splitLeft = true;
            if (getNajIndexMeno() < 0 && r.centy == std::llround(*amount * 100.0))
                return QStringLiteral("Zadajte číslo bytu a vyberte vlastníka, alebo rozúčtujte sumu v tabuľke.");
            return QStringLiteral("Rozúčtujte celú sumu: zostáva %1.")
                .arg(numfmt::formatFloat(QStringLiteral("0.00 "), r.zostatok) + mena());
        }
    } else if (Stlpce->currentIndex() < 0 || Stlpce->currentText() == kOddelovac) {
        return QStringLiteral("Vyberte stĺpec denníka.");
    }
    if (!CBfs->isHidden() && CBfs->currentIndex() < 0)
        return QStringLiteral("Vyberte fakturačnú skupinu (FS).");
    if (book() == Book::Banka && (ucet_ < 0 || cbUcet->currentIndex() < 0))
        return QStringLiteral("Vyberte bankový účet.");
    if (writesToAccount() && isIncome() && cbType->currentIndex() < 0)
        return QStringLiteral("Vyberte popis platby pre osobný účet vlastníka.");
    return {};
}

QString TFAddDel::missingInput() const
{
    return firstMissing(nullptr);
}

void TFAddDel::TestVstup()
{
    const QString missing = firstMissing(nullptr);
    BtUse->setEnabled(missing.isEmpty());
    BtUse->setToolTip(missing);
    LChyba->setText(missing);
    ZobrazOsUcet();
}

void TFAddDel::ZobrazOsUcet()
{
    if (cbType->currentIndex() < 0) {
        LOsDatum->clear();
        LOsSuma->clear();
        LOsPopis->clear();
        return;
    }
    LOsDatum->setText(tdate::format(datum(), QStringLiteral("dd.MM.yyyy")));
    LOsSuma->setText(numfmt::formatFloat(QStringLiteral("0.00"), Suma->reading().value_or(Suma->value())));
    LOsPopis->setText(cbType->currentText());
}

QString TFAddDel::automaticDescription(int owner, const QString& purpose) const
{
    QString text;
    if (owner >= 0)
        text = journal().DennikDataFile.najomnici->Items(owner)->priezvisko;
    if (!purpose.isEmpty())
        text = text.isEmpty() ? purpose : text + QLatin1Char(' ') + purpose;
    return text.left(kMaxText);
}

void TFAddDel::AutoPopis()
{
    if (!cbAutoText->isChecked())
        return;
    Popis->setText(automaticDescription(getNajIndexMeno(), cbType->currentIndex() >= 0 ? cbType->currentText()
                                                                                        : QString()));
}

TFAddDel::NajKey TFAddDel::getNajKey() const
{
    NajKey key;
    const int32_t byt = flat();
    const kasor::TJournalContext& c = journal();
    // The owner shown, by his line: the box need not list every owner of
    // the flat, nor in the order of the list.
    const int owner = getNajIndexMeno();
    if (byt < 0 || owner < 0 || c.DennikDataFile.najomnici->Items(owner)->cisloBytu != byt)
        return key;
    const Najomnik& n = *c.DennikDataFile.najomnici->Items(owner);
    key.kodYpx = c.DennikYpx.kod;
    key.najID = n.id;
    key.najIDpor = n.idPor;
    key.cisloBytu = byt;
    return key;
}

int TFAddDel::getNajIndexMeno() const
{
    const NajomnikList* owners = journal().DennikDataFile.najomnici;
    return owners ? entrysplit::ownerOfLine(CBMeno->currentText(), journal().DennikYpx.kod, *owners) : -1;
}

bool TFAddDel::BtUseClick()
{
    dbgLog(kOwner, QStringLiteral("BtUseClick"), "()");
    TabKlavesa = false;
    kasor::TJournalContext& c = journal();
    if (!c.DefDennik || !c.DennikList)
        return false;
    // Each typed value is read first: a text that is none is named and
    // nothing is recorded. The owners of a flat number typed are looked up
    // first, never read from the list of the flat typed before it; another
    // owner so found is shown, and nothing is recorded.
    if (!mesgo::settle(this, [this] { return Datum->confirm() && Suma->confirm() && ENumBytu->confirm(); }))
        return false;
    const std::optional<double> den = Datum->value();
    if (!den || *den < 1.0) {
        MyMessage(QStringLiteral("Chyba"), QStringLiteral("Pole „Dátum“ nie je vyplnené. Zadajte dátum."),
                  mesgo::kNotice);
        Datum->setFocus();
        return false;
    }
    // A turnover of another year would be booked into this year's journal;
    // Enter keeps it out, as the export's like question does.
    const int rok = c.DennikYpx.rok;
    if (turnoverShown_ && rok > 0 && tdate::yearOf(*den) != rok
        && MyMessage(QStringLiteral("Upozornenie!"),
                     QStringLiteral("Obrat je z %1, teda mimo roka %2, za ktorý sa vedie tento peňažný denník.\n\n"
                                    "Zapísať ho do denníka aj tak?")
                         .arg(tdate::format(*den, QStringLiteral("d.M.yyyy")))
                         .arg(rok),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return false;
    journalposting::EntryInput in;
    switch (book()) {
    case Book::Pokladnica:
        in.kniha = journalposting::Kniha::Pokladnica;
        break;
    case Book::Banka:
    case Book::Priebezna:
        in.kniha = journalposting::Kniha::Banka;
        break;
    case Book::Interny:
        in.kniha = journalposting::Kniha::Interny;
        break;
    }
    // Internal documents follow the kind alone, whatever the caption.
    if (tag_ == 3 || tag_ == 4 || opravaDruh_ == 5 || opravaDruh_ == 6)
        in.kniha = journalposting::Kniha::Interny;
    in.smer = smer();
    in.datum = std::floor(*den) + Cas->time().msecsSinceStartOfDay() / 86400000.0;
    in.doklad = CisloDok->text().left(kMaxText);
    in.popis = Popis->text().left(kMaxText);
    in.suma = Suma->value();
    in.ucet = in.kniha == journalposting::Kniha::Banka ? ucet_ : -1;
    const QString chosen = Stlpce->currentText();
    in.priebezna = (in.smer == journalposting::Smer::Prijem && chosen == kPriebPrijem)
                   || (in.smer == journalposting::Smer::Vydavok && chosen == kPriebVydavok);
    // The billing groups are the program's own numbers (from the
    // prescription and the association), the parts checked as typed.
    if (CBAutoDel->isChecked()) {
        in.rozuctovat = true;
        for (const SplitRow& row : readRows())
            in.stlpce.push_back({row.nazov, entrysplit::partValue(row.suma), entrysplit::billingGroup(row.fs)});
    } else if (!in.priebezna) {
        in.stlpce.push_back({Stlpce->currentData().toString(), in.suma, entrysplit::billingGroup(CBfs->currentText())});
    }
    const NajKey key = getNajKey();
    in.kodYpx = key.kodYpx;
    in.najID = key.najID;
    in.najIDpor = key.najIDpor;
    in.cisloBytu = key.cisloBytu;

    journalposting::Posting posting;
    posting.zapisat = cbAutoAktualOsUcet->isChecked() && cbAutoAktualOsUcet->isEnabled();
    posting.najomnik = getNajIndexMeno();
    posting.ucel = cbType->currentIndex() >= 0 ? cbType->currentText() : QString();

    const bool correction = opravaDruh_ != -1 && opravaIndex_ >= 0;
    // The owner's payment row keeps only the date's month, counted in that
    // month of the data year: a payment of another year is never put there
    // without a word, whatever the journal itself takes.
    if (rok > 0
        && journalposting::writesOwnerRow(in, correction ? platba_ : journalposting::PaymentRow{}, posting,
                                          c.DennikDataFile)) {
        switch (paymentyear::fit(in.datum, rok)) {
        case paymentyear::Fit::DataYear:
            break;
        case paymentyear::Fit::NextYear:
            if (MyMessage(QStringLiteral("Upozornenie!"), paymentyear::nextYearQuestion(in.datum, rok),
                          mesgo::kQuestion, mesgo::DefaultAnswer::No)
                != mesgo::kYes)
                return false;
            break;
        case paymentyear::Fit::OtherYear:
            MyMessage(QStringLiteral("Chyba!"),
                      paymentyear::notInDataYear(in.datum, rok)
                          + QStringLiteral(" Na osobný účet vlastníka ju zapíšte v údajoch jej roka, alebo zrušte "
                                           "„%1“. Položka nebola zapísaná.")
                                .arg(cbAutoAktualOsUcet->text().trimmed()),
                      mesgo::kNotice);
            return false;
        }
    }
    // A statement brought in again would post its turnovers twice: asked as
    // the owners' payment import asks, Enter keeping what is there.
    if (!correction && turnoverShown_
        && journalposting::alreadyRecorded(in, posting, *c.DennikList, c.DennikDataFile)
        && MyMessage(duplicatepayment::caption(), duplicatepayment::question(), mesgo::kExistsQuestion,
                     mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return false;
    const journalposting::Outcome out = journalposting::recordEntry(
        in, correction ? opravaIndex_ : -1, correction ? platba_ : journalposting::PaymentRow{}, posting,
        *c.DefDennik, *c.DennikList, c.DennikDataFile);
    switch (out.status) {
    case journalposting::Outcome::Status::ColumnMissing:
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Stĺpec \"%1\" sa v peňažnom denníku nenachádza. Položka nebola zapísaná do denníka "
                                 "ani na osobný účet vlastníka.")
                      .arg(out.chybajuci.left(kMaxText)),
                  mesgo::kNotice);
        return false;
    case journalposting::Outcome::Status::SplitNotBalanced:
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Rozúčtované sumy sa nerovnajú sume platby. Položka nebola zapísaná."),
                  mesgo::kNotice);
        return false;
    case journalposting::Outcome::Status::PurposeMissing:
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Platba zapisovaná na osobný účet vlastníka musí mať popis platby. Vyberte ho v "
                                 "údajoch o platbe. Položka nebola zapísaná."),
                  mesgo::kNotice);
        return false;
    case journalposting::Outcome::Status::Stored:
        break;
    }
    if (out.zapis)
        c.zapisy.push_back(*out.zapis);
    insertedText->setText(in.doklad + QStringLiteral(" - ") + in.popis);
    if (correction) {
        // A dialog kept open corrects the same entry and the row where the
        // payment is now, never another.
        opravaIndex_ = out.index;
        platba_ = out.platba;
    }
    if (cbClose->isChecked()) {
        BtUse->setEnabled(false);
        LChyba->setText(QStringLiteral("Položka je vložená. Ďalšiu vložíte po zmene údajov."));
    } else {
        accept();
    }
    keepEntryAsTaken();
    Q_EMIT entryRecorded();
    return true;
}

void TFAddDel::fillFromTurnover(const QDate& date, qint64 amountCents, bool credit, const QString& voucherNo,
                                const QString& description, int flatNumber, int entrance)
{
    turnoverShown_ = true;
    turnoverEntrance_ = entrance;
    // The turnover shown before leaves nothing behind: its owner, the
    // prescription and the split are gone before this one is filled in.
    ChangeNaj->stop();
    clearOwnerAndSplit();
    updating_ = true;
    Datum->setValue(tdate::fromQDate(date));
    if (!voucherNo.isEmpty())
        CisloDok->setText(filetext::asStored(voucherNo, kMaxText));
    if (!description.isEmpty())
        Popis->setText(filetext::asStored(description, kMaxText));
    const qint64 positive = amountCents < 0 ? -amountCents : amountCents;
    Suma->setValue(double(positive) / 100.0);
    splitAmount_ = Suma->reading();
    CBAutoDel->setChecked(credit);
    cbAutoAktualOsUcet->setChecked(credit);
    cbAutoAktualOsUcet->setEnabled(credit);
    showFlat(flatNumber);
    updating_ = false;
    CBAutoDelClick();
    updatePurposeBox();
    // The flat's owners at once: no typing is to be waited for, and no
    // owner of an earlier turnover may be recorded meanwhile.
    if (credit && flatNumber >= 0)
        ChangeNajTimer();
    CBPredpisChange();
    recalculate();
    AutoPopis();
    keepEntryAsTaken();
}

void TFAddDel::takeTurnoverTexts(const QString& voucherNo, const QString& description)
{
    // The turnover's own texts are no work of the person's: an entry left
    // as the turnover filled it stays so with them.
    const bool changed = entryChangedSinceTaken();
    if (!voucherNo.isEmpty())
        CisloDok->setText(filetext::asStored(voucherNo, kMaxText));
    if (!description.isEmpty())
        Popis->setText(filetext::asStored(description, kMaxText));
    AutoPopis();
    TestVstup();
    if (!changed)
        keepEntryAsTaken();
}

QStringList TFAddDel::shownEntry() const
{
    const auto ticked = [](const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList shown{Datum->text(),
                      Cas->time().toString(Qt::ISODate),
                      CisloDok->text(),
                      Popis->text(),
                      Suma->text(),
                      CBfs->currentText(),
                      Stlpce->currentText(),
                      QString::number(cbUcet->currentIndex()),
                      ticked(CBAutoDel),
                      ENumBytu->text(),
                      CBMeno->currentText(),
                      CBPredpis->currentText(),
                      ticked(cbAutoSuma),
                      ticked(cbPrAktual),
                      ticked(cbAutoText),
                      cbType->currentText(),
                      ticked(cbAutoAktualOsUcet)};
    for (int r = 0; r < TabClen->rowCount(); ++r)
        for (int c = 0; c < TabClen->columnCount(); ++c)
            shown << (TabClen->item(r, c) ? TabClen->item(r, c)->text() : QString());
    return shown;
}

bool TFAddDel::entryChangedSinceTaken() const
{
    // A split cell still being typed into (its editor, in the grid, has the
    // focus) holds typed work its item does not show yet.
    const QWidget* focus = QApplication::focusWidget();
    return (focus && TabClen->viewport()->isAncestorOf(focus)) || shownEntry() != entryAsTaken_;
}

bool TFAddDel::recordForAnswer()
{
    const QString missing = missingInput();
    if (!missing.isEmpty()) {
        MyMessage(QStringLiteral("Chyba!"), missing, mesgo::kNotice);
        return false;
    }
    return BtUseClick();
}

bool TFAddDel::mayDropEntry(const QString& before, const std::function<bool()>& present, bool staysOpen)
{
    const mesgo::UnstoredEdits edits{
        windowTitle(),
        QStringLiteral("Zmeny položky ešte neboli vložené do denníka (%1). Vložiť ju %2?").arg(BtUse->text(), before),
        present, [this, staysOpen] {
            const bool keptOpen = cbClose->isChecked();
            if (staysOpen)
                setKeepOpen(true);
            const bool recorded = recordForAnswer();
            if (!recorded)
                setKeepOpen(keptOpen);
            return recorded;
        }};
    // Nothing has moved yet: what comes next is done by the caller.
    return mesgo::mayMoveFrom(edits, [] {}, [] {});
}

bool TFAddDel::mayLeaveTurnover()
{
    return mayDropEntry(QStringLiteral("pred zobrazením iného obratu"),
                        [this] { return turnoverShown_ && entryChangedSinceTaken(); });
}

bool TFAddDel::mayStartImport()
{
    // The entry recorded by "Áno" leaves the dialog open: the import asked
    // for goes on, and it keeps the dialog open after each entry anyway.
    return mayDropEntry(QStringLiteral("pred importom obratov"), [this] { return entryChangedSinceTaken(); }, true);
}

void TFAddDel::reject()
{
    // "Zatvoriť" closes without storing, but an entry typed and not
    // recorded is not dropped without a word: it is asked about as a move
    // to another turnover is, Enter recording it. Not yet shown, there is
    // nothing typed to ask about.
    if (shown_ && isVisible()
        && !mayDropEntry(QStringLiteral("pred zatvorením okna"), [this] { return entryChangedSinceTaken(); }))
        return;
    // "Áno" may have recorded the entry and closed the dialog already.
    if (isVisible())
        QDialog::reject();
}

void TFAddDel::clearOwnerAndSplit()
{
    const bool was = updating_;
    updating_ = true;
    CBMeno->clear();
    CBPredpis->clear();
    predpisy_.clear();
    LPredpis->clear();
    rozpisNacitany_ = false;
    std::vector<SplitRow> rows = readRows();
    for (SplitRow& row : rows) {
        row.fs.clear();
        row.suma = QStringLiteral("0");
        row.predpis = QStringLiteral("0");
        row.znak.clear();
    }
    writeRows(rows);
    updating_ = was;
}

void TFAddDel::splitCellChanged(QTableWidgetItem* item)
{
    const QTableWidgetItem* name = TabClen->item(item->row(), kNazovCol);
    const QString field = name && !name->text().isEmpty() ? QStringLiteral("Suma – ") + name->text()
                                                          : QStringLiteral("Suma");
    if (mesgo::readNumber(field, item->text(), journalinput::splitPart())) {
        item->setData(kGoodRole, item->text());
        return;
    }
    // The part typed last that was an amount stays.
    const bool was = updating_;
    updating_ = true;
    item->setText(item->data(kGoodRole).toString());
    updating_ = was;
}

void TFAddDel::showFlat(int byt)
{
    if (byt >= 0) {
        ENumBytu->setValue(byt);
        return;
    }
    ENumBytu->setText(QString());
    ENumBytu->confirm();
}

int32_t TFAddDel::flat() const
{
    const std::optional<double> byt = ENumBytu->reading();
    return byt && *byt >= 0.0 ? int32_t(*byt) : -1;
}

double TFAddDel::datum() const
{
    // While the text typed is no date, the day taken last stands for it.
    const std::optional<double> den = Datum->value();
    const double day = den ? *den : Datum->taken();
    return day >= 1.0 ? day : tdate::fromQDate(ypxclock::now().date());
}

void TFAddDel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        keepOnScreen();
}

bool TFAddDel::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    // The controls need more room (the turnover panel filled in): the
    // dialog grows once the layout has settled, and stays on its screen.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        QTimer::singleShot(0, this, [this] { keepOnScreen(); });
    return done;
}

void TFAddDel::keepOnScreen()
{
    // Widened by the statement import, or opened over a window near the
    // screen's edge: the dialog stays whole on its screen.
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize margins = frame.size() - size();
    // Never narrower than the controls need (a screen too small for them
    // keeps the left and top edges in view instead).
    const QSize least = layout()->totalMinimumSize().expandedTo(minimumSize());
    const QSize most = (area.size() - margins).expandedTo(least);
    const QSize fitting = size().boundedTo(most).expandedTo(least);
    if (fitting != size()) {
        resize(fitting);
        return; // the resize comes back here
    }
    QPoint at = frame.topLeft();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        move(at);
}
