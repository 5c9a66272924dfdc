/*
 * Shows the penalty rules in widgets and moves them between these and the penale part of
 * TYpxSetupValues. load fills the kind boxes, sets the saved choices and then runs the click
 * handlers itself, so that enabling, colours and unit texts agree with the check boxes; later the
 * widgets' signals run the same handlers. store copies the widget state back without checking it,
 * while typedFields names the number fields whose text counts at the moment. setPenaltiesOn works
 * one level higher, on the container of the rule widgets, and leaves the state of the single rules
 * alone.
 */
#include "ypx/setup/frypxsetup7.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

namespace {

const QColor kGrey(245, 245, 245);

// Sets two roles because a line edit paints its background with Base, while a combo box may use
// Button, depending on the style. palette() gives a copy to change, so nothing shows until
// setPalette hands it back.
void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
}

// Offers "1" to "31" as suggestions. The day box is editable, so a date such as "15.03" can be
// typed although it is not in the list.
QStringList days()
{
    QStringList list;
    for (int d = 1; d <= 31; ++d)
        list << QString::number(d);
    return list;
}

// Shows the kind equal to the text; no choice when none is.
void choose(QComboBox* box, const QString& text)
{
    // MatchFixedString alone ignores case; the second flag makes "Voda" and "voda" different
    // kinds. findText gives -1 when nothing matches, and that index clears the choice.
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

} // namespace

TFrYPXSetup7::TFrYPXSetup7(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup71"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Parametre"), this));
    blocked_ = caption(QStringLiteral("Výpočet vypnutý, katra blokovaná"), this, QStringLiteral("LBlokovane"));
    QPalette red = blocked_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    blocked_->setPalette(red);
    blocked_->hide();
    layout->addWidget(blocked_);

    // What setPenaltiesOn disables has to be a child of body_. The heading, the red note and the
    // footnote hang on the page itself, so they stay readable while the rules are blocked.
    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    cbTypVypoctu_ = combo(QStringLiteral("CBTypVypoctu"),
                          {QStringLiteral("Percento z predpisu záloh za deň omeškania"),
                           QStringLiteral("Konštantná suma za deň omeškania")},
                          body_);
    pocitajOd_ = combo(QStringLiteral("PocitajOd"),
                       {QStringLiteral("najbližšieho menšieho dňa"), QStringLiteral("najbližšieho vyššieho dňa")}, body_);
    showOnly(cbTypVypoctu_);
    showOnly(pocitajOd_);
    auto* modes = new QGridLayout;
    modes->addWidget(caption(QStringLiteral("Spôsob výpočtu"), body_), 0, 0);
    modes->addWidget(cbTypVypoctu_, 0, 1);
    modes->addWidget(caption(QStringLiteral("Ak zadaný deň v mesiaci neexistuje počítaj od "), body_), 1, 0, 1, 2);
    modes->addWidget(pocitajOd_, 2, 1);
    modes->setColumnStretch(1, 1);
    bodyLayout->addLayout(modes);

    auto* grid = new QGridLayout;
    // The grey headings over the columns: intensity, day, value, unit.
    const std::pair<const char*, int> headings[] = {
        {"Intenzita", 0}, {"* Počítať od ", 1}, {"Hodnota", 3}, {"Jednotka", 4}};
    // The heading over column 1 spans two columns, because the day box and its label share it;
    // that is why the next heading starts at column 3.
    for (const auto& [text, column] : headings) {
        QLabel* h = caption(QString::fromUtf8(text), body_);
        h->setAutoFillBackground(true);
        QPalette pal = h->palette();
        pal.setColor(QPalette::Window, QColor(209, 209, 209));
        h->setPalette(pal);
        grid->addWidget(h, 0, column, 1, column == 1 ? 2 : 1);
    }

    // The suffix becomes part of the object names: "1" gives CB1, Intenz1, CBDen1, EHodnota1 and
    // PlTyp1. The rows must exist before they are placed and connected below.
    advances_ = makeRow(QStringLiteral("1"), QStringLiteral("Predpis záloh a poplatkov"), QStringLiteral("Label30"));
    cb3_ = check(QStringLiteral("CB3"), QStringLiteral("Ako platbu podľa predpisu použiť aj "), body_);
    plTyp3_ = combo(QStringLiteral("PlTyp3"), {}, body_);
    billing_ = makeRow(QStringLiteral("2"), QStringLiteral("Vyúčtovanie nákladov na bývanie"), QStringLiteral("Label35"));
    showOnly(advances_.intensity);
    showOnly(advances_.kind);
    showOnly(billing_.intensity);

    // A rule: its heading, then intensity, day, value and unit, then the
    // payment kind it counts.
    auto place = [this, grid](const RuleControls& r, int at) {
        grid->addWidget(r.on, at, 0, 1, 5);
        grid->addWidget(r.intensity, at + 1, 0);
        grid->addWidget(r.day, at + 1, 1);
        grid->addWidget(r.dayLabel, at + 1, 2);
        grid->addWidget(r.value, at + 1, 3);
        grid->addWidget(r.unit, at + 1, 4);
        grid->addWidget(caption(QStringLiteral("Počítať pre platby typu"), body_), at + 2, 0, 1, 2);
        grid->addWidget(r.kind, at + 2, 2, 1, 3);
    };
    // A rule takes three grid rows. With the headings in row 0, the advances fill rows 1 to 3, the
    // additional kind row 4 and the billing rows 5 to 7; another line in between shifts the start
    // of the billing.
    place(advances_, 1);
    grid->addWidget(cb3_, 4, 0, 1, 2);
    grid->addWidget(plTyp3_, 4, 2, 1, 3);
    place(billing_, 5);
    grid->setColumnStretch(4, 1);
    bodyLayout->addLayout(grid);
    layout->addWidget(body_);
    layout->addWidget(note(QStringLiteral("* Pre intenzitu - jednorázovo - zadajte do tohoto políčka dátum v tvare "
                                          "dd.mm (alebo dd.mm.rrr)"),
                           this));
    layout->addStretch();

    // The second argument tells ruleClicked whether it may enable and disable the kind box: not
    // for the advances, whose kind is only shown, but yes for the billing.
    connect(advances_.on, &QCheckBox::toggled, this, [this]() { ruleClicked(advances_, false); });
    connect(billing_.on, &QCheckBox::toggled, this, [this]() { ruleClicked(billing_, true); });
    connect(cb3_, &QCheckBox::toggled, this, [this]() { CB3Click(); });
    // The unit text depends on the kind of calculation, so a new choice here refreshes both rules
    // although their check boxes did not change.
    connect(cbTypVypoctu_, &QComboBox::currentIndexChanged, this, [this]() {
        ruleClicked(advances_, false);
        ruleClicked(billing_, true);
        CB3Click();
    });
    // The blank kind switches its rule (or the additional kind) off.
    connect(plTyp3_, &QComboBox::activated, this, [this]() {
        if (plTyp3_->currentText() == QStringLiteral(" "))
            cb3_->setChecked(false);
    });
    connect(billing_.kind, &QComboBox::activated, this, [this]() {
        if (billing_.kind->currentText() == QStringLiteral(" "))
            billing_.on->setChecked(false);
    });
    reportChangesOf(this);
}

