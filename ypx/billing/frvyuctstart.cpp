/*
 * Shows the wizard's list of steps, with the period's date fields under step 1 and the billing
 * types under step 2. A date typed by the user and one given to setPeriod both end in od_ and do__
 * and pass through DateChange, which fits them to year_, orders them, writes them back to the
 * fields and emits periodChanged. setDataYear therefore has to come before the dates. showStep
 * switches between the two blocks, and showOpening and endOpening form a pair around the caption
 * of step 2.
 */
#include "ypx/billing/frvyuctstart.h"

#include "common/platform/wincolor.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "mesgo/mesgo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const char* const kSteps[8] = {
    "1. Výber obdobia pre vyúčtovanie",
    "2. Výber typu vyúčtovania",
    "3. Doplnenie chýbajúcich údajov o osobomesiacoch nájomníkov",
    "4. Doplnenie údajov o spotrebe TV, SV a tepla na kúrenie",
    "5. Doplnenie chýbajúcich údajov o spotrebe domu",
    "6. Zapísanie (overenie) súm vyúčtovania predchádzajúceho roku",
    "7. Potvrdenie a úprava poplatkov z omeškania",
    "8. Vloženie poznámky do vyúčtovania",
};

QLabel* plainLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Keeps Qt from reading a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setBold(QLabel* label, bool bold)
{
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

} // namespace

QString TFrVyuctStart::stepTitle(int step)
{
    // Steps count from 1 and the array from 0; a number outside 1 to 8 gives an empty string.
    return step >= 1 && step <= 8 ? QString::fromUtf8(kSteps[step - 1]) : QString();
}

