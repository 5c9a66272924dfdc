// What a person types into the payment pages, key by key, on a Slovak and
// on a C desktop: amounts, counts of days and dates are read by the
// program's own readers and refused with a message naming the field before
// anything goes to the bank; the foreign payment is checked field by field
// and a refusal shows the field on its step; an empty certification code
// is never sent; closing the window asks before it drops a payment.
#include "vortel/tests/loggedinbanktest.h"
#include "vortel/offlinelistfile.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"
#include "vortel/ui/turnoverspage.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/bank/bankpaths.h"
#include "testsupport/qstringprint.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vortel;
using namespace bankpages;
using fixtures::typeText;

namespace {

using fixtures::bankpaths::kSelect;
using fixtures::bankpaths::kTurnovers;

class PaymentInput : public bankpages::LoggedInBankTest {
protected:
    // The field reached and its text replaced, as a person selects it and
    // types over it.
    static QLineEdit* retype(QWidget& parent, const char* name, const QString& text)
    {
        auto* edit = child<QLineEdit>(parent, name);
        edit->setFocus();
        edit->selectAll();
        // Typing an empty text would press no key and leave the old text selected, so the
        // selection is deleted with Backspace instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            typeText(edit, text);
        return edit;
    }
    static void choose(QWidget& parent, const char* name, const QString& start)
    {
        auto* list = child<QComboBox>(parent, name);
        list->setFocus();
        // The keys go to the list itself, which moves to the entry starting with them: "DE" picks
        // a country by its code, "110" a payment title.
        typeText(list, start);
    }
    static QString status(QWidget& window) { return child<QLabel>(window, "Status")->text(); }
    // With nothing shown yet this gives an empty text, so a comparison fails with a readable
    // difference instead of reading the last element of an empty list.
    QString lastShown() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().text; }

    // Step 1 of a good foreign payment.
    static void typeForeignStep1(QWidget& page)
    {
        retype(page, "KlMeno", QStringLiteral("Müller GmbH"));
        retype(page, "CisloUct", QStringLiteral("DE89 3704 0044 0532 0130 00"));
        retype(page, "BnkNazov", QStringLiteral("Commerzbank AG"));
        retype(page, "BnkBIC", QStringLiteral("COBADEFFXXX"));
        retype(page, "BnkMesto", QStringLiteral("Frankfurt"));
        choose(page, "BnkStat", QStringLiteral("DE"));
        // A comma and a single decimal place: the wizard test expects this amount in the request
        // as 99.90.
        retype(page, "Suma", QStringLiteral("99,9"));
        choose(page, "Mena", QStringLiteral("EUR"));
        // The title is picked from the list CBPlTitul, while the tests that change or empty it
        // work on the text field PlTitul.
        choose(page, "CBPlTitul", QStringLiteral("110"));
    }
};

// A macro because the typed text has to be a literal: neighbouring literals join into one string
// at compile time, so the tables can hold plain const char pointers.
#define AMBIGUOUS_AMOUNT(typed)                                                                                     \
    "„" typed "“ v poli „Suma“ nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať tisíce. Zadajte číslo " \
    "bez bodky medzi tisícmi a desatinné miesta za čiarkou, napríklad 1000, 1 000,50 alebo 2,50."
// Named constants, since the same three messages are expected from the domestic page, the offline
// list and the foreign wizard.
constexpr const char* kAmbiguous1000 = AMBIGUOUS_AMOUNT("1.000");
constexpr const char* kAmbiguous2500 = AMBIGUOUS_AMOUNT("2.500");
constexpr const char* kAmbiguous10000 = AMBIGUOUS_AMOUNT("10.000");
#undef AMBIGUOUS_AMOUNT

// Starts with a space because it is joined to the end of a finished sentence, in the refusals of a
// negative amount and of zero.
#define AMOUNT_EXAMPLE                                                                                             \
    " Zadajte sumu na úhradu bez znamienka, bez bodky medzi tisícmi a s desatinnými miestami za čiarkou, napríklad " \
    "2500, 1 000,50 alebo 2,50."