TFrYPXSetup7::RuleControls TFrYPXSetup7::makeRow(const QString& suffix, const QString& text, const QString& unitName)
{
    RuleControls r;
    r.on = check(QStringLiteral("CB") + suffix, text, body_);
    r.intensity = combo(QStringLiteral("Intenz") + suffix, {penaltyrules::kMesacne, penaltyrules::kJednorazovo}, body_);
    r.day = combo(QStringLiteral("CBDen") + suffix, days(), body_);
    r.day->setEditable(true);
    r.day->setMinimumContentsLength(8);
    r.dayLabel = caption(QStringLiteral("v mesiaci. "), body_);
    r.value = numberField(QStringLiteral("EHodnota") + suffix, QStringLiteral("Hodnota"), setupvalues::kRuleValueLimits,
                          body_);
    // Measured in the field's own font, so the width follows the font size; the 12 pixels are room
    // beyond the digits.
    r.value->setMaximumWidth(r.value->fontMetrics().horizontalAdvance(QStringLiteral("0000,000000")) + 12);
    r.unit = caption(QString(), body_, unitName);
    // The label is empty until ruleClicked writes the unit, so its width is reserved beforehand
    // from a sample text.
    r.unit->setMinimumWidth(r.unit->fontMetrics().horizontalAdvance(QStringLiteral("Sk mesačne")) + 4);
    r.kind = combo(QStringLiteral("PlTyp") + suffix, {}, body_);
    return r;
}

// Reads the check box afresh instead of taking the new state as an argument, so it can be called
// at any time and repeated without harm. The intensity box changes just its colour here, not its
// enabled state.
void TFrYPXSetup7::ruleClicked(RuleControls& r, bool kindEditable)
{
    // ypx_ is read at this moment. setAssociation only stores the record, so a changed currency
    // appears with the next refresh, for instance the one at the end of load.
    r.unit->setText(penaltyrules::unitLabel(cbTypVypoctu_->currentIndex(), ypx_));
    const bool on = r.on->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{r.day, r.value, r.dayLabel, r.unit})
        w->setEnabled(on);
    setBackground(r.day, on ? Qt::white : QColor(Qt::lightGray));
    setBackground(r.value, on ? Qt::white : QColor(Qt::lightGray));
    setBackground(r.intensity, on ? kGrey : QColor(Qt::lightGray));
    setBackground(r.kind, on ? kGrey : QColor(Qt::lightGray));
    if (kindEditable)
        r.kind->setEnabled(on);
}

