/*
 * Builds the dialog that shows one cash voucher and gathers vouchers on a page to be printed
 * together. The setters fill the widgets and keep the raw number, date and amount beside them;
 * shownVoucher() later joins both into one record. SetTyp() has to run before SetPrijateOd() and
 * SetSuma(), since both branch on the stored type. The page is not owned by the dialog: it comes
 * by reference from kasor::DokladStrana(), and adding, removing and printing change it there.
 * Whatever changes it must call ShowStrana() afterwards, or the place labels and the add button go
 * stale.
 */
#include "kasor/ui/vydajprijemprint.h"

#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "kasor/sumaslovom.h"
#include "kasor/vouchersheet.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "printout/cashvoucher.h"

#include <QFont>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Longest text a voucher field takes, counted in QChar units; both the memos and the single-line
// fields are cut to it.
constexpr int kTextLimit = 255;

// Returns the same pointer with its concrete type, so a widget can be created, named and assigned
// in one expression without a cast.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* plainLabel(QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(parent);
    // QLabel guesses the format by default, so data that happens to contain tags would be rendered
    // as markup instead of shown literally.
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, int lines)
{
    auto* edit = named(new QPlainTextEdit(parent), name);
    // Tab moves on to the next field instead of putting a tab character into the voucher text.
    edit->setTabChangesFocus(true);
    const int line = edit->fontMetrics().lineSpacing();
    // Fixes the height to whole text lines plus both frame edges and 8 spare pixels: 2 lines at a
    // spacing of 15 with a frame of 1 give 30 + 2 + 8 = 40.
    edit->setFixedHeight(lines * line + 2 * edit->frameWidth() + 8);
    return edit;
}

// A memo's lines as a voucher keeps them: ended by "\r\n", at most 255 characters.
QString voucherText(const QPlainTextEdit* edit)
{
    // Line breaks are widened before the cut, so each one uses two of the 255 characters. A line
    // of 200, a break and a line of 60 make 262, and the last 7 characters are dropped.
    QString text = edit->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.left(kTextLimit);
}