// What each typed amount does: refused with its message, or read.
struct AmountCase {
    const char* typed;
    const char* refusal;  // nullptr: read
    // The value expected in the request: a point before exactly two decimals and no grouping, so
    // "1 000,50" becomes 1000.50. It is nullptr where the amount is refused.
    const char* wire;
};
// The rows sit on both sides of each limit. 999 999 999,99 has the nine digits allowed before the
// comma, while 99999999999 has eleven. A comma is a decimal sign, so 1,255 has one place too many;
// a point before three digits is ambiguous, so 1.000 gets another message; a point before one
// digit is read as a decimal one, so 2.5 goes out as 2.50.
const AmountCase kAmounts[] = {
    {"abc", "„abc“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50.", nullptr},
    {"-5", "„-5“ v poli „Suma“ nesmie byť záporné číslo." AMOUNT_EXAMPLE, nullptr},
    // Refused for its sign before its point is looked at: the example says
    // how an amount is written all the same.
    {"-2.500", "„-2.500“ v poli „Suma“ nesmie byť záporné číslo." AMOUNT_EXAMPLE, nullptr},
    {"99999999999", "„99999999999“ v poli „Suma“ má priveľa číslic: pred desatinnou čiarkou najviac 9 číslic.",
     nullptr},
    {"0", "„0“ v poli „Suma“ musí byť väčšie ako 0." AMOUNT_EXAMPLE, nullptr},
    {"1,255", "„1,255“ v poli „Suma“ má viac ako 2 desatinné miesta.", nullptr},
    {"", "Pole „Suma“ nie je vyplnené. Zadajte číslo.", nullptr},
    {"2,50", nullptr, "2.50"},
    {"2.5", nullptr, "2.50"},
    {"999 999 999,99", nullptr, "999999999.99"},
    // A point before three digits groups thousands to a Slovak reader: never
    // sent as 1,00 €.
    {"1.000", kAmbiguous1000, nullptr},
    {"2.500", kAmbiguous2500, nullptr},
    {"10.000", kAmbiguous10000, nullptr},
    {"12.5", nullptr, "12.50"},
    {"123,45", nullptr, "123.45"},
    {"1 000,50", nullptr, "1000.50"},
};

} // namespace

TEST_P(PaymentInput, TheDomesticAmountIsReadAsTypedOrRefusedBeforeAnythingIsSent)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    for (const AmountCase& c : kAmounts) {
        SCOPED_TRACE(c.typed);
        click(*page, "SpeedButton1");
        // Typed again after SpeedButton1, so that the case does not depend on what that button
        // leaves in the form and the amount is the only thing that can be refused.
        retype(*page, "Cislo", QStringLiteral("2611223344"));
        // Both counts are taken before the amount is typed, so a message raised during the typing
        // would be noticed as well as one raised by the click.
        const std::size_t shown = dialogs.shown().size();
        const qsizetype sent = requestsTo(kDomestic).size();
        QLineEdit* amount = retype(*page, "Suma", QString::fromUtf8(c.typed));
        click(*page, "BtObnov");
        if (c.refusal) {
            ASSERT_EQ(dialogs.shown().size(), shown + 1);
            EXPECT_EQ(lastShown(), QString::fromUtf8(c.refusal));
            EXPECT_EQ(requestsTo(kDomestic).size(), sent);
            // The refusal leads the user back to the field to be corrected.
            EXPECT_TRUE(amount->hasFocus());
        } else {
            EXPECT_EQ(dialogs.shown().size(), shown) << lastShown().toStdString();
            ASSERT_EQ(requestsTo(kDomestic).size(), sent + 1);
            EXPECT_EQ(requestsTo(kDomestic).last().queryValue(QStringLiteral("suma")), QString::fromLatin1(c.wire));
        }
    }
    // A refusal sent nothing at all, not even the choice of the account.
    EXPECT_EQ(requestsTo(kSelect).size(), requestsTo(kDomestic).size());
}