void TFrYPXSetup7::CB3Click()
{
    const bool on = cb3_->isChecked();
    plTyp3_->setEnabled(on);
    setBackground(plTyp3_, on ? kGrey : QColor(Qt::lightGray));
}

// Qt keeps a child that was disabled on its own disabled when its parent is enabled again, so a
// rule that was off comes back off and ruleClicked need not run.
void TFrYPXSetup7::setPenaltiesOn(bool on)
{
    body_->setEnabled(on);
    blocked_->setVisible(!on);
    QPalette pal = palette();
    // The Window colour is visible because the constructor turned on autoFillBackground for the
    // page.
    pal.setColor(QPalette::Window, on ? Qt::white : kGrey);
    setPalette(pal);
}

void TFrYPXSetup7::loadRow(RuleControls& r, const penaltyrules::Row& row, const QString& kind)
{
    r.on->setChecked(row.on);
    // The index follows the order of the items in makeRow: 0 is kMesacne, 1 is kJednorazovo.
    // Another saved number, say 2, shows no choice.
    r.intensity->setCurrentIndex(row.intensity == 0 || row.intensity == 1 ? row.intensity : -1);
    // The text is set as it was saved, even when it is not among the list's items; rowOf reads it
    // back with currentText.
    r.day->setEditText(row.day);
    // A monthly rule's day of the month, a one-off rule's day and month.
    if (row.intensity == 1) {
        mesgo::declareKind(r.day, mesgo::dateKind(QStringLiteral("Deň")));
    } else {
        // The kind is declared anew on every load, since the row shown before may have had the
        // other intensity. An intensity other than 1, even an unknown one, comes here and limits
        // the day to 1 to 31.
        numinput::Limits day = numinput::wholeNumber(2);
        day.minimum = 1.0;
        day.maximum = 31.0;
        mesgo::declareKind(r.day, mesgo::numberKind(QStringLiteral("Deň"), day));
    }
    r.value->setText(row.value);
    choose(r.kind, kind);
}

void TFrYPXSetup7::load(const TYpxSetupValues& v)
{
    const penaltyrules::PaymentKinds kinds = penaltyrules::paymentKinds(v.platby);
    // The items must be in place before a kind is chosen, because choose searches the box. Filling
    // an empty box may select its first item by itself; choose replaces that later, also with no
    // choice.
    for (auto [box, items] : {std::pair{advances_.kind, kinds.advances}, std::pair{plTyp3_, kinds.additional},
                              std::pair{billing_.kind, kinds.billing}}) {
        box->clear();
        box->addItems(items);
    }
    const penaltyrules::Page& page = v.penale;
    cbTypVypoctu_->setCurrentIndex(page.typVypoctu >= 0 && page.typVypoctu < 2 ? page.typVypoctu : -1);
    pocitajOd_->setCurrentIndex(page.pocitajOd >= 0 && page.pocitajOd < 2 ? page.pocitajOd : -1);
    loadRow(advances_, page.advances, page.advancesKind);
    loadRow(billing_, page.billing, page.billingKind);
    cb3_->setChecked(page.additionalOn);
    choose(plTyp3_, page.additionalKind);
    // Setting a check box to the state it already has emits no toggled, as when a saved rule is
    // off on a new page. Without these calls its colours and unit text would stay stale.
    ruleClicked(advances_, false);
    ruleClicked(billing_, true);
    CB3Click();
}

// Day and value are taken as raw text, not as numbers; an intensity without a choice gives -1.
penaltyrules::Row TFrYPXSetup7::rowOf(const RuleControls& r) const
{
    penaltyrules::Row row;
    row.on = r.on->isChecked();
    row.intensity = r.intensity->currentIndex();
    row.day = r.day->currentText();
    row.value = r.value->text();
    return row;
}

void TFrYPXSetup7::store(TYpxSetupValues& v) const
{
    penaltyrules::Page& page = v.penale;
    page.typVypoctu = cbTypVypoctu_->currentIndex();
    page.pocitajOd = pocitajOd_->currentIndex();
    page.advances = rowOf(advances_);
    page.billing = rowOf(billing_);
    page.additionalOn = cb3_->isChecked();
    page.advancesKind = advances_.kind->currentText();
    // No choice is stored as an empty text, which choose turns back into no choice at the next
    // load.
    page.additionalKind = plTyp3_->currentIndex() >= 0 ? plTyp3_->currentText() : QString();
    page.billingKind = billing_.kind->currentText();
}

QList<mesgo::TTypedField*> TFrYPXSetup7::typedFields() const
{
    // A rule that is off keeps its value unread.
    QList<mesgo::TTypedField*> fields;
    // isEnabled is also false when a parent is disabled, so setPenaltiesOn(false) empties this
    // list even with both rules ticked. With the page enabled, advances on and billing off, it
    // holds the advances' value alone.
    for (const RuleControls* r : {&advances_, &billing_})
        if (r->value->isEnabled() && r->on->isChecked())
            fields << r->value;
    return fields;
}