QLabel* bold(QLabel* label)
{
    // font() gives read-only access, so a copy is changed and set back; the label's size and
    // family stay as they were.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TVydajPrijemPrintForm::TVydajPrijemPrintForm(const TYpx& ypx, QWidget* owner) : QDialog(owner), ypx_(ypx)
{
    setWindowTitle(QStringLiteral("Tlač dokladu"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bold(new QLabel(QStringLiteral("Tlač dokladu"), this)));

    auto* voucher = new QGroupBox(this);
    auto* grid = new QGridLayout(voucher);
    mAdresa_ = memo(voucher, "mAdresa", 3);
    mAdresa_->setReadOnly(true);
    grid->addWidget(mAdresa_, 0, 0, 3, 2);
    fType = bold(plainLabel(voucher, "fType"));
    // Taken after bold() has run, so the enlarged title keeps its weight.
    QFont title = fType->font();
    title.setPointSize(title.pointSize() * 2);
    fType->setFont(title);
    grid->addWidget(fType, 0, 2, 1, 2, Qt::AlignRight);
    Label6_ = plainLabel(voucher, "Label6");
    grid->addWidget(Label6_, 1, 2, 1, 2, Qt::AlignRight);

    ICO_ = plainLabel(voucher, "ICO");
    DIC_ = plainLabel(voucher, "DIC");
    Datum_ = plainLabel(voucher, "Datum");
    Cislo_ = plainLabel(voucher, "Cislo");
    auto* ids = new QHBoxLayout;
    // The list's element type is deduced from the first entry alone, so that one must spell out
    // std::pair. The captions hold non-ASCII letters, hence fromUtf8 and not fromLatin1.
    for (const auto& [caption, value] : {std::pair{"IČO", ICO_}, {"DIČ", DIC_}, {"Dátum", Datum_}, {"Číslo", Cislo_}}) {
        ids->addWidget(bold(new QLabel(QString::fromUtf8(caption), voucher)));
        ids->addWidget(value, 1);
    }
    grid->addLayout(ids, 3, 0, 1, 4);

    Label11_ = bold(plainLabel(voucher, "Label11"));
    Label11_->setText(QStringLiteral("Prijaté od:"));
    // SetPrijateOd() may swap this caption later; the minimum width keeps the column from
    // shrinking when it does. It is measured after bold(), with the font really used.
    Label11_->setMinimumWidth(Label11_->fontMetrics().horizontalAdvance(QStringLiteral("Prijaté od:  ")));
    mPrijateOd_ = memo(voucher, "mPrijateOd", 2);
    grid->addWidget(Label11_, 4, 0, Qt::AlignTop);
    grid->addWidget(mPrijateOd_, 4, 1, 1, 3);
    mUcel_ = memo(voucher, "mUcel", 2);
    grid->addWidget(bold(new QLabel(QStringLiteral("Účel"), voucher)), 5, 0, Qt::AlignTop);
    grid->addWidget(mUcel_, 5, 1, 1, 3);

    Suma_ = bold(plainLabel(voucher, "Suma"));
    mSumaSlovom_ = memo(voucher, "mSumaSlovom", 2);
    grid->addWidget(bold(new QLabel(QStringLiteral("Suma"), voucher)), 6, 0, Qt::AlignTop);
    grid->addWidget(Suma_, 6, 1, Qt::AlignTop);
    grid->addWidget(bold(new QLabel(QStringLiteral("Slovom"), voucher)), 6, 2, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(mSumaSlovom_, 6, 3);

    Vyhotovil_ = named(new QLineEdit(voucher), "Vyhotovil");
    Schvalil_ = named(new QLineEdit(voucher), "Schvalil");
    mesgo::declareText(Vyhotovil_, QStringLiteral("Vyhotovil"), kTextLimit);
    mesgo::declareText(Schvalil_, QStringLiteral("Schválil"), kTextLimit);
    grid->addWidget(bold(new QLabel(QStringLiteral("Vyhotovil"), voucher)), 7, 0);
    grid->addWidget(Vyhotovil_, 7, 1);
    grid->addWidget(bold(new QLabel(QStringLiteral("Schválil"), voucher)), 8, 0);
    grid->addWidget(Schvalil_, 8, 1);
    auto* signature = new QLabel(QStringLiteral("Podpis príjemncu"), voucher);
    signature->setFrameShape(QFrame::Box);
    signature->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(signature, 7, 2, 2, 2);
    auto* posted = new QHBoxLayout;
    posted->addWidget(new QLabel(QStringLiteral("Zaúčtované v denníku pod por. číslom:"), voucher));
    porCisloLabel_ = plainLabel(voucher, "porCislo");
    posted->addWidget(porCisloLabel_, 1);
    grid->addLayout(posted, 9, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    layout->addWidget(voucher);

    auto* page = new QGroupBox(QStringLiteral("Využitie stránky"), this);
    auto* pageLayout = new QHBoxLayout(page);
    const char* placeNames[] = {"sh1", "sh2", "sh3"};
    // ShowStrana() indexes places_ up to prijvyd::kMiestNaStrane, so that constant and the number
    // of labels made here have to change together.
    for (int i = 0; i < 3; ++i) {
        QLabel* place = plainLabel(page, placeNames[i]);
        place->setFrameShape(QFrame::Box);
        place->setAlignment(Qt::AlignCenter);
        place->setMinimumSize(70, 40);
        // Without this the label would not paint the palette's Window colour, by which
        // ShowStrana() marks occupied places.
        place->setAutoFillBackground(true);
        place->setContextMenuPolicy(Qt::CustomContextMenu);
        // i and place are captured by value because they are gone once the loop ends. The position
        // arrives in the label's own coordinates and is mapped to the screen for the menu.
        // Dismissing the menu returns null, which never equals remove, so nothing is deleted then.
        connect(place, &QWidget::customContextMenuRequested, this, [this, i, place](const QPoint& at) {
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("popDel"));
            QAction* remove = menu.addAction(QStringLiteral("Odstrániť zo stránky"));
            if (menu.exec(place->mapToGlobal(at)) == remove)
                removePlace(i);
        });
        places_[i] = place;
        pageLayout->addWidget(place);
    }
    auto* pageRight = new QVBoxLayout;
    LStatus_ = plainLabel(page, "LStatus");
    LStatus_->setWordWrap(true);
    btAddDoklad_ = named(new QPushButton(QStringLiteral("Pridať na stránku"), page), "btAddDoklad");
    pageRight->addWidget(LStatus_);
    pageRight->addWidget(btAddDoklad_);
    pageLayout->addLayout(pageRight, 1);
    layout->addWidget(page);

    auto* buttons = new QHBoxLayout;
    BtPrew_ = named(new QToolButton(this), "BtPrew");
    BtPrew_->setText(QStringLiteral("Náhľad"));
    BtPrew_->setToolTip(QStringLiteral("Ukázať len pohľad pred tlačou"));
    ButtonStorno_ = named(new QPushButton(QStringLiteral("Zatvoriť"), this), "ButtonStorno");
    ButtonOK_ = named(new QPushButton(QStringLiteral("Tlačiť"), this), "ButtonOK");
    buttons->addWidget(BtPrew_);
    buttons->addStretch(1);
    buttons->addWidget(ButtonStorno_);
    buttons->addWidget(ButtonOK_);
    layout->addLayout(buttons);

    connect(btAddDoklad_, &QPushButton::clicked, this, [this] { btAddDokladClick(); });
    connect(ButtonOK_, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(BtPrew_, &QToolButton::clicked, this, [this] { BtPrewClick(); });
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it touches the place labels, the status label and the add button.
    // Vouchers already on the shared page show up as soon as the dialog is built.
    ShowStrana();
}

// Stores the type that later setters depend on; the two types tested here also add the "(Interný)"
// suffix to the subtitle.
void TVydajPrijemPrintForm::SetTyp(int32_t typ)
{
    typ_ = typ;
    QString text = QStringLiteral("pokladničný doklad");
    if (typ == prijvyd::kPrijem || typ == prijvyd::kVydaj)
        text += QStringLiteral(" (Interný)");
    Label6_->setText(text);
}

void TVydajPrijemPrintForm::ClearDoklad()
{
    for (QPlainTextEdit* edit : {mAdresa_, mPrijateOd_, mUcel_, mSumaSlovom_})
        edit->clear();
    for (QLabel* label : {ICO_, DIC_, Datum_, Cislo_, Suma_, porCisloLabel_})
        label->clear();
    Vyhotovil_->clear();
    Schvalil_->clear();
}

void TVydajPrijemPrintForm::SetAdresa(const TYpx& ypx)
{
    // The postal code is padded with zeros to five digits, so 1234 is shown as 01234 before the
    // town.
    mAdresa_->setPlainText(ypx.nazov + QLatin1Char('\n') + ypx.ulica + QLatin1Char('\n') +
                           QStringLiteral("%1 %2").arg(ypx.psc, 5, 10, QLatin1Char('0')).arg(ypx.mesto));
    ICO_->setText(ypx.ico);
    DIC_->setText(ypx.dic);
}

// The caption follows the type set before. For kPrijem the memo is filled from two getNajName()
// lookups joined by a space; for kVydaj only the caption changes and the memo keeps its text.
// Other types leave both alone.
void TVydajPrijemPrintForm::SetPrijateOd(const NajomnikList* owners, int32_t, uint32_t najID, uint32_t najIDpor,
                                         int32_t)
{
    if (typ_ == prijvyd::kPrijem) {
        Label11_->setText(QStringLiteral("Prijaté od:"));
        mPrijateOd_->setPlainText(QStringLiteral("Byt č. ") + getNajName(najID, najIDpor, 6, owners) +
                                  QLatin1Char(' ') + getNajName(najID, najIDpor, 3, owners));
    } else if (typ_ == prijvyd::kVydaj) {
        Label11_->setText(QStringLiteral("Vyplatené:"));
    }
}

void TVydajPrijemPrintForm::SetUcel(const QString& text)
{
    mUcel_->setPlainText(text);
}

void TVydajPrijemPrintForm::SetSuma(double suma, const TYpx& ypx)
{
    // A payment out is shown without its minus: -50 becomes 50 for kVydaj, while other types keep
    // the sign. The change comes before formatting, so the figure, the words and the stored suma_
    // agree.
    if (typ_ == prijvyd::kVydaj && suma < 0.0)
        suma = -suma;
    const QString currency = ypx.getMenaText();
    Suma_->setText(numfmt::formatFloat(QStringLiteral("0.00"), suma) + QLatin1Char(' ') + currency);
    mSumaSlovom_->setPlainText(SumaSlovom(suma, currency));
    suma_ = suma;
}

void TVydajPrijemPrintForm::SetCislo(int32_t porCislo, const QString& cislo)
{
    Cislo_->setText(cislo);
    porCisloLabel_->setText(QString::number(porCislo));
    porCislo_ = porCislo;
}

void TVydajPrijemPrintForm::SetDatum(double datum)
{
    Datum_->setText(tdate::format(datum, QStringLiteral("dd.MM.yyyy")));
    // The raw value is kept because the voucher record takes the date as a number, not as the
    // formatted label text.
    datum_ = datum;
}

void TVydajPrijemPrintForm::btAddDokladClick()
{
    kasor::TDokladStrana& sheet = kasor::DokladStrana();
    int used = 0;
    // Fills the first free place and stops there; used counts the occupied places passed plus the
    // one just filled. With the earlier places taken, filling the last one brings used to the
    // limit, so the notice appears right after that voucher is added.
    for (TPrijVydFormData& place : sheet) {
        if (place.obsadene) {
            ++used;
            continue;
        }
        place = shownVoucher();
        ++used;
        break;
    }
    ShowStrana();
    if (used >= prijvyd::kMiestNaStrane)
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("Stránka je už plná. \n\nAby bolo možné pridať na ďalšie doklady, musíte stránku "
                                 "najskôr vytlačiť."),
                  mesgo::kNotice);
}

// Texts are read back from the widgets, so what the user edited in the memos and name fields goes
// into the record. Date, amount, number and type come from the members the setters stored.
TPrijVydFormData TVydajPrijemPrintForm::shownVoucher() const
{
    TPrijVydFormData voucher;
    voucher.obsadene = true;
    voucher.datum = datum_;
    voucher.suma = suma_;
    voucher.porCislo = porCislo_;
    voucher.typ = typ_;
    voucher.cislo = Cislo_->text().left(kTextLimit);
    voucher.prijateOd = voucherText(mPrijateOd_);
    voucher.ucel = voucherText(mUcel_);
    voucher.sumaSlovom = voucherText(mSumaSlovom_);
    voucher.vyhotovil = Vyhotovil_->text().left(kTextLimit);
    voucher.schvalil = Schvalil_->text().left(kTextLimit);
    return voucher;
}

kasor::TDokladStrana TVydajPrijemPrintForm::previewSheet() const
{
    // Works on a copy: the voucher put into place 0 for an empty page is only previewed and does
    // not occupy the shared page. If at least one place is taken, the page is returned as it
    // stands, without the voucher on screen.
    kasor::TDokladStrana sheet = kasor::DokladStrana();
    const bool empty = std::none_of(sheet.begin(), sheet.end(), [](const TPrijVydFormData& p) { return p.obsadene; });
    if (empty)
        sheet[0] = shownVoucher();
    return sheet;
}

void TVydajPrijemPrintForm::BtPrewClick()
{
    // The local copy also keeps anything the printing call does to the places away from the shared
    // page.
    kasor::TDokladStrana sheet = previewSheet();
    printPrijVydListok(parentWidget() ? parentWidget() : this, 2, ypx_, sheet.data(), int(sheet.size()));
}

void TVydajPrijemPrintForm::removePlace(int place)
{
    // Checked before the cast to size_t, where a negative index would turn into a huge one.
    if (place < 0 || place >= prijvyd::kMiestNaStrane)
        return;
    // Only the flag is reset and later places do not move up. The gap is the first free place for
    // the next add, which overwrites the whole record.
    kasor::DokladStrana()[size_t(place)].obsadene = false;
    ShowStrana();
}

void TVydajPrijemPrintForm::ShowStrana()
{
    const kasor::TDokladStrana& sheet = kasor::DokladStrana();
    int used = 0;
    // Counts over the whole page, gaps included, so the button and status text reflect its real
    // occupancy: full disables adding, and removing a place enables it again on the next call.
    for (int i = 0; i < prijvyd::kMiestNaStrane; ++i) {
        const TPrijVydFormData& place = sheet[size_t(i)];
        QPalette palette = places_[i]->palette();
        palette.setColor(QPalette::Window, place.obsadene ? QColor(255, 191, 191) : QColor(Qt::white));
        places_[i]->setPalette(palette);
        places_[i]->setText(place.obsadene ? QStringLiteral("Pč: ") + QString::number(place.porCislo) : QString());
        used += place.obsadene ? 1 : 0;
    }
    const bool full = used >= prijvyd::kMiestNaStrane;
    btAddDoklad_->setEnabled(!full);
    // An empty sheet says how a voucher gets onto it.
    LStatus_->setText(full        ? QStringLiteral("Stránka je plná, pre pokračovanie ju vytlačte")
                      : used == 0 ? QStringLiteral("Stránka je prázdna: doklad na ňu pridáte tlačidlom „Pridať na "
                                                   "stránku“. Náhľad ukáže tento doklad.")
                                  : QStringLiteral("Ešte voľné miesto na stránke"));
}

void TVydajPrijemPrintForm::PrintStrana(int mode)
{
    // The printing clears the places it printed, and only when the print
    // was done: a cancelled or failed print keeps the sheet.
    kasor::TDokladStrana& sheet = kasor::DokladStrana();
    // Unlike the preview, this passes the shared page itself, so cleared places are really freed;
    // ShowStrana() then redraws them.
    printPrijVydListok(parentWidget() ? parentWidget() : this, mode, ypx_, sheet.data(), int(sheet.size()));
    ShowStrana();
}
