// The bank's amounts, written with a decimal point, shown as the program
// shows amounts: with the desktop's decimal separator.
#include "common/text/bankamount.h"

#include <QLocale>
#include <gtest/gtest.h>

// Only a text that is a plain number with one decimal point changes. A date with two points, a
// number with a comma and a word come back as they were, and no digit is added or dropped.
TEST(BankAmount, TheBanksAmountsAreShownWithTheDesktopsDecimalSeparator)
{
    const struct {
        const char* bank;
        const char* slovak;
        const char* c;
    } cases[] = {
        {"45.50", "45,50", "45.50"},         {"-120.00", "-120,00", "-120.00"},
        {"12345.678", "12345,678", "12345.678"},  // the bank's digits, nothing rounded
        {"1234", "1234", "1234"},            {"", "", ""},
        {"1.2.2026", "1.2.2026", "1.2.2026"}, {"12,50", "12,50", "12,50"},
        {"abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bankamount::shown(QString::fromUtf8(c.bank)), QString::fromUtf8(c.slovak)) << c.bank;
        // The separator is looked up at each call, so changing the default locale changes the next
        // result.
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(bankamount::shown(QString::fromUtf8(c.bank)), QString::fromUtf8(c.c)) << c.bank;
        // The next round starts by expecting the comma, so Slovak has to be the default again. The
        // checks are EXPECT, which go on after a failure and so always reach this line.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }
}

// Here the amounts stand inside other text: in "Stav k 12.03.2026: 5.25 EUR" only 5.25 gets the
// comma.
TEST(BankAmount, TheBalancesInALineOfTheBankAreShownWithTheDesktopsSeparator)
{
    const struct {
        const char* bank;
        const char* slovak;
    } cases[] = {
        {"UZ: 12345.67 EUR DZ: 12000.00 EUR MZ: 0.00 EUR", "UZ: 12345,67 EUR DZ: 12000,00 EUR MZ: 0,00 EUR"},
        {"UZ: -45.50 EUR", "UZ: -45,50 EUR"},
        {"UZ: 10 EUR", "UZ: 10 EUR"},
        // Dates, versions and account numbers are no amounts.
        {"Stav k 12.03.2026: 5.25 EUR", "Stav k 12.03.2026: 5,25 EUR"},
        {"verzia 1.2.3", "verzia 1.2.3"},
        {"SK31 1200 0000 1987 4263 7541", "SK31 1200 0000 1987 4263 7541"},
        {"Kontrolujem účty ...", "Kontrolujem účty ..."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bankamount::shownWithin(QString::fromUtf8(c.bank)), QString::fromUtf8(c.slovak)) << c.bank;
        QLocale::setDefault(QLocale::c());
        // The bank already writes a point, so under the C locale the line must come back
        // unchanged.
        EXPECT_EQ(bankamount::shownWithin(QString::fromUtf8(c.bank)), QString::fromUtf8(c.bank)) << c.bank;
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }
}