// The symbols and the note for the payee are texts of the offline list: a
// text it cannot hold is refused as it is typed, naming the field by its
// caption, and what the field kept is what goes to the bank.
TEST_P(PaymentInput, ASymbolOrNoteTheListCannotHoldIsRefusedNamingItsField)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    // The object name finds the field; the caption is what the message has to call it.
    const std::pair<const char*, QString> fields[] = {
        {"Predcislo", QStringLiteral("Predčíslo účtu")},
        {"Cislo", QStringLiteral("Číslo účtu")},
        {"CBKonstS", QStringLiteral("Konštantný symbol")},
        {"VariabS", QStringLiteral("Variabilný symbol")},
        {"SpecS", QStringLiteral("Špecifický symbol")},
        {"Poznamka", QStringLiteral("Správa pre prijímateľa")},
    };
    for (const auto& [name, caption] : fields) {
        SCOPED_TRACE(name);
        std::size_t shown = dialogs.shown().size();
        QLineEdit* field = retype(*page, name, QStringLiteral("Ωmega ø"));
        // The refusal may come after the last key has been handled, so the test lets events run
        // until a message has appeared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }));
        // Only the characters that cannot be held are dropped: of "Ωmega ø" the field keeps "mega
        // " with its trailing space.
        EXPECT_EQ(field->text(), QStringLiteral("mega "));
        // Two characters are refused, and the number of messages for them is left open; whatever
        // was shown has to name this field.
        for (std::size_t i = shown; i < dialogs.shown().size(); ++i)
            EXPECT_TRUE(dialogs.shown()[i].text.contains(QStringLiteral("Pole „%1“ ").arg(caption)))
                << dialogs.shown()[i].text.toStdString();
        shown = dialogs.shown().size();
        // One character over the limit: the first 255 stay in the field and the last one is
        // refused.
        retype(*page, name, QString(256, u'a'));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }));
        EXPECT_EQ(field->text(), QString(255, u'a'));
        EXPECT_EQ(lastShown(), QStringLiteral("Do poľa „%1“ sa zmestí najviac 255 znakov – viac ich súbor neuloží. "
                                              "Dlhší text pole neprijalo.")
                                   .arg(caption));
        // A text the list can hold, left in the field on purpose of the sending below, where the
        // symbols and the note are expected as "mega 7".
        retype(*page, name, QStringLiteral("mega 7"));
    }
    // The loop left "mega 7" in the two account fields as well, so they get digits before the
    // order is sent.
    retype(*page, "Predcislo", QStringLiteral("19"));
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    const std::size_t shown = dialogs.shown().size();
    click(*page, "BtObnov");
    EXPECT_EQ(dialogs.shown().size(), shown) << lastShown().toStdString();
    // Counted over the whole test, so this also shows that none of the typing above sent an order.
    ASSERT_EQ(requestsTo(kDomestic).size(), 1);
    EXPECT_EQ(requestsTo(kDomestic).last().queryValue(QStringLiteral("pu_predcislo")), QStringLiteral("19"));
    for (const char* key : {"ks", "vs", "ss", "poznamka"})
        EXPECT_EQ(requestsTo(kDomestic).last().queryValue(QLatin1String(key)), QStringLiteral("mega 7")) << key;
}

TEST_P(PaymentInput, TheOfflineListTakesNoAmountWhosePointMayGroupThousands)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto window = openOn(2);
    window->setOfflineFolder(folder.path());
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    choose(*page, "CBBankaVyber", QStringLiteral("09"));
    // Reads the same folder the window was given, so the test sees what the page really wrote to
    // disk.
    const TOffLineFile file(folder.path());
    for (const AmountCase& c : kAmounts) {
        // Leaves the rows that are refused and contain a point: -2.500, 1.000, 2.500 and 10.000.
        // The rows 2.5 and 12.5 have a point too, but they are read as decimals.
        if (!c.refusal || !QString::fromUtf8(c.typed).contains(u'.'))
            continue;
        SCOPED_TRACE(c.typed);
        const std::size_t shown = dialogs.shown().size();
        QLineEdit* amount = retype(*page, "Suma", QString::fromUtf8(c.typed));
        click(*page, "BtAddOffLine");
        ASSERT_EQ(dialogs.shown().size(), shown + 1);
        // Only the beginning is compared, which leaves the list free to add words of its own after
        // the refusal.
        EXPECT_TRUE(lastShown().startsWith(QString::fromUtf8(c.refusal))) << lastShown().toStdString();
        // No row has been added yet, so a refused amount must not even create the file.
        EXPECT_FALSE(QFile::exists(file.filePath()));
        EXPECT_TRUE(amount->hasFocus());
    }
    retype(*page, "Suma", QStringLiteral("1 000,50"));
    click(*page, "BtAddOffLine");
    const TOfflineList added = file.load().list;
    ASSERT_EQ(added.count(), 1);
    // Compared in whole cents, 1 000,50 being 100050, so the test does not depend on how a
    // floating-point amount is rounded.
    EXPECT_EQ(amountCents(added.at(0).Suma), 100050);
    EXPECT_TRUE(requestsTo(kDomestic).isEmpty());
}

