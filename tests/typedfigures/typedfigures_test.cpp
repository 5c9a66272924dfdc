// Every numeric field of the windows that store typed figures, walked as a
// person walks it: a text typed key by key into the field (or the grid's
// cell), the command clicked with the mouse. What is no figure of the
// field's kind ("2,5x", "-5" where no sign is taken, "1.250" that may group
// thousands, a count with decimals) is refused, the window stays and
// nothing is stored, not even when the command is clicked again; a figure
// of its kind is stored exactly. On either desktop.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "mesgo/scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace typedfigures;

struct Window {
    const char* title;
    Opened (*open)();
};

const Window kEditor{"Osobné údaje", ownerEditor};
const Window kChange{"Zmena vlastníka", ownerChange};
const Window kPayment{"Zapísanie platby", paymentDialog};
const Window kImport{"Import platieb", paymentImport};
const Window kCalculator{"Výpočet záloh", advanceCalculator};
const Window kPrescription{"Tvorba predpisu záloh", prescriptionEditor};
const Window kHeat{"Vyúčtovanie tepla", heatWindow};
const Window kRegister{"Evidencia meračov", meterRegister};
const Window kHouse{"Evidencia meračov, korekcia merača domu", houseCorrection};
const Window kWaterPrices{"Evidencia meračov, cena vody", waterPrices};
const Window kHeatPrices{"Vyúčtovanie tepla, cena tepla", heatPrices};
const Window kSettings{"Nastavenia", associationSettings};
const Window kJournal{"Pokladnica", journalEntry};
const Window kBalances{"Začiatočné zostatky", startingBalances};
const Window kWizard{"Sprievodca vyúčtovaním", billingWizard};
const Window kBankOrder{"Domáci pl. príkaz, Zadať platbu", bankDomesticOrder};
const Window kBankOffline{"Domáci pl. príkaz, Pridať OFFLINE", bankOfflineOrder};
const Window kBankBatch{"Domáci pl. príkaz, Pridať ONLINE", bankBatchOrder};
const Window kBankEdit{"OFFLINE zoznam, úprava príkazu", bankListedOrderEdit};
const Window kBankForeign{"Zahraničný pl. príkaz", bankForeignPayment};

// How a window refuses what it cannot store.
enum class Refused {
    // A message naming the text typed and the field.
    Named,
    // The window's own words, in a message or on the window itself.
    Told,
};

struct Case {
    const Window* window;
    const char* field;
    // The field's name as its refusal gives it.
    const char* fieldName;
    const char* typed;
    // The figure stored; nullopt: refused, nothing stored.
    std::optional<double> stored;
    Refused refused = Refused::Named;
    // The window's own words for Refused::Told.
    const char* told = nullptr;
};

const char* const kLetters = "Číslo nesmie obsahovať žiadne písmená";

