/*
 * Builds a page with a grid of payment orders above a certification box, and paints the grid's
 * two-line cells. The owner pushes data in through showRows and showEokInfo, and reads the chosen
 * method and the typed code back. The combo box index is the page's mode: CertifBoxChange reads it
 * and shows or hides fields without emptying them. Cell text is stored as one string with "#"
 * between its two lines, and the delegate splits it only while painting. Within the class the
 * certify button starts disabled and is enabled only by setCertifyEnabled.
 */
#include "vortel/ui/masspaymentpage.h"

#include "vortel/ui/bankgrid.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/turnovergrid.h"
#include "vortel/windowrequests.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "mesgo/fieldkind.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortel {

namespace {

// The position of a title is the column number that showRows uses to index a row and that the
// delegate tests, so reordering these means changing both. Titles use the same "#" split as the
// order cells.
const QStringList kHeaders = {QStringLiteral("P.č."),
                              QStringLiteral("ID platby#Dát. splatn."),
                              QStringLiteral("Suma"),
                              QStringLiteral("Opak."),
                              QStringLiteral("Číslo protiúčtu#Stav"),
                              QStringLiteral("Typ splatnosti#Variabilný s.  Špecifický s.  Konštantný s."),
                              QStringLiteral("Poznámka (Správa pre príjmateľa)#Správa pre banku")};
// Pixels, one entry per title: the constructor loops over kHeaders and would read past the end of
// a shorter array.
const int kWidths[] = {25, 90, 80, 40, 139, 300, 300};

QColor win(quint32 value)
{
    return wincolor::toQColor(value);
}

} // namespace