TEST_P(PaymentInput, RepeatDaysAreAWholeNumberAndTheDueDateARealDay)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    // The field for the days has to be on the screen before it can take the focus and the keys
    // below.
    click(*page, "CBOpak");
    ASSERT_TRUE(child<QWidget>(*page, "OpakDni")->isVisible());
    // The days go through stricter rules than an amount: 2,50 is a good sum but no whole number,
    // and the limit is three digits instead of nine.
    const struct {
        const char* typed;
        const char* refusal;
    } days[] = {
        {"abc", "„abc“ v poli „Počet dní opakovania“ nie je číslo. Zadajte celé číslo, napríklad 12."},
        {"-5", "„-5“ v poli „Počet dní opakovania“ nesmie byť záporné číslo."},
        {"2,50", "„2,50“ v poli „Počet dní opakovania“ nie je celé číslo."},
        {"99999999999",
         "„99999999999“ v poli „Počet dní opakovania“ má priveľa číslic: najviac 3 číslice."},
    };
    for (const auto& c : days) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = retype(*page, "OpakDni", QString::fromLatin1(c.typed));
        click(*page, "BtObnov");
        EXPECT_EQ(lastShown(), QString::fromUtf8(c.refusal));
        EXPECT_TRUE(field->hasFocus());
    }
    EXPECT_TRUE(requestsTo(kDomestic).isEmpty());

    // Good days replace the last refused ones, so the next refusal can only be about the date.
    retype(*page, "OpakDni", QStringLiteral("30"));
    choose(*page, "Typ", QStringLiteral("B"));
    // February 2026 has 28 days. The date has to be refused as it stands and not rolled over into
    // March.
    QLineEdit* date = retype(*page, "DateValuta", QStringLiteral("31.2.2026"));
    click(*page, "BtObnov");
    EXPECT_TRUE(lastShown().startsWith(QStringLiteral("„31.2.2026“"))) << lastShown().toStdString();
    EXPECT_TRUE(date->hasFocus());
    EXPECT_TRUE(requestsTo(kDomestic).isEmpty());

    retype(*page, "DateValuta", QStringLiteral("28.2.2030"));
    click(*page, "BtObnov");
    // The first request of the whole test: the refused days and the refused date before it sent
    // nothing.
    ASSERT_EQ(requestsTo(kDomestic).size(), 1);
    EXPECT_EQ(requestsTo(kDomestic)[0].queryValue(QStringLiteral("opak_dni")), QStringLiteral("30"));
    EXPECT_EQ(requestsTo(kDomestic)[0].queryValue(QStringLiteral("datum_valuty")), QStringLiteral("28.2.2030"));
}

// Days typed while "Opakovať" is checked and refused: unticking it is
// stopped with the field's refusal, so the text never hides behind the
// box, and neither the bank nor the list gets it; put right, the box
// unticks and the order goes as a single one.
TEST_P(PaymentInput, RepeatDaysRefusedAreNeverHiddenNorSent)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    click(*page, "CBOpak");
    auto* repeat = child<QCheckBox>(*page, "CBOpak");
    ASSERT_TRUE(repeat->isChecked());
    // Two kinds of refusal: a text that is no number at all, and a number that must not be
    // negative.
    for (const char* typed : {"2,5x", "-5"}) {
        retype(*page, "OpakDni", QString::fromUtf8(typed));
        const std::size_t shown = dialogs.shown().size();
        // The box is checked, so this click tries to untick it; the refused days have to keep it
        // checked and their field visible.
        click(*page, "CBOpak");
        EXPECT_TRUE(repeat->isChecked()) << typed;
        EXPECT_TRUE(child<QWidget>(*page, "OpakDni")->isVisible()) << typed;
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << typed;
        EXPECT_TRUE(lastShown().startsWith(QStringLiteral("„%1“").arg(QString::fromUtf8(typed))))
            << lastShown().toStdString();
        // Both ways out of the page are tried with the refused days still in the field, to the
        // bank and to the offline list.
        click(*page, "BtObnov");
        click(*page, "BtAddOffLine");
        EXPECT_TRUE(requestsTo(kDomestic).isEmpty()) << typed;
        EXPECT_NE(lastShown(), QStringLiteral("Platobný príkaz bol úspešne pridaný do zoznamu na odoslanie.")) << typed;
    }
    retype(*page, "OpakDni", QStringLiteral("30"));
    click(*page, "CBOpak");
    EXPECT_FALSE(repeat->isChecked());
    click(*page, "BtObnov");
    ASSERT_EQ(requestsTo(kDomestic).size(), 1) << lastShown().toStdString();
    // The days still read 30 when the box is unticked, yet the order goes out marked as not
    // repeated.
    EXPECT_EQ(requestsTo(kDomestic)[0].queryValue(QStringLiteral("opak")), QStringLiteral("0"));
}

