// The bank box of the main window: the balance check asks the real banking
// library, which asks the stand-in bank over verified HTTPS, and the
// accounts fill the box; without a data file nothing is asked.
#include "startedprogram.h"

#include "ypx/app/balancewatcher.h"
#include "ypx/shell/mainform.h"

#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"

#include "common/settings/progsetup.h"
#include "common/ui/accountentrydelegate.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"

#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList entries(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

TEST(BalanceBox, FillsFromTheBankOnceADataFileIsReady)
{
    TBankStandIn bank;
    ASSERT_TRUE(bank.start());
    bank.setAccounts(TBankStandIn::sampleAccounts());
    const fixtures::StandInBankSettings settings(bank);

    StartedProgram p{StartedProgram::Real{}};
    // The banking library sits next to the program: no message about it.
    for (const QString& error : p.errors)
        EXPECT_FALSE(error.contains(QStringLiteral("vortel"))) << error.toStdString();
    auto* box = p.find<QListWidget>(QStringLiteral("CBAccount"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(QTest::qWaitFor([&p] { return p.main()->balanceWatcher() != nullptr; }, 5000));
    // Without a data file the watcher looks and rests, asking nothing.
    ASSERT_TRUE(QTest::qWaitFor([&p] { return p.main()->balanceWatcher()->restingMs() >= 0; }, 5000));
    EXPECT_TRUE(bank.server().requests().isEmpty());

    p.main()->setup().dbMeno = QStringLiteral("12345678");
    p.main()->setup().dbHeslo = QStringLiteral("heslo");
    p.main()->setOnlineDataReady(true);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->count() == 2; }, 20000)) << entries(box).join('|').toStdString();
    const TAccountEntry first = splitAccountEntry(box->item(0)->text());
    EXPECT_EQ(first.label, QStringLiteral("Bežný účet SVB Žilina "));
    EXPECT_EQ(first.value, QStringLiteral("000000-1234567890 "));
    EXPECT_EQ(first.detail, QStringLiteral("UZ: 12345.67 EUR DZ: 12000.00 EUR MZ: 0.00 EUR"));
    EXPECT_EQ(bank.server().requests().value(1).queryValue(QStringLiteral("user_id")), QStringLiteral("12345678"));

    // Closing the program stops the check at once.
    p.main()->setOnlineDataReady(false);
}

TEST(BalanceBox, EntriesSplitIntoLabelValueAndDetail)
{
    struct Case {
        const char* text;
        const char* label;
        const char* value;
        const char* detail;
    };
    const Case cases[] = {
        {"A#1@x", "A", "1", "x"},
        {"A#1", "A", "1", ""},
        {"1@x", "", "1", "x"},
        {"Databanking#Chyba !!!@Komunikačná chyba. #2", "Databanking", "Chyba !!!", "Komunikačná chyba. #2"},
    };
    for (const Case& c : cases) {
        const TAccountEntry e = splitAccountEntry(QString::fromUtf8(c.text));
        EXPECT_EQ(e.label, QString::fromUtf8(c.label)) << c.text;
        EXPECT_EQ(e.value, QString::fromUtf8(c.value)) << c.text;
        EXPECT_EQ(e.detail, QString::fromUtf8(c.detail)) << c.text;
    }
    EXPECT_EQ(TAccountEntryDelegate::adaptiveHeight(31), 30);
    EXPECT_EQ(TAccountEntryDelegate::adaptiveHeight(30), 22);
}

namespace {

class BankBoxAmounts : public fixtures::DesktopLocaleTest {};

} // namespace

// The balances the bank writes with a decimal point are drawn as the
// program shows amounts: with the desktop's separator, the bank's digits
// as they came. The entry itself keeps the bank's text.
TEST_P(BankBoxAmounts, TheBalancesAreDrawnWithTheDesktopsDecimalSeparator)
{
    StartedProgram p;
    auto* box = p.find<QListWidget>(QStringLiteral("CBAccount"));
    ASSERT_TRUE(box);
    const QString entry = QStringLiteral("Bežný účet SVB Žilina #000000-1234567890 @UZ: 12345.67 EUR DZ: 12000.00 EUR "
                                         "MZ: 0.00 EUR");
    box->addItem(entry);
    box->resize(900, 120);
    QStyleOptionViewItem option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 900, 30);
    option.widget = box;
    fixtures::PaintedTexts painted;
    {
        QPainter painter(&painted);
        box->itemDelegate()->paint(&painter, option, box->model()->index(0, 0));
    }
    const QString separator = QLocale().decimalPoint();
    const QString shown = QStringLiteral("UZ: 12345%1 EUR DZ: 12000%2 EUR MZ: 0%3 EUR")
                              .arg(separator + QStringLiteral("67"), separator + QStringLiteral("00"),
                                   separator + QStringLiteral("00"));
    QStringList texts;
    for (const fixtures::PaintedText& text : painted.texts())
        texts << text.text;
    EXPECT_TRUE(texts.contains(shown)) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("000000-1234567890 "))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box->item(0)->text(), entry);
}

YPX_IN_BOTH_LOCALES(BankBoxAmounts);