const Case kCases[] = {
    // The owner editor, every figure of its pages.
    {&kEditor, "EditPocetOsob", "Počet osôb v byte", "2,5", std::nullopt},
    {&kEditor, "EditPocetOsob", "Počet osôb v byte", "dva", std::nullopt},
    {&kEditor, "EditPocetOsob", "Počet osôb v byte", "-5", std::nullopt},
    {&kEditor, "EditPocetOsob", "Počet osôb v byte", "3", 3.0},
    {&kEditor, "EditPoschodie", "Podlažie", "x", std::nullopt},
    {&kEditor, "EditPoschodie", "Podlažie", "-1", -1.0},
    {&kEditor, "EditCP", "Celková plocha (CP)", "66,9 m2", 66.9},
    {&kEditor, "EditCP", "Celková plocha (CP)", "78,6 m", std::nullopt},
    {&kEditor, "EditCP", "Celková plocha (CP)", "2,5x", std::nullopt},
    {&kEditor, "EditCP", "Celková plocha (CP)", "-5", std::nullopt},
    {&kEditor, "EditCP", "Celková plocha (CP)", "1.250", std::nullopt},
    {&kEditor, "EditCP", "Celková plocha (CP)", "1 250,5", 1250.5},
    {&kEditor, "EditUP", "Úžitková plocha (UP)", "74;1", std::nullopt},
    {&kEditor, "EditUP", "Úžitková plocha (UP)", "74,1", 74.1},
    {&kEditor, "EditVlPodiel", "Vlastnícky podiel (VP)", "2,5x", std::nullopt},
    {&kEditor, "EditVlPodiel", "Vlastnícky podiel (VP)", "-5", std::nullopt},
    {&kEditor, "EditVlPodiel", "Vlastnícky podiel (VP)", "12,345678", 12.345678},
    // The change of owner.
    {&kChange, "EditPocetOsob", "Počet osôb v byte", "dva", std::nullopt},
    {&kChange, "EditPocetOsob", "Počet osôb v byte", "2,5", std::nullopt},
    {&kChange, "EditPocetOsob", "Počet osôb v byte", "-5", std::nullopt},
    {&kChange, "EditPocetOsob", "Počet osôb v byte", "3", 3.0},
    // The payment dialog's amount; below 0 only as the settlement of an
    // overpayment paid back (the dialog's own tests), never for a payment
    // by prescription.
    {&kPayment, "Suma", "Suma", "2,5x", std::nullopt, Refused::Told, "Suma platby nie je číslo. Platba sa nezapísala."},
    {&kPayment, "Suma", "Suma", "1.250", std::nullopt},
    {&kPayment, "Suma", "Suma", "12,345", std::nullopt},
    {&kPayment, "Suma", "Suma", "7,77", 7.77},
    {&kPayment, "Suma", "Suma", "-5", std::nullopt},
    // "Byt č.": the flat whose owner the payment is for. What names no flat,
    // or a flat without an owner, records nothing for the owner selected;
    // his own flat records his proposed 80.
    {&kPayment, "ENumBytu", "Byt č.", "2,5x", std::nullopt},
    {&kPayment, "ENumBytu", "Byt č.", "-5", std::nullopt},
    {&kPayment, "ENumBytu", "Byt č.", "99", std::nullopt, Refused::Told, "Byt 99 z poľa „Byt č.“ nemá vlastníka."},
    {&kPayment, "ENumBytu", "Byt č.", "1", 80.0},
    // "Import platieb": the flat that paid, typed where the symbol named
    // none, "Pridať" clicked at once; its owners are listed first, and the
    // next click adds the payment to the first of them.
    {&kImport, "ENumBytu", "Byt č.", "2,5x", std::nullopt},
    {&kImport, "ENumBytu", "Byt č.", "-5", std::nullopt},
    {&kImport, "ENumBytu", "Byt č.", "1.250", std::nullopt},
    {&kImport, "ENumBytu", "Byt č.", "2", 2.0},
    // The advance calculator: (1200 × coefficient - 300) / 12 a month;
    // with 1,2 it is 95.
    {&kCalculator, "EMJ", "MJ", "abc", std::nullopt},
    {&kCalculator, "EMJ", "MJ", "-5", std::nullopt},
    {&kCalculator, "EKoef", "Koeficient zvýšenia zálohy", "2,5x", std::nullopt},
    {&kCalculator, "EKoef", "Koeficient zvýšenia zálohy", "1,2", 95.0},
    {&kCalculator, "EMesiace", "Rozpočítať pre obdobie [mesiace]", "2,5", std::nullopt},
    {&kCalculator, "EVyuct", "Základ pre výpočet", "1.250", std::nullopt},
    {&kCalculator, "EZaplatene", "Zaplatená suma", "2,5x", std::nullopt},
    // The prescription editor's grid: an item's price and its quantity.
    {&kPrescription, "Cena", "Cena za JM", "2,5x", std::nullopt, Refused::Told, kLetters},
    {&kPrescription, "Cena", "Cena za JM", "1.250", std::nullopt},
    {&kPrescription, "Cena", "Cena za JM", "12,5", 12.5},
    {&kPrescription, "JM", "JM", "2,5", std::nullopt},
    {&kPrescription, "JM", "JM", "x", std::nullopt, Refused::Told, kLetters},
    {&kPrescription, "JM", "JM", "-5", std::nullopt},
    {&kPrescription, "JM", "JM", "3", 3.0},
    // The heat window's consumption.
    {&kHeat, "Spotreba", "Spotreba", "-5", std::nullopt},
    {&kHeat, "Spotreba", "Spotreba", "1.250", std::nullopt},
    {&kHeat, "Spotreba", "Spotreba", "2,5x", std::nullopt},
    {&kHeat, "Spotreba", "Spotreba", "12,75", 12.75},
    // Its heat price, never below 0 (a credit for the heat).
    {&kHeatPrices, "Suma", "Cena tepla", "-5", std::nullopt},
    {&kHeatPrices, "Suma", "Cena tepla", "1.250", std::nullopt},
    {&kHeatPrices, "Suma", "Cena tepla", "2,5x", std::nullopt},
    {&kHeatPrices, "Suma", "Cena tepla", "12,75", 12.75},
    // The meter register's states, never below 0: refused in the cell as
    // they are typed.
    {&kRegister, "SV", "Stav merača", "1O", std::nullopt},
    {&kRegister, "SV", "Stav merača", "2,5x", std::nullopt},
    {&kRegister, "SV", "Stav merača", "1.250", std::nullopt},
    {&kRegister, "SV", "Stav merača", "-5", std::nullopt},
    {&kRegister, "SV", "Stav merača", "12,5", 12.5},
    {&kRegister, "TV", "Stav merača", "abc", std::nullopt},
    {&kRegister, "TV", "Stav merača", "7,25", 7.25},
    // A correction's consumption, either sign (it may take back what was
    // read), to the meters' four decimals.
    {&kRegister, "Korekcia", "Spotreba", "2,5x", std::nullopt},
    {&kRegister, "Korekcia", "Spotreba", "1.250", std::nullopt},
    {&kRegister, "Korekcia", "Spotreba", "1,23456", std::nullopt},
    {&kRegister, "Korekcia", "Spotreba", "-5", -5.0},
    {&kRegister, "Korekcia", "Spotreba", "12,5", 12.5},
    // The house meter's correction: the flats corrected to the target.
    {&kHouse, "MeracDomKor", "Korigovať na", "2,5x", std::nullopt},
    {&kHouse, "MeracDomKor", "Korigovať na", "1.250", std::nullopt},
    // A target below 0 would bill the flats a negative consumption.
    {&kHouse, "MeracDomKor", "Korigovať na", "-5", std::nullopt},
    {&kHouse, "MeracDomKor", "Korigovať na", "60", 60.0},
    // The water prices: the costs and the quantity of a period, never
    // below 0, the quantity above 0 (costs ÷ 0 is no price).
    {&kWaterPrices, "Suma", "Náklady", "-5", std::nullopt},
    {&kWaterPrices, "Suma", "Náklady", "2,5x", std::nullopt},
    {&kWaterPrices, "Suma", "Náklady", "1.250", std::nullopt},
    {&kWaterPrices, "Suma", "Náklady", "30,5", 30.5},
    {&kWaterPrices, "Mnozstvo", "Množstvo", "-5", std::nullopt},
    {&kWaterPrices, "Mnozstvo", "Množstvo", "0", std::nullopt},
    {&kWaterPrices, "Mnozstvo", "Množstvo", "66,9 m3", std::nullopt},
    {&kWaterPrices, "Mnozstvo", "Množstvo", "8,2", 8.2},
    // The association settings: the data year, the base share of heat for
    // hot water, the conversion rate, the penalty rule's value and day.
    {&kSettings, "RokPlatn", "Rok platnosti údajov", "2,5", std::nullopt},
    {&kSettings, "RokPlatn", "Rok platnosti údajov", "abc", std::nullopt},
    {&kSettings, "RokPlatn", "Rok platnosti údajov", "2024", 2024.0},
    {&kSettings, "TUVBasic", "Základná zložka [%]", "2,5", std::nullopt},
    {&kSettings, "TUVBasic", "Základná zložka [%]", "-5", std::nullopt},
    {&kSettings, "TUVBasic", "Základná zložka [%]", "25", 25.0},
    {&kSettings, "skkeurKurz", "Konverzný kurz", "2,5x", std::nullopt},
    {&kSettings, "skkeurKurz", "Konverzný kurz", "1.250", std::nullopt},
    {&kSettings, "skkeurKurz", "Konverzný kurz", "30,5", 30.5},
    {&kSettings, "EHodnota1", "Hodnota", "-5", std::nullopt},
    {&kSettings, "EHodnota1", "Hodnota", "2,5x", std::nullopt},
    {&kSettings, "EHodnota1", "Hodnota", "0,075", 0.075},
    {&kSettings, "CBDen1", "Deň", "x", std::nullopt},
    {&kSettings, "CBDen1", "Deň", "2,5", std::nullopt},
    {&kSettings, "CBDen1", "Deň", "35", std::nullopt},
    {&kSettings, "CBDen1", "Deň", "20", 20.0},
    // A billing group typed and not added by "Pridať": the command adds it
    // first, or stops on what is no group number.
    {&kSettings, "fsEdit", "Identifikačné číslo skupiny", "2,5x", std::nullopt},
    {&kSettings, "fsEdit", "Identifikačné číslo skupiny", "-5", std::nullopt},
    {&kSettings, "fsEdit", "Identifikačné číslo skupiny", "2,5", std::nullopt},
    {&kSettings, "fsEdit", "Identifikačné číslo skupiny", "7", 7.0},
    // The journal entry's amount: "Vložiť" waits for an amount it can hold.
    {&kJournal, "Suma", "Suma", "abc", std::nullopt, Refused::Told, "Opravte sumu."},
    {&kJournal, "Suma", "Suma", "-5", std::nullopt, Refused::Told, "Opravte sumu."},
    {&kJournal, "Suma", "Suma", "1.250", std::nullopt, Refused::Told, "Opravte sumu."},
    {&kJournal, "Suma", "Suma", "75,5", 75.5},
    // The journal's starting balances: the cash box never below 0, the
    // clearing item either sign.
    {&kBalances, "EKorunova", "Suma – Korunová pokladnica", "2,5x", std::nullopt},
    {&kBalances, "EKorunova", "Suma – Korunová pokladnica", "-5", std::nullopt},
    {&kBalances, "EKorunova", "Suma – Korunová pokladnica", "1.250", std::nullopt},
    {&kBalances, "EKorunova", "Suma – Korunová pokladnica", "1 250,5", 1250.5},
    {&kBalances, "EPriebezna", "Suma – Priebežná položka", "2,5x", std::nullopt},
    {&kBalances, "EPriebezna", "Suma – Priebežná položka", "12,345", std::nullopt},
    {&kBalances, "EPriebezna", "Suma – Priebežná položka", "-5", -5.0},
    // The billing wizard: the person-months (whole, not below 0) and a
    // consumption (a quantity; below 0 only a link to the meters, as -30).
    {&kWizard, "Osobomesiace", "Osobomesiace", "2,5", std::nullopt},
    {&kWizard, "Osobomesiace", "Osobomesiace", "-5", std::nullopt},
    {&kWizard, "Osobomesiace", "Osobomesiace", "2,5x", std::nullopt},
    {&kWizard, "Osobomesiace", "Osobomesiace", "30", 30.0},
    {&kWizard, "Spotreba", "Spotreba", "x1", std::nullopt},
    {&kWizard, "Spotreba", "Spotreba", "-5", std::nullopt},
    {&kWizard, "Spotreba", "Spotreba", "2,5x", std::nullopt},
    {&kWizard, "Spotreba", "Spotreba", "2,50", 2.5},
    // The banking window's orders: an amount to pay (above 0, two
    // decimals) as it reaches the bank or the offline list, and the days a
    // repeating order is tried again (a whole number, no sign).
    {&kBankOrder, "Suma", "Suma", "2,5x", std::nullopt},
    {&kBankOrder, "Suma", "Suma", "-5", std::nullopt},
    {&kBankOrder, "Suma", "Suma", "1.250", std::nullopt},
    {&kBankOrder, "Suma", "Suma", "12,50", 12.5},
    {&kBankOrder, "OpakDni", "Počet dní opakovania", "2,5x", std::nullopt},
    {&kBankOrder, "OpakDni", "Počet dní opakovania", "-5", std::nullopt},
    {&kBankOrder, "OpakDni", "Počet dní opakovania", "2,5", std::nullopt},
    {&kBankOrder, "OpakDni", "Počet dní opakovania", "30", 30.0},
    {&kBankOffline, "Suma", "Suma", "2,5x", std::nullopt},
    {&kBankOffline, "Suma", "Suma", "-5", std::nullopt},
    {&kBankOffline, "Suma", "Suma", "1.250", std::nullopt},
    {&kBankOffline, "Suma", "Suma", "12,50", 12.5},
    {&kBankOffline, "OpakDni", "Počet dní opakovania", "1.250", std::nullopt},
    {&kBankOffline, "OpakDni", "Počet dní opakovania", "30", 30.0},
    {&kBankBatch, "Suma", "Suma", "2,5x", std::nullopt},
    {&kBankBatch, "Suma", "Suma", "1.250", std::nullopt},
    {&kBankBatch, "Suma", "Suma", "12,50", 12.5},
    {&kBankEdit, "Suma", "Suma", "2,5x", std::nullopt},
    {&kBankEdit, "Suma", "Suma", "-5", std::nullopt},
    {&kBankEdit, "Suma", "Suma", "1.250", std::nullopt},
    {&kBankEdit, "Suma", "Suma", "12,50", 12.5},
    {&kBankForeign, "Suma", "Suma", "2,5x", std::nullopt},
    {&kBankForeign, "Suma", "Suma", "-5", std::nullopt},
    {&kBankForeign, "Suma", "Suma", "1.250", std::nullopt},
    {&kBankForeign, "Suma", "Suma", "12,50", 12.5},
};