TEST_P(PaymentInput, AnImpossibleDateInTheFilterSendsNoQuery)
{
    auto window = openOn(0);
    QWidget* page = window->turnoversPage();
    // A day that February does not have; the query must not go out with a date moved to another
    // day.
    QLineEdit* from = retype(*page, "DateFrom", QStringLiteral("31.2.2026"));
    click(*page, "BtObnov");
    EXPECT_TRUE(lastShown().startsWith(QStringLiteral("„31.2.2026“"))) << lastShown().toStdString();
    EXPECT_TRUE(requestsTo(kTurnovers).isEmpty());
    EXPECT_TRUE(from->hasFocus());
    // Emptied, it is named; a whole date goes.
    retype(*page, "DateFrom", QString());
    click(*page, "BtObnov");
    EXPECT_EQ(lastShown(), QStringLiteral("Pole „Dátum od“ nie je vyplnené. Zadajte dátum, napríklad 15.3.2026."));
    EXPECT_TRUE(requestsTo(kTurnovers).isEmpty());
    retype(*page, "DateFrom", QStringLiteral("1.1.2026"));
    click(*page, "BtObnov");
    // One request in all, so neither the impossible date nor the empty one had sent a query.
    EXPECT_EQ(requestsTo(kTurnovers).size(), 1);
}

