#include "vortel/codelists.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace vortel {

TEST(CodeLists, TextsOfCodesAndBack)
{
    EXPECT_EQ(TurnoverKindText(QStringLiteral("3")), QStringLiteral("Príkazy cez Telebanking"));
    for (const char* none : {"5", "", "x", "-1"})
        EXPECT_EQ(TurnoverKindText(QString::fromLatin1(none)), QString()) << none;
    EXPECT_EQ(TransactionTypeText(107), QString());
    EXPECT_EQ(TransactionTypeText(120), QString());
    EXPECT_EQ(TransactionTypeText(141), QStringLiteral("Zrýchlený príkaz na úhradu ZPS"));
    EXPECT_EQ(ProcessTypeText(108), QStringLiteral("Dnes alebo nikdy, odvolateľný"));
    EXPECT_EQ(ProcessTypeText(100), QString());
    EXPECT_EQ(OrderStateText(108), QStringLiteral("Zrušený na základe požiadavky klienta"));
    EXPECT_EQ(OrderStateCode(QStringLiteral("Zrušený na základe požiadavky klienta")), 102);
    EXPECT_EQ(TransactionTypeCode(QStringLiteral("ET Úhrada")), 134);
    for (const char* none : {"Všetko", "zrealizovaný", "Zrealizovaný "}) {
        EXPECT_EQ(OrderStateCode(QString::fromUtf8(none)), -1) << none;
        EXPECT_EQ(TransactionTypeCode(QString::fromUtf8(none)), -1) << none;
    }
}

} // namespace vortel
