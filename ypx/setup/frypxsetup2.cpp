/*
 * Edits the association's basic data: late-payment charges, name, chosen address, code, year,
 * identification numbers and the unit of ownership shares. The address box shows lines of text
 * while addressIds_ holds the matching ids in the same order; the choice is loaded, kept and
 * stored by id. load() fills both from the settings, and setAddressChoices() refills them from a
 * changed book without losing the choice. The charges switch is also announced through
 * penaltiesSwitched(), both on a click and on loading.
 */
#include "ypx/setup/frypxsetup2.h"

#include "ypx/setup/addressbook.h"
#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "common/model/typx.h"
#include "mesgo/digitsfield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/numberfield.h"
#include "mesgo/shownonly.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup2::TFrYPXSetup2(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup21"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(heading(QStringLiteral("Poplatky z omeškania"), this));
    cbPoplatk_ = check(QStringLiteral("CBPoplatk"), QStringLiteral("Počítať poplatky z omeškania"), this);
    layout->addWidget(cbPoplatk_);
    cbAutoAktual_ = check(QStringLiteral("CBAutoAktual"), QStringLiteral("Automaticky aktualizovať - *** nefunkčné ***"), this);
    // Hidden but still loaded and stored, so the saved setting passes through the page unchanged.
    // The same holds for checkBoxAdr_ below.
    cbAutoAktual_->hide();

    layout->addWidget(heading(QStringLiteral("Úplný názov spoločenstva"), this));
    editMenoYpx_ = edit(QStringLiteral("EditMenoYpx"), this);
    layout->addWidget(editMenoYpx_);

    layout->addWidget(heading(QStringLiteral("Adresa spoločenstva (uvedená v hlavičke dokumentov)"), this));
    auto* address = new QHBoxLayout;
    adrList_ = combo(QStringLiteral("adrList"), {}, this);
    // The box takes its width from this fixed length rather than from its longest line, so a long
    // address does not stretch the page.
    adrList_->setMinimumContentsLength(30);
    adrList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    address->addWidget(adrList_, 1);
    // The link target is only a marker: QLabel does not open links by itself unless told to, and a
    // click or key press ends in addressBookWanted().
    auto* link = new QLabel(QStringLiteral("<a href=\"adresar\">Nastaviť adresu</a>"), this);
    link->setObjectName(QStringLiteral("Label34"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [this]() { Q_EMIT addressBookWanted(); });
    address->addWidget(link);
    layout->addLayout(address);
    checkBoxAdr_ = check(QStringLiteral("CheckBoxAdr"), QStringLiteral("Zhodné adresy spoločenstva a vlastníkov"), this);
    checkBoxAdr_->hide();

    layout->addWidget(heading(QStringLiteral("Adresa vlastníkov (pre predpis, vyúčtovanie...)"), this));
    layout->addWidget(note(QStringLiteral("Východziu adresu pre predpis a vyúčtovanie zvolíte na stránke Adresár "
                                          "zaškrtnutím políčka „Východzia pre predpis“ alebo „Východzia pre vyúčtovanie“."),
                           this));

    layout->addWidget(heading(QStringLiteral("Ostatné údaje"), this));
    auto* grid = new QGridLayout;
    // Two digits, as a field of digits rather than through a mask "00": a
    // mask drops a letter typed over the code without a word, and "Použiť"
    // then stored the emptied field as code 0. The field refuses it, naming
    // itself; an empty field is still code 0.
    kodYpx_ = new mesgo::TDigitsField(this);
    kodYpx_->setObjectName(QStringLiteral("KodYpx"));
    kodYpx_->setLimits(QStringLiteral("Kód spoločenstva"), 2);
    kodYpx_->setMaximumWidth(kodYpx_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Typed values are read when the field is left or "Použiť" is pressed:
    // a year the program's dates can hold, areas of at least 0, an IČO of
    // digits.
    rokPlatn_ = new mesgo::TNumberField(this);
    rokPlatn_->setObjectName(QStringLiteral("RokPlatn"));
    rokPlatn_->setLimits(QStringLiteral("Rok platnosti údajov"), setupvalues::kYearLimits);
    rokPlatn_->setMaximumWidth(rokPlatn_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    edomCP_ = new mesgo::TNumberField(this);
    edomCP_->setObjectName(QStringLiteral("EdomCP"));
    edomCP_->setLimits(QStringLiteral("Celková plocha domu"), setupvalues::kAreaLimits);
    edomCP_->setPattern(QStringLiteral("0.00"));
    edomUP_ = new mesgo::TNumberField(this);
    edomUP_->setObjectName(QStringLiteral("EdomUP"));
    edomUP_->setLimits(QStringLiteral("Úžitková plocha domu"), setupvalues::kAreaLimits);
    edomUP_->setPattern(QStringLiteral("0.00"));
    // The house's areas are the sums of its flats', computed again at every
    // showing, which would drop a typed area at the next one: they are shown,
    // not typed into, and look so.
    for (mesgo::TNumberField* area : {edomCP_, edomUP_})
        mesgo::showOnly(area);
    eIco_ = new mesgo::TDigitsField(this);
    eIco_->setObjectName(QStringLiteral("EIco"));
    eIco_->setLimits(QStringLiteral("IČO"), setupvalues::kIcoDigits);
    eDic_ = edit(QStringLiteral("EDic"), this);
    // Its heading above it is no label of the field's own.
    mesgo::declareKind(editMenoYpx_, mesgo::textKind(QStringLiteral("Úplný názov spoločenstva")));
    mesgo::holdFileText(editMenoYpx_);
    mesgo::holdFileText(eDic_);
    cbPodielMJ_ = combo(QStringLiteral("cbPodielMJ"), {QStringLiteral("%"), QStringLiteral("podiel")}, this);
    row(grid, 0, QStringLiteral("Kód spoločenstva"), kodYpx_);
    row(grid, 1, QStringLiteral("Rok platnosti  údajov"), rokPlatn_);
    row(grid, 2, QStringLiteral("Celková plocha domu [m²]"), edomCP_);
    row(grid, 3, QStringLiteral("Úžitková plocha domu [m²]"), edomUP_);
    row(grid, 4, QStringLiteral("IČO"), eIco_);
    row(grid, 5, QStringLiteral("DIČ"), eDic_);
    row(grid, 6, QStringLiteral("Vlastnícky podiel (VP) - jednotka"), cbPodielMJ_);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();

    connect(cbPoplatk_, &QCheckBox::toggled, this, [this](bool on) { Q_EMIT penaltiesSwitched(on); });
    reportChangesOf(this);
}

void TFrYPXSetup2::load(const TYpxSetupValues& v)
{
    cbPoplatk_->setChecked(v.poplatky);
    cbAutoAktual_->setChecked(v.autoAktual);
    // toggled is emitted only when the state changes. If the box is already off and the loaded
    // value is off too, the connection in the constructor stays silent, so the state is announced
    // here in any case.
    Q_EMIT penaltiesSwitched(v.poplatky);
    editMenoYpx_->setText(v.menoYpx);
    checkBoxAdr_->setChecked(v.zhodneAdresy);
    kodYpx_->setText(v.kod);
    rokPlatn_->setValue(v.rok);
    edomCP_->setText(v.plochaCP);
    edomUP_->setText(v.plochaUP);
    eIco_->setText(v.ico);
    eDic_->setText(v.dic);
    // An index outside the box's items selects nothing: with two units, 0 and 1 are taken and 2
    // becomes -1.
    cbPodielMJ_->setCurrentIndex(v.podielMJ >= 0 && v.podielMJ < cbPodielMJ_->count() ? v.podielMJ : -1);
    // Both are emptied and filled in step, so that position i in the box is the address with id
    // addressIds_[i].
    addressIds_.clear();
    adrList_->clear();
    for (const TAdresa& a : v.adresy) {
        adrList_->addItem(addressbook::choiceLine(a));
        addressIds_.push_back(a.id);
    }
    // Stays -1, no address chosen, if the stored id is not in the book. With ids 1, 4, 7 and a
    // stored id of 4 the result is 1. The loop does not stop at a match, so among equal ids the
    // last one would win.
    int chosen = -1;
    for (std::size_t i = 0; i < addressIds_.size(); ++i)
        if (addressIds_[i] == v.adresaId)
            chosen = int(i);
    adrList_->setCurrentIndex(chosen);
}

void TFrYPXSetup2::setAddressChoices(const std::vector<TAdresa>& book)
{
    // Must be read before the box and the ids are cleared, since it is looked up through both.
    // Holding on to the id keeps the choice when rows shift: with ids 1, 4, 7 and 4 chosen,
    // deleting the first entry moves the choice from row 1 to row 0. If the chosen entry itself is
    // gone, nothing is selected.
    const int32_t chosen = chosenAddressId();
    // Clearing and refilling would otherwise send index changes that no user made.
    const QSignalBlocker quiet(adrList_);
    adrList_->clear();
    addressIds_.clear();
    int index = -1;
    for (const TAdresa& a : book) {
        // Taken before the item is added, so the count equals the row it is about to get.
        if (a.id == chosen)
            index = adrList_->count();
        adrList_->addItem(addressbook::choiceLine(a));
        addressIds_.push_back(a.id);
    }
    adrList_->setCurrentIndex(index);
}

// Lists the page's number and digit fields for whoever checks typed values. The name and the DIČ
// are plain line edits and do not belong here; a new typed field on this page has to be added.
QList<mesgo::TTypedField*> TFrYPXSetup2::typedFields() const
{
    return {kodYpx_, rokPlatn_, edomCP_, edomUP_, eIco_};
}

int32_t TFrYPXSetup2::chosenAddressId() const
{
    const int i = adrList_->currentIndex();
    // Gives -1 when nothing is chosen, which store() writes as the address id.
    return i >= 0 && i < int(addressIds_.size()) ? addressIds_[std::size_t(i)] : -1;
}

void TFrYPXSetup2::store(TYpxSetupValues& v) const
{
    v.poplatky = cbPoplatk_->isChecked();
    v.autoAktual = cbAutoAktual_->isChecked();
    v.menoYpx = editMenoYpx_->text();
    v.zhodneAdresy = checkBoxAdr_->isChecked();
    v.adresaId = chosenAddressId();
    v.kod = kodYpx_->text();
    // If the field gives no year, v.rok keeps the value the caller passed in rather than being
    // overwritten.
    if (const auto year = rokPlatn_->reading())
        v.rok = int(*year);
    v.plochaCP = edomCP_->text();
    v.plochaUP = edomUP_->text();
    v.ico = eIco_->text();
    v.dic = eDic_->text();
    v.podielMJ = cbPodielMJ_->currentIndex();
}