// The window says `words` in a message or in one of its labels.
bool told(const QWidget& window, const std::vector<mesgo::ShownDialog>& shown, const QString& words)
{
    for (const mesgo::ShownDialog& d : shown)
        if (d.text.contains(words))
            return true;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(words))
            return true;
    return false;
}

class TypedFigures : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        fixtures::DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
    }
    void TearDown() override
    {
        ypxclock::reset();
        fixtures::DesktopLocaleTest::TearDown();
    }
};

TEST_P(TypedFigures, WhatIsNoFigureOfTheFieldsKindIsRefusedAndAFigureIsStoredExactly)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.window->title) + ", " + c.field + " „" + c.typed + "“");
        mesgo::ScriptedDialogs answers;
        Opened o = c.window->open();
        if (HasFatalFailure())
            return;
        if (o.reach)
            o.reach(c.field);
        const std::optional<double> before = o.stored(c.field);
        const QString typed = QString::fromUtf8(c.typed);
        o.type(c.field, typed);
        if (HasFatalFailure())
            return;
        // The command clicked; clicked again on what the window shows when it
        // stopped to show what the field's leaving changed, or refused: the
        // second click stores nothing either.
        for (int click = 0; click < 2 && o.command->isEnabled() && o.window->isVisible(); ++click) {
            if (click == 1 && c.stored && o.stored(c.field) != before)
                break;
            o.window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(o.window.get()));
            fixtures::clickCommand(o.command);
            if (HasFatalFailure())
                return;
            QCoreApplication::processEvents();
        }

        const std::optional<double> after = o.stored(c.field);
        QStringList messages;
        for (const mesgo::ShownDialog& d : answers.shown())
            messages << d.text;
        SCOPED_TRACE("messages: " + messages.join(QStringLiteral(" | ")).toStdString());
        if (c.stored) {
            EXPECT_TRUE(after.has_value()) << "nothing stored; the command is "
                                           << (o.command->isEnabled() ? "enabled" : "greyed");
            if (after) {
                EXPECT_NEAR(*after, *c.stored, 1e-9);
            }
            for (const mesgo::ShownDialog& d : answers.shown())
                EXPECT_FALSE(d.text.contains(QStringLiteral("„%1“").arg(typed))) << d.text.toStdString();
            continue;
        }
        EXPECT_EQ(after, before) << "stored although refused";
        EXPECT_TRUE(o.window->isVisible());
        switch (c.refused) {
        case Refused::Named: {
            bool named = false;
            for (const mesgo::ShownDialog& d : answers.shown())
                named = named
                     || (d.text.contains(QStringLiteral("„%1“").arg(typed))
                         && d.text.contains(QString::fromUtf8(c.fieldName)));
            EXPECT_TRUE(named) << "no message named the text and the field";
            break;
        }
        case Refused::Told:
            EXPECT_TRUE(told(*o.window, answers.shown(), QString::fromUtf8(c.told))) << "not told: " << c.told;
            break;
        }
    }
}

YPX_IN_BOTH_LOCALES(TypedFigures);

} // namespace
