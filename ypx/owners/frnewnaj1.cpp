/*
 * Builds an owner page in three groups (personal data, flat, collection centre) and turns the
 * digits of a birth number into a date of birth. One constructor serves two uses, and the editor's
 * adds a choice of month beside the count of persons. Text limits and number kinds are attached to
 * the fields as they are built. After that the page acts by itself in one case only: leaving the
 * birth number field runs the decoder, which fills the date field and reports the edit through
 * that field's signal.
 */
#include "ypx/owners/frnewnaj1.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/owners/birthnumber.h"
#include "ypx/owners/optionaldate.h"
#include "mesgo/datefield.h"
#include "mesgo/maskedfield.h"
#include "ypx/owners/ownerid.h"
#include "mesgo/numberfield.h"
#include "ypx/owners/ownerfigures.h"
#include "ypx/owners/ownerwidgets.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QStringList kAnoNie{QStringLiteral("Áno"), QStringLiteral("Nie")};
}

// The use decides two things: the page's object name, and whether MonthSelect is created. The
// other widgets are made the same way for both, each with its group box as parent.
TFrNewNaj1::TFrNewNaj1(Use use, QWidget* parent) : QWidget(parent)
{
    using namespace ownerui;
    setObjectName(use == Use::Editor ? QStringLiteral("FrNewNaj1Edit1") : QStringLiteral("FrNewNaj11"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* osobne = new QGroupBox(QStringLiteral("Osobné údaje"), this);
    auto* f1 = new QFormLayout(osobne);
    EditTitul = edit(osobne, QStringLiteral("EditTitul"));
    EditMeno = edit(osobne, QStringLiteral("EditMeno"));
    EditPriezvisko = edit(osobne, QStringLiteral("EditPriezvisko"));
    RodneCislo = edit(osobne, QStringLiteral("RodneCislo"));
    // Six digit places with a space as the blank, so a half-filled field still has six places on
    // display.
    RodneCislo->setInputMask(QStringLiteral("999999; "));
    mesgo::holdMask(RodneCislo, QStringLiteral("Dekodér dátumu"),
                    QStringLiteral("Dátum narodenia sa z neho neurčil: zadajte prvých šesť číslic rodného čísla."));
    // Tab passes over this field and only a click enters it; the grey base sets it apart from the
    // fields that hold the owner's data.
    RodneCislo->setFocusPolicy(Qt::ClickFocus);
    QPalette grey = RodneCislo->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    RodneCislo->setPalette(grey);
    DatumNar = new TOptionalDate(QStringLiteral("DatumNar"), QStringLiteral("EDate"), osobne);
    DTPrihlasitOd = new mesgo::TDateField(osobne);
    DTPrihlasitOd->setObjectName(QStringLiteral("DTPrihlasitOd"));
    f1->addRow(label(osobne, QStringLiteral("Titul")), EditTitul);
    f1->addRow(label(osobne, QStringLiteral("Meno")), EditMeno);
    f1->addRow(label(osobne, QStringLiteral("Priezvisko")), EditPriezvisko);
    auto* birth = new QHBoxLayout;
    birth->addWidget(DatumNar, 1);
    birth->addWidget(label(osobne, QStringLiteral("Dekodér dátumu")));
    birth->addWidget(RodneCislo);
    f1->addRow(label(osobne, QStringLiteral("Dátum nar.")), birth);
    f1->addRow(label(osobne, QStringLiteral("Prihlásiť od:"), true), DTPrihlasitOd);
    layout->addWidget(osobne);

    auto* byt = new QGroupBox(QStringLiteral("Základné údaje bytu"), this);
    auto* grid = new QGridLayout(byt);
    // A choice of "Áno" or "Nie", never typed: the record holds 1 only for
    // exactly "Áno", and any other text typed ("Ano", "áno") went in as "Nie"
    // without a word.
    CByt = listCombo(byt, QStringLiteral("CByt"), kAnoNie);
    // Starts with neither answer chosen, as index 0 would already say "Áno".
    CByt->setCurrentIndex(-1);
    CVytah = listCombo(byt, QStringLiteral("CVytah"), kAnoNie);
    CVytah->setCurrentIndex(-1);
    // The flat's figures take what is typed whole, and their reader refuses
    // more digits than the record holds, naming the field: a field that
    // stopped at its few characters cut "6,5" to "6," and "99999" to "99",
    // and stored that without a word.
    EditBytu = edit(byt, QStringLiteral("EditBytu"));
    EditPoschodie = ownerfigures::field(byt, QStringLiteral("EditPoschodie"), QStringLiteral("Podlažie"),
                                        ownerfigures::floor());
    EditVchod = edit(byt, QStringLiteral("EditVchod"));
    VS = edit(byt, QStringLiteral("VS"));
    // Read as the owner's flat and entrance where the page is taken.
    mesgo::declareKind(EditBytu, mesgo::numberKind(QStringLiteral("Číslo bytu"), ownerfigures::flatOrEntrance()));
    // Flat and entrance share one kind and differ only in the name given with it.
    mesgo::declareKind(EditVchod, mesgo::numberKind(QStringLiteral("Číslo vchodu"), ownerfigures::flatOrEntrance()));
    EditPocetOsob = ownerfigures::field(byt, QStringLiteral("EditPocetOsob"), QStringLiteral("Počet osôb v byte"),
                                        ownerfigures::persons());
    grid->addWidget(label(byt, QStringLiteral("Byt v osobnom vlastníctve")), 0, 0);
    grid->addWidget(CByt, 0, 1);
    grid->addWidget(label(byt, QStringLiteral("Výťah")), 0, 2);
    grid->addWidget(CVytah, 0, 3);
    grid->addWidget(label(byt, QStringLiteral("Číslo bytu")), 1, 0);
    grid->addWidget(EditBytu, 1, 1);
    grid->addWidget(label(byt, QStringLiteral("Podlažie")), 1, 2);
    grid->addWidget(EditPoschodie, 1, 3);
    grid->addWidget(label(byt, QStringLiteral("Číslo vchodu")), 2, 0);
    grid->addWidget(EditVchod, 2, 1);
    grid->addWidget(label(byt, QStringLiteral("Variabilný symbol pre platbu")), 3, 0);
    grid->addWidget(VS, 3, 1, 1, 3);
    grid->addWidget(label(byt, QStringLiteral("Počet osôb v byte")), 4, 0);
    // The list runs from January to December, so the month is the list index plus one: index 0 is
    // month 1 and index 11 is month 12. The count of persons moves to columns 2 and 3 to make room
    // for it; without the list it takes column 1.
    if (use == Use::Editor) {
        QStringList months;
        for (int month = 1; month <= 12; ++month)
            months << tdate::monthName(month);
        MonthSelect = listCombo(byt, QStringLiteral("MonthSelect"), months);
        grid->addWidget(MonthSelect, 4, 1);
        grid->addWidget(EditPocetOsob, 4, 2, 1, 2);
    } else {
        grid->addWidget(EditPocetOsob, 4, 1);
    }
    // Spare width goes to the two field columns, and the label columns keep their own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(byt);

    auto* inkaso = new QGroupBox(QStringLiteral("Inkasné stredisko"), this);
    auto* f3 = new QFormLayout(inkaso);
    EInkaso = edit(inkaso, QStringLiteral("EInkaso"));
    f3->addRow(label(inkaso, QStringLiteral("Evidenčné číslo (max 10 znakov)")), EInkaso);
    holdText(EditTitul, QStringLiteral("Titul"));
    holdText(EditMeno, QStringLiteral("Meno"));
    holdText(EditPriezvisko, QStringLiteral("Priezvisko"));
    holdText(VS, QStringLiteral("Variabilný symbol pre platbu"));
    // The limit of 10 has to agree with the "max 10 znakov" in the label above.
    holdText(EInkaso, QStringLiteral("Evidenčné číslo"), 10);
    layout->addWidget(inkaso);
    layout->addStretch(1);

    // Connected last, when both the decoder and DatumNar, which the handler writes to, exist.
    mesgo::whenLeft(this, RodneCislo, &QLineEdit::editingFinished, [this] { decodeBirthNumber(); });
}

// Takes the date from the six digits typed and puts it in DatumNar. A failed decoding shows a
// message and leaves the date already there untouched, with no edit reported.
void TFrNewNaj1::decodeBirthNumber()
{
    // A field left without a digit decodes nothing and is no error.
    if (ownerid::digits(RodneCislo->text()).isEmpty())
        return;
    // The displayed text keeps the mask's blanks, where text() drops them, so each digit stays in
    // its place. The year in a birth number has two digits only, and today's year goes along as
    // the reference for it.
    const std::optional<double> date =
        decodeRodneCislo(RodneCislo->displayText(), tdate::yearOf(ypxclock::today()));
    if (!date) {
        MyMessage(QStringLiteral("Chyba!"), kRodneCisloChyba, mesgo::kNotice);
        return;
    }
    // Read before the new date is set, so that decoding the same number again, which leaves the
    // date as it was, does not count as a change.
    const double shown = DatumNar->value();
    DatumNar->setValue(*date);
    // A decoder left by the click on "Pridať" or "Použiť" must not save a
    // date of birth nobody saw: the new date stops that click.
    if (DatumNar->value() != shown)
        mesgo::changedOnItsOwn(DatumNar->picker());
    // Sent after every successful decoding, even when the date came out the same.
    Q_EMIT DatumNar->edited();
}