TEST_P(PaymentInput, TheForeignWizardRefusesEachFieldOnItsStep)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();

    // Nothing typed: "Krok 2" stays on step 1 and names the first field.
    click(*page, "BtNext");
    EXPECT_EQ(page->visibleStep(), 1);
    EXPECT_EQ(lastShown(), QStringLiteral("Pole „Meno príjemcu“ nie je vyplnené. Banka platbu bez neho neprijme."));
    EXPECT_TRUE(child<QWidget>(*page, "KlMeno")->hasFocus());

    // Step 1 is filled in completely, so that each case below spoils a single field and the
    // message can only be about that one.
    typeForeignStep1(*page);
    const struct {
        const char* field;
        const char* typed;   // typed over the good value; "-" chooses nothing
        const char* refusal; // the message begins so
    } cases[] = {
        {"CisloUct", "", "Pole „Číslo účtu/IBAN“ nie je vyplnené."},
        {"BnkBIC", "", "Pole „BIC kód“ nie je vyplnené."},
        {"BnkMesto", "", "Pole „Mesto banky príjemcu“ nie je vyplnené."},
        {"BnkStat", "-", "Vyberte štát banky príjemcu."},
        {"Mena", "-", "Vyberte menu platby."},
        {"PlTitul", "", "Pole „Platobný titul“ nie je vyplnené."},
        {"Suma", "abc", "„abc“ v poli „Suma“ nie je číslo."},
        {"Suma", "-5", "„-5“ v poli „Suma“ nesmie byť záporné číslo."},
        {"Suma", "99999999999", "„99999999999“ v poli „Suma“ má priveľa číslic"},
        {"Suma", "1.000", kAmbiguous1000},
        {"Suma", "2.500", kAmbiguous2500},
        {"Suma", "10.000", kAmbiguous10000},
        {"DatumSplatnosti", "31.2.2026", "„31.2.2026“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        QWidget* field = child<QWidget>(*page, c.field);
        QString good;
        if (auto* list = qobject_cast<QComboBox*>(field)) {
            const int chosen = list->currentIndex();
            // Index -1 means that no entry is chosen, a state that cannot be typed; the "-" of the
            // row is therefore not used here.
            list->setCurrentIndex(-1);
            click(*page, "BtNext");
            // Put back before the checks below: setting the index does not move the focus, so they
            // still see where the refusal left it.
            list->setCurrentIndex(chosen);
        } else {
            // Kept so that the field can be restored after its case; otherwise the next case would
            // be stopped by this fault instead of its own.
            good = static_cast<QLineEdit*>(field)->text();
            retype(*page, c.field, QString::fromUtf8(c.typed));
            click(*page, "BtNext");
        }
        EXPECT_EQ(page->visibleStep(), 1);
        EXPECT_TRUE(lastShown().startsWith(QString::fromUtf8(c.refusal))) << lastShown().toStdString();
        EXPECT_TRUE(field->hasFocus());
        // A text field is restored even if it was empty at first, as a bad date must not stay
        // behind. A list has been restored already and is left out.
        if (!good.isEmpty() || qobject_cast<QLineEdit*>(field))
            retype(*page, c.field, good);
    }

    // Whole and right, step 1 leads on; the contact is asked for on step 2.
    retype(*page, "CisloUct", QStringLiteral("de89370400440532013000"));
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 2);
    click(*page, "BtNext");
    EXPECT_EQ(page->visibleStep(), 2);
    EXPECT_EQ(lastShown(), QStringLiteral("Pole „Kontaktná osoba“ nie je vyplnené. Banka platbu bez neho neprijme."));
    EXPECT_TRUE(child<QWidget>(*page, "KOsoba")->hasFocus());
    retype(*page, "KOsoba", QStringLiteral("Ján"));
    click(*page, "BtNext");
    // The fields of step 2 are asked for one after the other: the telephone comes up once the
    // contact is filled in.
    EXPECT_TRUE(lastShown().startsWith(QStringLiteral("Pole „Telefónne číslo (medzinárodné)“")));
    EXPECT_TRUE(requestsTo(kForeign).isEmpty());

    // A field of step 1 emptied meanwhile takes the user back to it.
    child<QLineEdit>(*page, "BnkBIC")->setText(QString());
    retype(*page, "TelCislo", QStringLiteral("+421 2 1234"));
    click(*page, "BtNext");
    EXPECT_EQ(page->visibleStep(), 1);
    // The caption of the button has to follow the step back, or it would promise the wrong one.
    EXPECT_EQ(child<QPushButton>(*page, "BtNext")->text(), QStringLiteral("Krok 2"));
    EXPECT_TRUE(child<QWidget>(*page, "BnkBIC")->hasFocus());
    EXPECT_TRUE(requestsTo(kForeign).isEmpty());
    // Not even the account was chosen at the bank while fields were still missing.
    EXPECT_TRUE(requestsTo(kSelect).isEmpty());

    retype(*page, "BnkBIC", QStringLiteral("cobadeff"));
    // The first click leads from step 1 to step 2 and the second sends, since the contact and the
    // telephone typed earlier are still there.
    click(*page, "BtNext");
    click(*page, "BtNext");
    ASSERT_EQ(requestsTo(kForeign).size(), 1);
    EXPECT_EQ(requestsTo(kForeign)[0].queryValue(QStringLiteral("zps_suma")), QStringLiteral("99.90"));
    EXPECT_EQ(page->visibleStep(), 3);
}