TFrHrCertif::TFrHrCertif(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrHrCertif1"));
    auto* title = formLabel(this, QStringLiteral("Zoznam platieb čakajúcich na podpísanie"), "Label4");
    title->setFont(fonts::font(QStringLiteral("Arial CE"), 15, true));
    certifBox_ = new QComboBox(this);
    certifBox_->setObjectName(QStringLiteral("CertifBox"));
    certifBox_->addItems({QStringLiteral("Certifikovať cez SMS"), QStringLiteral("Certifikovať s EOK"),
                          QStringLiteral("Pripraviť na podpis")});
    // Connected after addItems, because adding the first item already changes the current index.
    // The slot would then run before certif_, btCertif_ and label21_ exist.
    connect(certifBox_, &QComboBox::currentIndexChanged, this, [this] { CertifBoxChange(); });

    tabUcet_ = bankGrid(this, "TabUcet1", kHeaders, 2, 28, QSize(400, 150));
    // The view does not take ownership of a delegate, so the grid is given as its parent and
    // deletes it.
    tabUcet_->setItemDelegate(new TMassPaymentGridDelegate(tabUcet_));
    for (int c = 0; c < kHeaders.size(); ++c)
        tabUcet_->setColumnWidth(c, kWidths[c]);
    clearRows();

    speedButton1_ = new QPushButton(QStringLiteral("Obnov zoznam"), this);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    btObnov_ = new QPushButton(QStringLiteral("Zadať platbu"), this);
    btObnov_->setObjectName(QStringLiteral("BtObnov"));
    for (QPushButton* b : {speedButton1_, btObnov_})
        b->setFlat(true);

    auto* box2 = new QWidget(this);
    box2->setObjectName(QStringLiteral("Box2"));
    // A plain child widget paints no background of its own; with this flag it is filled with the
    // palette's Window colour set below.
    box2->setAutoFillBackground(true);
    QPalette palette = box2->palette();
    palette.setColor(QPalette::Window, win(0xF5F5F5));
    box2->setPalette(palette);
    auto* label24 = formLabel(box2, QStringLiteral("Certifikácia príkazu"), "Label24");
    label24->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    idOperacie_ = formLabel(box2, QString(), "IDOperacie");
    // Runs parallel to captions here and to texts in showEokInfo: index i must mean the same field
    // in all three.
    const char* const fieldNames[] = {"ZUCTU", "NAUCET", "SPECSYM", "CIASTKA", "KODOPER"};
    const char* const captions[][2] = {{"Label16", "Z UCTU"},
                                       {"Label17", "NA ÚČET"},
                                       {"Label18", "ŠPEC. SYMBOL"},
                                       {"Label19", "ČIASTKA"},
                                       {"Label20", "KÓD OPERÁCIE"}};
    auto* grid = new QGridLayout(box2);
    grid->setHorizontalSpacing(1);
    // Its own spacing: inherited from the grid it would be 1 pixel, and the
    // caption would run into the ID ("ID:HP4726").
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(label24);
    head->addSpacing(20);
    head->addWidget(formLabel(box2, QStringLiteral("ID:"), "Label15"));
    head->addWidget(idOperacie_, 1);
    grid->addLayout(head, 0, 0, 1, 5);
    for (int i = 0; i < 5; ++i) {
        auto* caption = formLabel(box2, QString::fromUtf8(captions[i][1]), captions[i][0]);
        auto* field = new QLineEdit(box2);
        field->setObjectName(QLatin1String(fieldNames[i]));
        field->setReadOnly(true);
        eokCaptions_ << caption;
        eokFields_ << field;
        grid->addWidget(caption, 1, i);
        grid->addWidget(field, 2, i);
    }
    label21_ = new QLabel(box2);
    label21_->setObjectName(QStringLiteral("Label21"));
    label21_->setTextFormat(Qt::PlainText);
    label21_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    certif_ = new QLineEdit(box2);
    certif_->setObjectName(QStringLiteral("CERTIF"));
    mesgo::declareText(certif_, QStringLiteral("CERTIF"), 255);
    // textEdited comes only from the user's typing, so the setText inside does not call this
    // again. setText moves the cursor to the end, hence the saved position: typing "b" between "A"
    // and "C" leaves the cursor at 2, and it is still at 2 in "ABC".
    connect(certif_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int position = certif_->cursorPosition();
            certif_->setText(upper);
            certif_->setCursorPosition(position);
        }
    });
    btCertif_ = new QPushButton(QStringLiteral("Certifikovať platbu"), box2);
    btCertif_->setObjectName(QStringLiteral("BtCertif"));
    btCertif_->setEnabled(false);
    // The prompt spans the first three columns and is right-aligned, so it ends beside the code
    // field in the fourth.
    grid->addWidget(label21_, 3, 0, 1, 3);
    grid->addWidget(certif_, 3, 3);
    grid->addWidget(btCertif_, 3, 4, Qt::AlignLeft);
    // Column 5 holds no widget and takes the spare width, which keeps the five fields together at
    // the left.
    grid->setColumnStretch(5, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(certifBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(speedButton1_);
    buttons->addWidget(btObnov_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(tabUcet_, 1);
    layout->addLayout(buttons);
    layout->addWidget(box2);

    certifBox_->setCurrentIndex(0);
    // Called directly because index 0 is already current after addItems, so setting it again emits
    // no signal and the fields would stay as built.
    CertifBoxChange();
}

void TFrHrCertif::showRows(const QList<TMassPaymentRow>& rows)
{
    tabUcet_->clearSelection();
    // Row 0 is the header, so three orders give four rows and none give two. In the latter case i
    // = 0 is not below the size, and the row is filled with empty cells.
    tabUcet_->setRowCount(1 + std::max<int>(1, int(rows.size())));
    for (int r = 1; r < tabUcet_->rowCount(); ++r) {
        const int i = r - 1;
        for (int c = 0; c < kHeaders.size(); ++c)
            tabUcet_->setItem(r, c, gridCell(i < rows.size() ? rows[i][std::size_t(c)] : QString()));
    }
}

int TFrHrCertif::certification() const
{
    return certifBox_->currentIndex();
}

// Hides everything first, so each case names only what it shows. Index 2 falls to the default and
// leaves no field, button or prompt. Values survive the hiding and are there again when the user
// switches back.
void TFrHrCertif::CertifBoxChange()
{
    for (QLineEdit* field : eokFields_)
        field->hide();
    for (QLabel* caption : eokCaptions_)
        caption->hide();
    certif_->hide();
    btCertif_->hide();
    label21_->clear();
    switch (certification()) {
    case 0:
        label21_->setText(QStringLiteral("Vložte SMS kód"));
        certif_->show();
        btCertif_->show();
        break;
    case 1:
        label21_->setText(QStringLiteral("Vložte certifikačný kód z kalkulátoru EOK"));
        for (QLineEdit* field : eokFields_)
            field->show();
        for (QLabel* caption : eokCaptions_)
            caption->show();
        certif_->show();
        btCertif_->show();
        break;
    default:
        break;
    }
}

void TFrHrCertif::showEokInfo(const TMassEokInfo& eok)
{
    // Same order as fieldNames in the constructor; a swap here would put a value under the wrong
    // caption.
    const QString texts[] = {eok.fromAccount, eok.toAccount, eok.specSymb, eok.amount, eok.operationCode};
    for (int i = 0; i < eokFields_.size(); ++i)
        eokFields_[i]->setText(texts[i]);
    idOperacie_->setText(eok.id);
    // A code typed for the operation shown before is not carried over to this one.
    certif_->clear();
}

void TFrHrCertif::clearCertificationFields()
{
    for (QLineEdit* field : eokFields_)
        field->clear();
    certif_->clear();
}

void TFrHrCertif::clearCertification()
{
    // The combo box choice and the visibility of the fields stay as they are; only contents and
    // the button's enabled state are reset.
    clearCertificationFields();
    idOperacie_->clear();
    btCertif_->setEnabled(false);
}

QString TFrHrCertif::certificationCode() const
{
    return certif_->text();
}

void TFrHrCertif::setCertifyEnabled(bool enabled)
{
    btCertif_->setEnabled(enabled);
}

int TFrHrCertif::fieldWidth(int pageWidth)
{
    // Dividing by 645.0 keeps the fraction: a width of 800 gives 156, where whole-number division
    // would give 126. The result is cut down, not rounded.
    return int(pageWidth / 645.0 * 126);
}

void TFrHrCertif::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = fieldWidth(width());
    // Hidden fields are sized too, so they have the right width when CertifBoxChange shows them.
    for (QLineEdit* field : eokFields_)
        field->setFixedWidth(w);
    certif_->setFixedWidth(w);
}

void TMassPaymentGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int row = index.row();
    const int column = index.column();
    const bool selected = row > 0 && (option.state & QStyle::State_Selected);
    const QString text = index.data().toString();
    p->save();
    // Keeps long text from running into neighbouring cells; the restore at the end lifts the clip
    // again.
    p->setClipRect(r);
    const QRect band = PaintCellBackground(p, r, selected);

    QFont font = fonts::font(QStringLiteral("Arial CE"), 11, row == 0);
    // The painter keeps its own copy of the font, so changing the weight has no effect until the
    // font is set again.
    auto setBold = [p, &font](bool bold) {
        font.setBold(bold);
        p->setFont(font);
    };
    setBold(row == 0);
    p->setPen(Qt::black);
    if (row == 0)
        p->fillRect(band, win(0xD1D1D1));
    // The number comes from the row index, so grid row 3 shows "3." whatever text the cell holds.
    if (row > 0 && column == 0) {
        p->fillRect(band, win(0xD1D1D1));
        DrawCellText(r, p, QString::number(row) + QLatin1Char('.'), 2);
    } else if (row > 0 || !text.isEmpty()) {
        const int align = column == 2 ? 1 : 0;
        // The 3-pixel gap is on the right for the amount column and on the left for the others.
        const QRect inner = column == 2 ? r.adjusted(0, 0, -3, 0) : r.adjusted(3, 0, 0, 0);
        if (!text.contains(QLatin1Char('#'))) {
            DrawCellText(inner, p, text, align);
        } else {
            const auto [upper, lower] = SplitCellText(text);
            // The lower line gets what the upper leaves, so an odd height loses no pixel: 29
            // splits into 14 and 15.
            const int half = r.height() / 2;
            // In order rows the upper line is bold except in column 2, and the lower line is bold
            // only in column 1. The header skips both changes and keeps the bold set above.
            if (row > 0)
                setBold(column != 2);
            DrawCellText(QRect(inner.left(), inner.top(), inner.width(), half), p, upper, align);
            if (row > 0)
                setBold(column == 1);
            DrawCellText(QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half), p, lower, align);
        }
    }
    // Adds only the vertical edges, at columns 1 and 6, so the row-number column stays outside the
    // frame.
    if (selected) {
        p->setPen(win(0x000082));
        if (column == 1)
            p->drawLine(QPoint(r.left(), r.top()), QPoint(r.left(), r.bottom() - 1));
        if (column == 6)
            p->drawLine(QPoint(r.right() - 1, r.top()), QPoint(r.right() - 1, r.bottom() - 1));
    }
    p->restore();
}

} // namespace vortel