TFrVyuctStart::TFrVyuctStart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctStart1"));
    auto* layout = new QVBoxLayout(this);
    QLabel* welcome = plainLabel(
        QStringLiteral("Víta Vás sprievodca tvorbou vyúčtovania nákladov na bývanie. "), QStringLiteral("Label1"), this);
    setBold(welcome, true);
    welcome->setWordWrap(true);
    layout->addWidget(welcome);
    QLabel* intro = plainLabel(QStringLiteral("Sprievodca Vás postupne prevedie procesom vypracovávania vyúčtovania "
                                              "v nasledujúcich krokoch. "),
                               QStringLiteral("Label2"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    for (int k = 0; k < 8; ++k) {
        steps_[k] = plainLabel(stepTitle(k + 1), QStringLiteral("LKrok%1").arg(k + 1), this);
        layout->addWidget(steps_[k]);
        // Here the layout already holds the two intro labels and the captions of steps 1 and 2,
        // four items. Inserting at count - 1 = 3 puts the period between the two captions, while
        // the type box is appended after step 2.
        if (k == 1) {
            auto* period = new QGridLayout;
            label3_ = plainLabel(QStringLiteral("Od:"), QStringLiteral("Label3"), this);
            label4_ = plainLabel(QStringLiteral("Do:"), QStringLiteral("Label4"), this);
            dateOd_ = new mesgo::TDateField(this);
            dateOd_->setObjectName(QStringLiteral("DateOd"));
            dateDo_ = new mesgo::TDateField(this);
            dateDo_->setObjectName(QStringLiteral("DateDo"));
            for (mesgo::TDateField* e : {dateOd_, dateDo_})
                e->setMinimumWidth(110);
            mesgo::whenLeft(this, dateOd_, &mesgo::TDateField::valueChanged, [this](double date) {
                // DateChange works on the members, not on the fields, so the new date is stored
                // first.
                od_ = date;
                DateChange();
            });
            mesgo::whenLeft(this, dateDo_, &mesgo::TDateField::valueChanged, [this](double date) {
                do__ = date;
                DateChange();
            });
            period->addWidget(label3_, 0, 0);
            period->addWidget(dateOd_, 0, 1);
            period->addWidget(label4_, 0, 2);
            period->addWidget(dateDo_, 0, 3);
            period->setColumnStretch(4, 1);
            moved_ = plainLabel(QString(), QStringLiteral("LPosunObdobia"), this);
            moved_->setWordWrap(true);
            moved_->setStyleSheet(QStringLiteral("color: #820000"));
            moved_->hide();
            period->addWidget(moved_, 1, 0, 1, 5);
            layout->insertLayout(layout->count() - 1, period);
            typ_ = new QGroupBox(this);
            typ_->setObjectName(QStringLiteral("GTypVyuct"));
            typLayout_ = new QVBoxLayout(typ_);
            typButtons_ = new QButtonGroup(this);
            layout->addWidget(typ_);
        }
    }
    panel7_ = new QWidget(this);
    panel7_->setObjectName(QStringLiteral("Panel7"));
    auto* info = new QVBoxLayout(panel7_);
    info->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = plainLabel(QStringLiteral("Informácie"), QStringLiteral("Label51"), panel7_);
    setBold(heading, true);
    info->addWidget(heading);
    errMsgBox_ = new QTextEdit(panel7_);
    errMsgBox_->setObjectName(QStringLiteral("ErrMsgBox"));
    errMsgBox_->setReadOnly(true);
    errMsgBox_->setAcceptRichText(false);
    errMsgBox_->setLineWrapMode(QTextEdit::NoWrap);
    errMsgBox_->setTextColor(wincolor::toQColor(0x000080));
    info->addWidget(errMsgBox_);
    layout->addWidget(panel7_, 1);
    layout->addStretch();
    panel7_->hide();
    typ_->hide();
}

void TFrVyuctStart::showStep(int step)
{
    // Any step after the first counts as the second here: step 5 would also show the types and set
    // step 2 in bold.
    const bool first = step <= 1;
    for (QWidget* w : {static_cast<QWidget*>(label3_), static_cast<QWidget*>(label4_),
                       static_cast<QWidget*>(dateOd_), static_cast<QWidget*>(dateDo_)})
        w->setVisible(first);
    // The note about moved dates comes back with step 1 if it has a text.
    moved_->setVisible(first && !moved_->text().isEmpty());
    typ_->setVisible(!first);
    setBold(steps_[0], first);
    setBold(steps_[1], !first);
}

void TFrVyuctStart::setDataYear(int year)
{
    // Dates already held stay as they are until DateChange next runs.
    year_ = year;
    // A day and month typed alone fall in the data year.
    dateOd_->setDefaultYear(year);
    dateDo_->setDefaultYear(year);
}

void TFrVyuctStart::setPeriod(double od, double do_)
{
    // While the flag is set DateChange returns at once, so a new start is not compared with the
    // old end. Both dates are then checked together by the single call at the end.
    changing_ = true;
    dateOd_->setValue(od);
    dateDo_->setValue(do_);
    changing_ = false;
    // Drops the note on the previous period; DateChange may write a new one.
    moved_->clear();
    moved_->hide();
    od_ = od;
    do__ = do_;
    DateChange();
}

double TFrVyuctStart::od() const { return od_; }
double TFrVyuctStart::do_() const { return do__; }

QString TFrVyuctStart::periodText() const
{
    return tdate::format(od()) + QStringLiteral(" - ") + tdate::format(do_());
}

bool TFrVyuctStart::confirmPeriod()
{
    // If the start is refused, the end is not confirmed in the same call.
    if (!dateOd_->confirm() || !dateDo_->confirm())
        return false;
    // A negative value stands for a date not entered. When both are missing, the start gets the
    // focus.
    if (od_ < 0.0 || do__ < 0.0) {
        mesgo::TDateField* empty = od_ < 0.0 ? dateOd_ : dateDo_;
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Obdobie vyúčtovania nie je zadané. Zadajte dátum „Od:“ aj „Do:“."), mesgo::kNotice);
        empty->setFocus();
        return false;
    }
    return true;
}

// A date of another year moves into the data year (29 February of a year
// without it becomes 28 February); the end never stands before the start.
// Typed dates are not changed silently: the window says what was moved.
void TFrVyuctStart::DateChange()
{
    // Writing the fields below can lead back here; the flag stops that recursion.
    if (changing_)
        return;
    changing_ = true;
    double dates[2] = {od_, do__};
    QStringList told;
    for (double& date : dates) {
        if (date < 0.0)
            continue;
        const QDate day = tdate::toQDate(date);
        if (day.year() != year_) {
            QDate moved(year_, day.month(), day.day());
            // The day and month come from a valid date, so 29 February is the one case that can
            // fail.
            if (!moved.isValid())
                moved = QDate(year_, day.month(), 28);
            const double typed = date;
            date = tdate::fromQDate(moved);
            told << QStringLiteral("Dátum %1 nepatrí do roku %2 – posunutý na %3.")
                        .arg(tdate::format(typed))
                        .arg(year_)
                        .arg(tdate::format(date));
        }
    }
    // Runs after the years are moved, because the move can reverse the order. With year_ 2023,
    // 1.11.2022 to 31.3.2023 becomes 1.11.2023 to 31.3.2023 and is swapped to 31.3.2023 to
    // 1.11.2023.
    if (dates[0] >= 0.0 && dates[1] >= 0.0 && dates[1] < dates[0]) {
        std::swap(dates[0], dates[1]);
        told << QStringLiteral("Dátum „Do:“ bol skôr ako „Od:“ – dátumy sa vymenili: %1 - %2.")
                    .arg(tdate::format(dates[0]), tdate::format(dates[1]));
    }
    // When nothing was moved this time, an earlier note stays as it is.
    if (!told.isEmpty()) {
        moved_->setText(told.join(QLatin1Char('\n')));
        // With the date fields hidden the text is just kept, and showStep shows it on the return
        // to step 1.
        moved_->setVisible(dateOd_->isVisible());
    }
    od_ = dates[0];
    do__ = dates[1];
    // Only a field whose day changes is written, so a refused text stays
    // in its field for the administrator to mend.
    for (auto [field, date] : {std::pair{dateOd_, od_}, std::pair{dateDo_, do__}}) {
        const std::optional<double> shown = field->value();
        // The sign test covers a field that is empty while the date is set, or the reverse.
        if (shown && (!tdate::sameDay(*shown, date) || (*shown < 0) != (date < 0))) {
            field->setValue(date);
            // Moved as the click on "Ďalej" left the field: that click goes
            // nowhere, and the period moved is shown.
            mesgo::changedOnItsOwn(field);
        }
    }
    // Cleared before the signal, so that a slot calling setPeriod gets its dates checked too.
    changing_ = false;
    Q_EMIT periodChanged();
}

QStringList TFrVyuctStart::formTypes()
{
    return {QStringLiteral("Skupinové vyúčtovanie"), QStringLiteral("Len pre vybratého nájomníka")};
}

void TFrVyuctStart::setTypes(const QStringList& types)
{
    // buttons() returns a copy of the list, so buttons can be removed during the loop.
    for (QAbstractButton* b : typButtons_->buttons()) {
        typButtons_->removeButton(b);
        delete b;
    }
    for (int k = 0; k < types.size(); ++k) {
        auto* radio = new QRadioButton(types[k], typ_);
        radio->setObjectName(QStringLiteral("GTypVyuct%1").arg(k));
        // The id is the position in the list; types() and chosenType() depend on it.
        typButtons_->addButton(radio, k);
        typLayout_->addWidget(radio);
    }
    // With an empty list there is no button 0 to check.
    if (!types.isEmpty())
        typButtons_->button(0)->setChecked(true);
}

QStringList TFrVyuctStart::types() const
{
    QStringList out;
    // button(k) is null for an unknown id, which ends the loop after the last type.
    for (int k = 0; typButtons_->button(k); ++k)
        out << typButtons_->button(k)->text();
    return out;
}

int TFrVyuctStart::chosenType() const
{
    // QButtonGroup gives -1 when no button is checked, as before setTypes.
    return typButtons_->checkedId();
}

void TFrVyuctStart::showInfo(const QStringList& lines)
{
    errMsgBox_->setPlainText(lines.join(QLatin1Char('\n')));
    panel7_->show();
}

void TFrVyuctStart::hideInfo()
{
    panel7_->hide();
}

void TFrVyuctStart::showOpening()
{
    // Saved for endOpening, which has to run before the next showOpening; otherwise the temporary
    // text would be saved as the caption.
    step2Caption_ = steps_[1]->text();
    steps_[1]->setText(QStringLiteral("Otváram vyúčtovanie ..."));
    // In its place below step 1, the period's fields gone and the types
    // shown, before it is painted.
    layout()->activate();
    // repaint() draws at once, while update() would wait for the event loop.
    steps_[1]->repaint();
}

void TFrVyuctStart::endOpening()
{
    // An empty saved caption means no opening is under way, so a call without showOpening, or a
    // second one, changes nothing.
    if (!step2Caption_.isEmpty())
        steps_[1]->setText(step2Caption_);
    step2Caption_.clear();
}