// The account, the BIC and the payment title go to the bank as they are
// typed, whatever their form: the bank judges them and tells what it refuses.
TEST_P(PaymentInput, TheForeignWizardSendsTheAccountTheBicAndTheTitleAsTyped)
{
    const struct {
        const char* account;
        const char* bic;
        const char* title;
    } cases[] = {
        {"0532013000", "COBADEFF", "110"},                   // a plain number to a German bank
        {"DE89 3704 0044 0532 0130 01", "cobadeff", "110"},  // an IBAN whose check digits are wrong
        {"12-34x", "AB1", "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        auto window = openOn(3);
        TFrZPlatba* page = window->foreignPage();
        typeForeignStep1(*page);
        retype(*page, "CisloUct", QString::fromUtf8(c.account));
        retype(*page, "BnkBIC", QString::fromUtf8(c.bic));
        // Typed over the title 110 that the helper has chosen from the list, so a title that need
        // not be in the list can be tried.
        retype(*page, "PlTitul", QString::fromUtf8(c.title));
        // Each case has a window of its own but the same bank, whose record still holds the
        // requests of the cases before.
        const qsizetype before = requestsTo(kForeign).size();
        click(*page, "BtNext");
        ASSERT_EQ(page->visibleStep(), 2) << lastShown().toStdString();
        retype(*page, "KOsoba", QStringLiteral("Ján"));
        retype(*page, "TelCislo", QStringLiteral("+421 2 1234"));
        click(*page, "BtNext");
        ASSERT_EQ(requestsTo(kForeign).size(), before + 1);
        const TRecordedRequest sent = requestsTo(kForeign).back();
        // Compared with the very text typed: spaces, small letters and wrong check digits have to
        // arrive unchanged.
        EXPECT_EQ(sent.queryValue(QStringLiteral("zps_ucetprijemcu")), QString::fromUtf8(c.account));
        EXPECT_EQ(sent.queryValue(QStringLiteral("zps_bic")), QString::fromUtf8(c.bic));
        EXPECT_EQ(sent.queryValue(QStringLiteral("zps_platobnytitul")), QString::fromUtf8(c.title));
    }
}

TEST_P(PaymentInput, AnEmptyCertificationCodeIsNeverSent)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    click(*page, "BtObnov");
    // The order has to be sent first, since only then is there something to certify and the button
    // is enabled.
    ASSERT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());
    // Two spaces are no code either, so a check for an empty text alone would let them through.
    retype(*page, "CERTIF", QStringLiteral("  "));
    click(*page, "BtCertif");
    const QString noCode = QStringLiteral("Certifikačný kód nie je zadaný. Zadajte kód z SMS správy alebo z kalkulátora "
                                          "EOK a potvrďte ho znova.");
    EXPECT_EQ(lastShown(), noCode);
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(requestsTo(kDomesticCertify).isEmpty());
    EXPECT_TRUE(child<QWidget>(*page, "CERTIF")->hasFocus());
    // The order still waits: the user can type the code and confirm again without sending the
    // order a second time.
    EXPECT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());

    // The same on the last step of the foreign payment.
    auto* menu = child<TButtonGroup>(*window, "menu");
    // The menu is one widget that holds several items, so the click is aimed at the middle of item
    // 3, the foreign payment.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(3).center());
    TFrZPlatba* foreign = window->foreignPage();
    typeForeignStep1(*foreign);
    click(*foreign, "BtNext");
    retype(*foreign, "KOsoba", QStringLiteral("Ján"));
    retype(*foreign, "TelCislo", QStringLiteral("+421 2 1234"));
    click(*foreign, "BtNext");
    ASSERT_EQ(foreign->visibleStep(), 3);
    // On step 3 this button confirms the code, and nothing has been typed into the code field.
    click(*foreign, "BtNext");
    EXPECT_EQ(lastShown(), noCode);
    EXPECT_TRUE(requestsTo(kForeignCertify).isEmpty());
    EXPECT_EQ(foreign->visibleStep(), 3);
}

TEST_P(PaymentInput, EscOrTheCloseBoxAsksBeforeTheForeignPaymentIsDropped)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 2);
    QLineEdit* contact = retype(*page, "KOsoba", QStringLiteral("Ján"));

    // Esc in a field: "no" keeps the window, the step and what was typed.
    dialogs.answer(mesgo::kNo);
    // Sent to the field and not to the window, so this also covers Esc passing from a field being
    // edited to the window.
    QTest::keyClick(contact, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // "No" must come before the logout: a window that stayed open without its login could no
    // longer send the payment.
    EXPECT_TRUE(window->loggedIn());
    EXPECT_EQ(page->visibleStep(), 2);
    EXPECT_EQ(contact->text(), QStringLiteral("Ján"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kWarningQuestion);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Zahraničná platba je rozpracovaná")));

    // The close box asks the same.
    dialogs.answer(mesgo::kNo);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.shown().size(), 2u);

    // Sent and waiting for its code: still asked.
    retype(*page, "TelCislo", QStringLiteral("+421 2 1234"));
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 3);
    dialogs.answer(mesgo::kNo);
    // Sent to the window itself this time, so the question does not depend on a field having the
    // focus.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 3u);

    // "Yes" drops it: the logout follows and the window closes.
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(bank.loggedIn());
    EXPECT_EQ(dialogs.shown().size(), 4u);
}

TEST_P(PaymentInput, ADomesticPaymentWaitingForItsCodeIsNotDroppedWithoutAQuestion)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    click(*page, "BtObnov");
    // Makes sure that the order was sent and waits for its code, as otherwise the question below
    // would be about something else.
    ASSERT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());
    dialogs.answer(mesgo::kNo);
    click(*window, "ButtonStorno");
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("čaká na certifikačný kód")));

    // Certified, it is done: the window closes without a question.
    retype(*page, "CERTIF", QStringLiteral("SMS4711"));
    click(*page, "BtCertif");
    // The disabled button shows that the code was taken and no order waits any more.
    ASSERT_FALSE(child<QWidget>(*page, "BtCertif")->isEnabled());
    const std::size_t shown = dialogs.shown().size();
    click(*window, "ButtonStorno");
    EXPECT_FALSE(window->isVisible());
    // No answer is queued for this closing; the unchanged count shows that nothing was asked.
    EXPECT_EQ(dialogs.shown().size(), shown);
}

// An order typed and neither sent nor added to a list is typed work: the
// close box asks before it is dropped, Enter keeping the window with it; a
// text refused aloud leaves what the field kept, which is asked about too.
TEST_P(PaymentInput, ADomesticOrderTypedAndNotSentIsNotDroppedWithoutAQuestion)
{
    // The first text is kept whole; of the second only "mega " remains, and that rest has to count
    // as typed work too. Each text gets a new window because the last answer closes it.
    for (const QString& typed : {QStringLiteral("0308"), QStringLiteral("Ωmega ø")}) {
        SCOPED_TRACE(typed.toStdString());
        auto window = openOn(2);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* symbol = child<QLineEdit>(*window->domesticPage(), "CBKonstS");
        QTest::mouseClick(symbol, Qt::LeftButton);
        typeText(symbol, typed);
        const QString kept = symbol->text();
        ASSERT_FALSE(kept.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return typed == kept || !dialogs.shown().empty(); }));
        const std::size_t shown = dialogs.shown().size();
        dialogs.answer(mesgo::kNo);
        window->close();
        ASSERT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(dialogs.shown().back().text, mesgo::closeOverTypedWorkQuestion());
        ASSERT_TRUE(dialogs.shown().back().enter.has_value());
        // Enter pressed without reading must not lose the order, so the answer it gives has to be
        // "no".
        EXPECT_EQ(*dialogs.shown().back().enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(window->isVisible());
        // After "no" the field still holds what it kept, so the user can go on from there.
        EXPECT_EQ(symbol->text(), kept);
        dialogs.answer(mesgo::kYes);
        window->close();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_P(PaymentInput, AfterTheLogoutAPaymentThatWaitedForItsCodeIsNoLongerAskedAbout)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    retype(*page, "Cislo", QStringLiteral("2611223344"));
    retype(*page, "Suma", QStringLiteral("10"));
    click(*page, "BtObnov");
    ASSERT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());
    // Only a login can certify it: once logged out, nothing is left to keep.
    click(*window, "BtLogout");
    // The logout has to be complete before Esc is pressed; with the login still valid the waiting
    // order would be asked about.
    ASSERT_FALSE(window->loggedIn());
    const std::size_t shown = dialogs.shown().size();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.shown().size(), shown);
    // Closing the window must not try to certify the order on its own.
    EXPECT_TRUE(requestsTo(kDomesticCertify).isEmpty());
}

// Runs each test above once under the Slovak locale and once under C. The expected texts and
// request values are the same for both, so a reader that took its decimal sign from the desktop
// would fail in one of them.
INSTANTIATE_TEST_SUITE_P(Locales, PaymentInput, ::testing::Values("sk", "C"));
